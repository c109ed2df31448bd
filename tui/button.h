#pragma once

#include <cstdint>
#include <string>

#include "tui/view.h"

namespace tui {

// Button flags.
inline constexpr uint8_t bfNormal = 0x00;
inline constexpr uint8_t bfDefault = 0x01;    // the default button at the start
inline constexpr uint8_t bfLeftJust = 0x02;   // title at the left instead of centred
inline constexpr uint8_t bfBroadcast = 0x04;  // Press broadcasts to the owner

// A push button: a title with an optional ~hot~ letter on a face that casts a
// one-cell shadow to the right and below. Press issues its command.
//
// The default button is the one that Enter (the owner's cmDefault broadcast)
// presses. The bfDefault button holds that role at the start; any other button
// takes it over while it has the focus (cmGrabDefault to the owner) and gives
// it back when it loses the focus (cmReleaseDefault).
//
// Keys: Alt+hot letter presses it from anywhere in the owner (pre-process),
// the bare hot letter only in the post-process phase, that is when the
// focused view left it alone; Space presses it while it has the focus. The
// mouse presses it when the button is released over the face it went down on.
class TButton : public TView {
  public:
    TButton(const TRect& bounds, std::string title, uint16_t command, uint8_t flags);

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    void SetState(uint16_t state, bool enable) override;
    // normal, default, focused, disabled, shortcut, shadow
    const TPalette* GetPalette() const override;

    virtual void Press();
    // Takes (enable) or gives up the default role, telling the owner so that
    // the bfDefault button gives it up or takes it back. The bfDefault button
    // itself follows those broadcasts only.
    void MakeDefault(bool enable);

    std::string Title;
    uint16_t Command;
    uint8_t Flags;
    bool AmDefault;

  private:
    TRect FaceRect() const;
    std::string CutTitle(int room) const;
    void TrackMouse(TEvent& event);
    bool Down = false;  // drawn pushed in while the mouse holds it
};

}  // namespace tui

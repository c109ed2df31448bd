#pragma once

#include <vector>

#include "tui/group.h"
#include "tui/screen.h"

namespace tui {

// The group at the top of a view tree. It holds what every view of the tree
// reaches through its owners: the surface they draw into (the cell buffer
// and the colour mode) and the stack of views being executed. A view draws
// only when the top of its owner chain is a root group. The program is one;
// a test can draw a tree into one with no program and no thread.
class TRootGroup : public TGroup {
  public:
    TRootGroup(const TRect& bounds, ScreenMode mode);
    ~TRootGroup() override;

    TRootGroup* AsRootGroup() override { return this; }
    // The application palette of the colour mode.
    const TPalette* GetPalette() const override;

    ScreenMode Mode() const { return ModeInUse; }
    void SetScreenMode(ScreenMode mode);
    // Draws the whole tree anew.
    void Redraw();

    // While draws are held no view of the tree draws, and the last release
    // draws the whole tree once: a program builds its first screen so, and
    // the windows that go in one by one are not each drawn again as the
    // next one takes the selection from it.
    void HoldDraws() { ++DrawsHeld; }
    void ReleaseDraws();
    bool DrawsAreHeld() const { return DrawsHeld > 0; }

    // The innermost view being executed (the root itself when none).
    TView* TopView() const;
    void PushModal(TView* view);
    void PopModal(TView* view);

    // Takes an event for the views' next GetEvent; a program queues it, a
    // root with no event loop lets it go.
    virtual void PutEvent(const TEvent& event);

    TScreenBuffer Buffer;

  protected:
    // The views that step aside (hide) while view runs modally, shown again
    // when it ends. None, unless a program knows better.
    virtual std::vector<TView*> StepAsideFor(TView* view);

  private:
    struct TModal {
        TView* View;
        std::vector<TView*> SteppedAside;
    };
    std::vector<TModal> ModalViews;
    ScreenMode ModeInUse;
    int DrawsHeld = 0;
};

}  // namespace tui

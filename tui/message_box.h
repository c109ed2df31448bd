#pragma once

#include <cstdint>
#include <string_view>

namespace tui {

// Message box options: one kind, which gives the title, and the buttons.
inline constexpr uint16_t mfWarning = 0x0001;       // "Warning"
inline constexpr uint16_t mfError = 0x0002;         // "Error"
inline constexpr uint16_t mfInformation = 0x0004;   // "Information"
inline constexpr uint16_t mfConfirmation = 0x0008;  // "Confirm"

inline constexpr uint16_t mfYesButton = 0x0100;     // "~Y~es", cmYes
inline constexpr uint16_t mfNoButton = 0x0200;      // "~N~o", cmNo
inline constexpr uint16_t mfOKButton = 0x0400;      // "O~K~", cmOK
inline constexpr uint16_t mfCancelButton = 0x0800;  // "Cancel", cmCancel

inline constexpr uint16_t mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton;
inline constexpr uint16_t mfOKCancel = mfOKButton | mfCancelButton;

// Shows text in a modal dialog centred on the desktop, titled after the kind,
// with the chosen buttons in a row at the bottom (the first of them the
// default one, and focused). The box is 40 x 9, wider and then taller as the
// text needs. It runs with Desktop->ExecView, so its loop fetches events
// through the application's GetEvent, and it is destroyed before the call
// returns. Returns the command of the button pressed, or cmCancel for Esc
// and the close box (and when there is no desktop).
uint16_t MessageBox(std::string_view text, uint16_t options);

}  // namespace tui

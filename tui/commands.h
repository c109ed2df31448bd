#pragma once

#include <cstdint>

// Commands of the framework. Programs number their own from 100 up; 0 to 99
// are reserved here. Broadcast commands tell views about each other.

namespace tui {

inline constexpr uint16_t cmValid = 0;
inline constexpr uint16_t cmQuit = 1;
inline constexpr uint16_t cmError = 2;
inline constexpr uint16_t cmMenu = 3;
inline constexpr uint16_t cmClose = 4;
inline constexpr uint16_t cmZoom = 5;
inline constexpr uint16_t cmResize = 6;
inline constexpr uint16_t cmNext = 7;
inline constexpr uint16_t cmPrev = 8;
inline constexpr uint16_t cmOK = 10;
inline constexpr uint16_t cmCancel = 11;
inline constexpr uint16_t cmYes = 12;
inline constexpr uint16_t cmNo = 13;
inline constexpr uint16_t cmDefault = 14;
inline constexpr uint16_t cmFileOpen = 80;  // the file dialog's Open button

// Broadcasts.
inline constexpr uint16_t cmReceivedFocus = 50;
inline constexpr uint16_t cmReleasedFocus = 51;
inline constexpr uint16_t cmScrollBarChanged = 53;
inline constexpr uint16_t cmScrollBarClicked = 54;
inline constexpr uint16_t cmSelectWindowNum = 55;
inline constexpr uint16_t cmListItemSelected = 56;
inline constexpr uint16_t cmGrabDefault = 61;
inline constexpr uint16_t cmReleaseDefault = 62;
inline constexpr uint16_t cmFileFocused = 63;
inline constexpr uint16_t cmFileDoubleClicked = 64;
inline constexpr uint16_t cmRecordHistory = 65;

// Help contexts: views carry one; the status line shows the definition whose
// range holds the context of the focused view.
inline constexpr uint16_t hcNoContext = 0;

}  // namespace tui

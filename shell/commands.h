/*
 * Fixes the numbers that name the program's commands (cm, from 200) and help contexts (hc, from
 * 100).
 */
#pragma once

#include <cstdint>

// The program's commands and help contexts.

namespace shell {

inline constexpr uint16_t cmLoad = 200;
inline constexpr uint16_t cmExitApp = 201;
inline constexpr uint16_t cmRun = 202;
inline constexpr uint16_t cmPause = 203;
inline constexpr uint16_t cmRestart = 204;
inline constexpr uint16_t cmHomeTeam = 205;
inline constexpr uint16_t cmPlayerListings = 206;
inline constexpr uint16_t cmSpeed = 207;
inline constexpr uint16_t cmLeagueType = 208;
inline constexpr uint16_t cmHint = 209;

// The two lists run in different orders, so no fixed offset links them: cmSpeed is 207 and hcSpeed
// 105, but cmHomeTeam is 205 and hcHomeTeam 106.
inline constexpr uint16_t hcLoad = 100;
inline constexpr uint16_t hcExit = 101;
inline constexpr uint16_t hcRun = 102;
inline constexpr uint16_t hcPause = 103;
inline constexpr uint16_t hcRestart = 104;
inline constexpr uint16_t hcSpeed = 105;
inline constexpr uint16_t hcHomeTeam = 106;
inline constexpr uint16_t hcPlayerListings = 107;
inline constexpr uint16_t hcLeagueType = 108;

}  // namespace shell

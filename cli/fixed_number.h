#pragma once

// A number written with a fixed count of decimals, as both reports write
// their figures: 12.25, 0.5000.

#include <cstdio>
#include <string>

namespace cli {

inline std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace cli

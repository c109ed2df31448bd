#pragma once

// TBoundedArray<T, Low, High>: a fixed table indexed from Low to High, both
// inclusive, so the league's tables keep the indexes the draft talks in
// (players 1 to 454, slots 1 to 26, tier counters 0 to 11). An index outside
// the bounds is caught by assert in debug builds.
//
// It is an aggregate, so constant tables can be written as
// `constexpr TOneBased<int16_t, 3> t{{7, 8, 9}};`.

#include <array>
#include <cassert>
#include <cstddef>

namespace runtime {

template <typename T, int Low, int High>
struct TBoundedArray {
    static_assert(Low <= High);
    static constexpr int First = Low;
    static constexpr int Last = High;

    std::array<T, static_cast<size_t>(High - Low + 1)> Cells;

    constexpr T& operator[](int index) {
        assert(index >= Low && index <= High);
        return Cells[static_cast<size_t>(index - Low)];
    }
    constexpr const T& operator[](int index) const {
        assert(index >= Low && index <= High);
        return Cells[static_cast<size_t>(index - Low)];
    }

    void Fill(const T& value) { Cells.fill(value); }
    friend bool operator==(const TBoundedArray&, const TBoundedArray&) = default;
};

template <typename T, int N>
using TOneBased = TBoundedArray<T, 1, N>;

}  // namespace runtime

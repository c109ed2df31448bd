/*
 * Plain value types for cell positions and areas, with the arithmetic that placing, clipping and
 * resizing need. The mutating rectangle methods work in place and return the object for chaining.
 * They do not reorder corners, so a result may be inverted, which Empty detects.
 */
#pragma once

// Points and rectangles in cell coordinates. A rectangle's corner A is
// inclusive and B exclusive, so (0, 0, 80, 25) covers an 80 x 25 screen.

namespace tui {

struct TPoint {
    int X = 0;
    int Y = 0;

    friend bool operator==(const TPoint&, const TPoint&) = default;
    TPoint operator+(const TPoint& o) const { return {X + o.X, Y + o.Y}; }
    TPoint operator-(const TPoint& o) const { return {X - o.X, Y - o.Y}; }
};

struct TRect {
    TPoint A;
    TPoint B;

    TRect() = default;
    TRect(int ax, int ay, int bx, int by) : A{ax, ay}, B{bx, by} {}
    TRect(TPoint a, TPoint b) : A(a), B(b) {}

    friend bool operator==(const TRect&, const TRect&) = default;

    int Width() const { return B.X - A.X; }
    int Height() const { return B.Y - A.Y; }
    bool Empty() const { return A.X >= B.X || A.Y >= B.Y; }
    bool Contains(TPoint p) const { return p.X >= A.X && p.X < B.X && p.Y >= A.Y && p.Y < B.Y; }

    TRect& Move(int dx, int dy) {
        A.X += dx;
        A.Y += dy;
        B.X += dx;
        B.Y += dy;
        return *this;
    }
    // Negative amounts shrink: Grow(-1, -1) turns (0, 0, 10, 5) into (1, 1, 9, 4).
    TRect& Grow(int dx, int dy) {
        A.X -= dx;
        A.Y -= dy;
        B.X += dx;
        B.Y += dy;
        return *this;
    }
    // Without an overlap A ends up at or beyond B, and Width or Height can be negative.
    TRect& Intersect(const TRect& r) {
        A.X = A.X > r.A.X ? A.X : r.A.X;
        A.Y = A.Y > r.A.Y ? A.Y : r.A.Y;
        B.X = B.X < r.B.X ? B.X : r.B.X;
        B.Y = B.Y < r.B.Y ? B.Y : r.B.Y;
        return *this;
    }
    // Empty rectangles are not skipped; their corners stretch the result too.
    TRect& Union(const TRect& r) {
        A.X = A.X < r.A.X ? A.X : r.A.X;
        A.Y = A.Y < r.A.Y ? A.Y : r.A.Y;
        B.X = B.X > r.B.X ? B.X : r.B.X;
        B.Y = B.Y > r.B.Y ? B.Y : r.B.Y;
        return *this;
    }
};

}  // namespace tui

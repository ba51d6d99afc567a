// Places on the screen.
#pragma once

namespace lumra {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kGlyphWidth = 8;
constexpr int kGlyphHeight = 16;
constexpr int kTextColumns = kScreenWidth / kGlyphWidth;
constexpr int kTextRows = kScreenHeight / kGlyphHeight;

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// A computed place, which may lie between pixels and any distance outside the screen.
struct RealPoint {
    double x = 0;
    double y = 0;
};

// Covers x to x + w and y to y + h, both ends included.
struct Box {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    constexpr bool Holds(Point p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

constexpr Box Between(Point topLeft, Point bottomRight) {
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

constexpr Box kWholeScreen{0, 0, kScreenWidth - 1, kScreenHeight - 1};

// A place in the character grid; rows and columns count from 1.
struct TextCell {
    int row = 1;
    int column = 1;
    bool operator==(const TextCell&) const = default;
};

constexpr TextCell CellUnder(Point point) {
    return {point.y / kGlyphHeight + 1, point.x / kGlyphWidth + 1};
}

}  // namespace lumra

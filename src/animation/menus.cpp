#include "animation/menus.h"

namespace lumra::animation {
namespace {

using enum ObjectKind;

constexpr KindSet kCentred{Sphere, Floor, Light, Ring};
constexpr KindSet kRowless{Haze, Ambient};  // their keys act, but there is nothing to see or click
constexpr ValueForm kPercent = ValueForm::Percent;

constexpr ValueRow kObjectStartRows[] = {
    For(kCentred, {3, kNoKey, "Strt X Pos(", Field::posX}),
    For(kCentred, {4, kNoKey, "Strt Y Pos(", Field::posY}),
    For(kCentred, {5, kNoKey, "Strt Z Pos(", Field::posZ}),
    For({Sphere}, {6, kNoKey, "Strt Radius(", Field::radius}),
    For({Ring}, {6, kNoKey, "Min Radius(", Field::minRadius}),
    For({Ring}, {7, kNoKey, "Max Radius(", Field::maxRadius}),
    For({ViewPoint}, {3, kNoKey, "View X Pos(", Field::posX}),
    For({ViewPoint}, {4, kNoKey, "View Y Pos(", Field::posY}),
    For({ViewPoint}, {5, kNoKey, "View Z Pos(", Field::posZ}),
    For({ViewPoint}, {7, kNoKey, "Look At X (", Field::lookAtX}),
    For({ViewPoint}, {8, kNoKey, "Look At Y (", Field::lookAtY}),
    For({ViewPoint}, {9, kNoKey, "Look At Z (", Field::lookAtZ}),
};

constexpr ValueRow kObjectEndRows[] = {
    For(kCentred, {8, '1', "1 End X Pos(", Field::posX, "End X Pos"}),
    For(kCentred, {9, '2', "2 End Y Pos(", Field::posY, "End Y Pos"}),
    For(kCentred, {10, '3', "3 End Z Pos(", Field::posZ, "End Z Pos"}),
    For({Sphere}, {11, '4', "4 End Radius(", Field::radius, "Set Radius"}),
    ActingFor({Floor}, For({}, {11, '4', "", Field::extent, "Set Height"})),
    For({Ring}, {11, '4', "4 Min Rad End(", Field::minRadius, "Set Min Radius"}),
    For({Ring}, {12, '5', "5 Max Rad End(", Field::maxRadius, "Set Max Radius"}),
    For({ViewPoint}, {11, '1', "1 View X Pos(", Field::posX, "End X Pos"}),
    For({ViewPoint}, {12, '2', "2 View Y Pos(", Field::posY, "End Y Pos"}),
    For({ViewPoint}, {13, '3', "3 View Z Pos(", Field::posZ, "End Z Pos"}),
    For({ViewPoint}, {15, '5', "5 Look At X (", Field::lookAtX, "Set Look At Pos X"}),
    For({ViewPoint}, {16, '6', "6 Look At Y (", Field::lookAtY, "Set Look At Pos Y"}),
    For({ViewPoint}, {17, '7', "7 Look At Z (", Field::lookAtZ, "Set Look At Pos Z"}),
    For(kRowless, {0, '1', "", Field::posX, "End X Pos"}),
    For(kRowless, {0, '2', "", Field::posY, "End Y Pos"}),
    For(kRowless, {0, '3', "", Field::posZ, "End Z Pos"}),
};

constexpr ValueRow kPolygonStartRows[] = {
    {3, kNoKey, "TLX Pos (", Field::posX},      {4, kNoKey, "TLY Pos (", Field::posY},
    {5, kNoKey, "TLZ Pos (", Field::posZ},      {6, kNoKey, "TRX Pos (", Field::corner2X},
    {7, kNoKey, "TRY Pos (", Field::corner2Y},  {8, kNoKey, "TRZ Pos (", Field::corner2Z},
    {9, kNoKey, "BRX Pos (", Field::corner3X},  {10, kNoKey, "BRY Pos (", Field::corner3Y},
    {11, kNoKey, "BRZ Pos (", Field::corner3Z}, {12, kNoKey, "BLX Pos (", Field::corner4X},
    {13, kNoKey, "BLY Pos (", Field::corner4Y}, {14, kNoKey, "BLZ Pos (", Field::corner4Z},
};

constexpr ValueRow kPolygonEndRows[] = {
    {15, '1', "1 Set TLX(", Field::posX, "Set TLX Pos"},     {16, '2', "2 Set TLY(", Field::posY, "Set TLY Pos"},
    {17, '3', "3 Set TLZ(", Field::posZ, "Set TLZ Pos"},     {18, '4', "4 Set TRX(", Field::corner2X, "Set TRX Pos"},
    {19, '5', "5 Set TRY(", Field::corner2Y, "Set TRY Pos"}, {20, '6', "6 Set TRZ(", Field::corner2Z, "Set TRZ Pos"},
    {21, '7', "7 Set BRX(", Field::corner3X, "Set BRX Pos"}, {22, '8', "8 Set BRY(", Field::corner3Y, "Set BRY Pos"},
    {23, '9', "9 Set BRZ(", Field::corner3Z, "Set BRZ Pos"}, {24, 'A', "A Set BLX(", Field::corner4X, "Set BLX Pos"},
    {25, 'B', "B Set BLY(", Field::corner4Y, "Set BLY Pos"}, {26, 'C', "C Set BLZ(", Field::corner4Z, "Set BLZ Pos"},
};

constexpr ValueRow kConeStartRows[] = {
    {3, kNoKey, "Base X   (", Field::posX},       {4, kNoKey, "Base Y   (", Field::posY},
    {5, kNoKey, "Base Z   (", Field::posZ},       {6, kNoKey, "Apex X   (", Field::apexX},
    {7, kNoKey, "Apex Y   (", Field::apexY},      {8, kNoKey, "Apex Z   (", Field::apexZ},
    {9, kNoKey, "Base Rad (", Field::baseRadius}, {10, kNoKey, "Apex Rad (", Field::apexRadius},
};

constexpr ValueRow kConeEndRows[] = {
    {12, '1', "1 Base X (", Field::posX, "Base X End Pos"},
    {13, '2', "2 Base Y (", Field::posY, "Base Y End Pos"},
    {14, '3', "3 Base Z (", Field::posZ, "Base Z End Pos"},
    {15, '4', "4 Apex X (", Field::apexX, "Apex X End Pos"},
    {16, '5', "5 Apex Y (", Field::apexY, "Apex Y End Pos"},
    {17, '6', "6 Apex Z (", Field::apexZ, "Apex Z End Pos"},
    {18, '7', "7 Base Rad(", Field::baseRadius, "Set Base End Radius"},
    {19, '8', "8 Apex Rad(", Field::apexRadius, "Set Apex End Radius"},
};

constexpr ValueRow kSurfaceRows[] = {
    {4, '1', "1 Bump X  :", Field::waveCenterX, "Bump X Pos (0-100)", 3},
    {5, '2', "2 Bump Y  :", Field::waveCenterY, "Bump Y Pos (0-100)", 3},
    {6, '3', "3 Bump Z  :", Field::waveCenterZ, "Bump Z Pos (0-100)", 3},
    {7, '4', "4 Wave Len:", Field::waveLength, "Set Wavelength (0-100)", 3, 10, kPercent, "5"},
    {8, '5', "5 Amplitud:", Field::waveAmplitude, "Set Amplitude (0-100)", 3, 100, kPercent},
    {9, '6', "6 Damping :", Field::waveDamping, "Set Damping (0-100)", 3, 100, kPercent},
    {10, '7', "7 Phase   :", Field::wavePhase, "Set Phase (0-100)", 3, 100, kPercent},
    {12, '8', "8 Scale   :", Field::noiseScale, "Set Scale (0-100)", 3, 10, kPercent, "1"},
    {13, '9', "9 Offset  :", Field::noiseOffset, "Set Offset (0-100)", 3, 10, kPercent, "0"},
    {14, 'A', "A Amplitud:", Field::noiseAmplitude, "Set Amplitude (0-100)", 3, 100, kPercent},
    {15, 'B', "B Terms   :", Field::noiseTerms, "Set Terms (0-100)", 3, 10, kPercent},
};

MenuRow Title(int row, const char* text, int column = kMenuColumn) {
    return {row, kNoKey, text, Colour::White, column};
}

MenuRow SurfaceEntry(int row) {
    return {row, '0', "0 Anim Surface"};
}

Menu TextRows(ObjectKind kind) {
    switch (kind) {
        case Sphere: return {Title(2, "Anim Sphere", 64), SurfaceEntry(14)};
        case Floor: return {Title(2, "Anim Floor", 64), SurfaceEntry(14)};
        case Light: return {Title(2, "Anim Light", 64), {14, '0'}};
        case Ring: return {Title(2, "Anim Ring", 65), SurfaceEntry(14)};
        case ViewPoint: return {Title(2, "Anim View", 65)};
        case Polygon: return {Title(2, "Set Polygon Anim"), SurfaceEntry(27)};
        case Cone: return {Title(2, "Anim Cone Position"), Title(11, "End Positions", 65), SurfaceEntry(21)};
        default: return {};
    }
}

std::pair<ValueRows, ValueRows> StartAndEndRows(ObjectKind kind) {
    if (kind == Polygon) return {kPolygonStartRows, kPolygonEndRows};
    if (kind == Cone) return {kConeStartRows, kConeEndRows};
    return {kObjectStartRows, kObjectEndRows};
}

// The end table's own kinds may be stale; only the start table says what an object is.
SceneObject AsKind(ObjectKind kind, SceneObject object) {
    object.kind = kind;
    return object;
}

}  // namespace

EndValueMenu AnimMenu(const SceneObject& start, const SceneObject& end) {
    const auto [startRows, endRows] = StartAndEndRows(start.kind);
    Menu rows = TextRows(start.kind);
    rows.push_back({start.kind == Polygon ? 28 : 25, 'Z', "Z Main Menu"});
    AddValueRows(rows, startRows, start);
    AddValueRows(rows, endRows, AsKind(start.kind, end));
    return {rows, endRows};
}

EndValueMenu AnimSurfaceMenu(const SceneObject& start, const SceneObject& end) {
    Menu rows{Title(2, "Anim Surface Data"),
              Title(3, "Anim Bump Wave"),
              Title(11, "Anim Bump Noise"),
              {25, 'Z', "Z Anim Menu"}};
    AddValueRows(rows, kSurfaceRows, AsKind(start.kind, end));
    return {rows, kSurfaceRows};
}

}  // namespace lumra::animation

/*
 * Builds the two menus in which the user sets an object's end values. Constant tables tie a screen
 * row and a key to a field of the object, and the object's kind picks the tables and the fixed
 * text. AnimMenu puts start values, read from the start object, beside end values, read from the
 * end object; AnimSurfaceMenu shows end values alone. Both return the drawn rows together with the
 * table of end values, so that the caller can turn a key into the field to change.
 */
#include "animation/menus.h"

namespace lumra::animation {
namespace {

using enum ObjectKind;

// The kinds placed by a single position, which share the same position rows. Polygons and cones
// have tables of their own, and the view point has its own labels.
constexpr KindSet kCentred{Sphere, Floor, Light, Ring};

// These rows have no key, since start values are only shown here. Several entries share a screen
// row but never a kind: row 6 is the radius of a sphere or the smaller radius of a ring.
constexpr ValueRow kObjectStartRows[] = {
    {.row = 3, .label = "Strt X Pos(", .field = Field::posX, .shownFor = kCentred},
    {.row = 4, .label = "Strt Y Pos(", .field = Field::posY, .shownFor = kCentred},
    {.row = 5, .label = "Strt Z Pos(", .field = Field::posZ, .shownFor = kCentred},
    {.row = 6, .label = "Strt Radius(", .field = Field::radius, .shownFor = {Sphere}},
    {.row = 6, .label = "Min Radius(", .field = Field::minRadius, .shownFor = {Ring}},
    {.row = 7, .label = "Max Radius(", .field = Field::maxRadius, .shownFor = {Ring}},
    {.row = 3, .label = "View X Pos(", .field = Field::posX, .shownFor = {ViewPoint}},
    {.row = 4, .label = "View Y Pos(", .field = Field::posY, .shownFor = {ViewPoint}},
    {.row = 5, .label = "View Z Pos(", .field = Field::posZ, .shownFor = {ViewPoint}},
    {.row = 7, .label = "Look At X (", .field = Field::lookAtX, .shownFor = {ViewPoint}},
    {.row = 8, .label = "Look At Y (", .field = Field::lookAtY, .shownFor = {ViewPoint}},
    {.row = 9, .label = "Look At Z (", .field = Field::lookAtZ, .shownFor = {ViewPoint}},
};

// clang-format off
constexpr ValueRow kObjectEndRows[] = {
    {.row = 8, .key = '1', .label = "1 End X Pos(", .prompt = "End X Pos", .field = Field::posX, .shownFor = kCentred},
    {.row = 9, .key = '2', .label = "2 End Y Pos(", .prompt = "End Y Pos", .field = Field::posY, .shownFor = kCentred},
    {.row = 10, .key = '3', .label = "3 End Z Pos(", .prompt = "End Z Pos", .field = Field::posZ, .shownFor = kCentred},
    {.row = 11, .key = '4', .label = "4 End Radius(", .prompt = "Set Radius", .field = Field::radius,
     .shownFor = {Sphere}},
    {.row = 11, .key = '4', .prompt = "Set Height", .field = Field::extent, .shownFor = {}, .hiddenFor = {Floor}},
    {.row = 11, .key = '4', .label = "4 Min Rad End(", .prompt = "Set Min Radius", .field = Field::minRadius,
     .shownFor = {Ring}},
    {.row = 12, .key = '5', .label = "5 Max Rad End(", .prompt = "Set Max Radius", .field = Field::maxRadius,
     .shownFor = {Ring}},
    {.row = 11, .key = '1', .label = "1 View X Pos(", .prompt = "End X Pos", .field = Field::posX,
     .shownFor = {ViewPoint}},
    {.row = 12, .key = '2', .label = "2 View Y Pos(", .prompt = "End Y Pos", .field = Field::posY,
     .shownFor = {ViewPoint}},
    {.row = 13, .key = '3', .label = "3 View Z Pos(", .prompt = "End Z Pos", .field = Field::posZ,
     .shownFor = {ViewPoint}},
    {.row = 15, .key = '5', .label = "5 Look At X (", .prompt = "Set Look At Pos X", .field = Field::lookAtX,
     .shownFor = {ViewPoint}},
    {.row = 16, .key = '6', .label = "6 Look At Y (", .prompt = "Set Look At Pos Y", .field = Field::lookAtY,
     .shownFor = {ViewPoint}},
    {.row = 17, .key = '7', .label = "7 Look At Z (", .prompt = "Set Look At Pos Z", .field = Field::lookAtZ,
     .shownFor = {ViewPoint}},
    {.row = kNoRow, .key = '1', .prompt = "End X Pos", .field = Field::posX,
     .shownFor = {}, .hiddenFor = {Haze, Ambient}},
    {.row = kNoRow, .key = '2', .prompt = "End Y Pos", .field = Field::posY,
     .shownFor = {}, .hiddenFor = {Haze, Ambient}},
    {.row = kNoRow, .key = '3', .prompt = "End Z Pos", .field = Field::posZ,
     .shownFor = {}, .hiddenFor = {Haze, Ambient}},
};
// clang-format on

constexpr ValueRow kPolygonStartRows[] = {
    {.row = 3, .label = "TLX Pos (", .field = Field::posX},
    {.row = 4, .label = "TLY Pos (", .field = Field::posY},
    {.row = 5, .label = "TLZ Pos (", .field = Field::posZ},
    {.row = 6, .label = "TRX Pos (", .field = Field::corner2X},
    {.row = 7, .label = "TRY Pos (", .field = Field::corner2Y},
    {.row = 8, .label = "TRZ Pos (", .field = Field::corner2Z},
    {.row = 9, .label = "BRX Pos (", .field = Field::corner3X},
    {.row = 10, .label = "BRY Pos (", .field = Field::corner3Y},
    {.row = 11, .label = "BRZ Pos (", .field = Field::corner3Z},
    {.row = 12, .label = "BLX Pos (", .field = Field::corner4X},
    {.row = 13, .label = "BLY Pos (", .field = Field::corner4Y},
    {.row = 14, .label = "BLZ Pos (", .field = Field::corner4Z},
};

// Twelve values need more keys than the digits 1 to 9, so the last corner uses A to C; 0 is taken
// by the surface menu. Each row lies 12 below its start row: the X of the second corner is shown
// on row 6 and set on row 18. Together the tables fill rows 3 to 26.
constexpr ValueRow kPolygonEndRows[] = {
    {.row = 15, .key = '1', .label = "1 Set TLX(", .prompt = "Set TLX Pos", .field = Field::posX},
    {.row = 16, .key = '2', .label = "2 Set TLY(", .prompt = "Set TLY Pos", .field = Field::posY},
    {.row = 17, .key = '3', .label = "3 Set TLZ(", .prompt = "Set TLZ Pos", .field = Field::posZ},
    {.row = 18, .key = '4', .label = "4 Set TRX(", .prompt = "Set TRX Pos", .field = Field::corner2X},
    {.row = 19, .key = '5', .label = "5 Set TRY(", .prompt = "Set TRY Pos", .field = Field::corner2Y},
    {.row = 20, .key = '6', .label = "6 Set TRZ(", .prompt = "Set TRZ Pos", .field = Field::corner2Z},
    {.row = 21, .key = '7', .label = "7 Set BRX(", .prompt = "Set BRX Pos", .field = Field::corner3X},
    {.row = 22, .key = '8', .label = "8 Set BRY(", .prompt = "Set BRY Pos", .field = Field::corner3Y},
    {.row = 23, .key = '9', .label = "9 Set BRZ(", .prompt = "Set BRZ Pos", .field = Field::corner3Z},
    {.row = 24, .key = 'A', .label = "A Set BLX(", .prompt = "Set BLX Pos", .field = Field::corner4X},
    {.row = 25, .key = 'B', .label = "B Set BLY(", .prompt = "Set BLY Pos", .field = Field::corner4Y},
    {.row = 26, .key = 'C', .label = "C Set BLZ(", .prompt = "Set BLZ Pos", .field = Field::corner4Z},
};

// Rows 3 to 10, which leaves row 11 free for the "End Positions" title that TextRows adds.
constexpr ValueRow kConeStartRows[] = {
    {.row = 3, .label = "Base X   (", .field = Field::posX},
    {.row = 4, .label = "Base Y   (", .field = Field::posY},
    {.row = 5, .label = "Base Z   (", .field = Field::posZ},
    {.row = 6, .label = "Apex X   (", .field = Field::apexX},
    {.row = 7, .label = "Apex Y   (", .field = Field::apexY},
    {.row = 8, .label = "Apex Z   (", .field = Field::apexZ},
    {.row = 9, .label = "Base Rad (", .field = Field::baseRadius},
    {.row = 10, .label = "Apex Rad (", .field = Field::apexRadius},
};

// In the same order as the start rows and 9 lines lower: the apex radius is shown on row 10 and
// set on row 19. A field added to one table needs its partner in the other, and the rows up to the
// surface entry on 21 are nearly used up.
constexpr ValueRow kConeEndRows[] = {
    {.row = 12, .key = '1', .label = "1 Base X (", .prompt = "Base X End Pos", .field = Field::posX},
    {.row = 13, .key = '2', .label = "2 Base Y (", .prompt = "Base Y End Pos", .field = Field::posY},
    {.row = 14, .key = '3', .label = "3 Base Z (", .prompt = "Base Z End Pos", .field = Field::posZ},
    {.row = 15, .key = '4', .label = "4 Apex X (", .prompt = "Apex X End Pos", .field = Field::apexX},
    {.row = 16, .key = '5', .label = "5 Apex Y (", .prompt = "Apex Y End Pos", .field = Field::apexY},
    {.row = 17, .key = '6', .label = "6 Apex Z (", .prompt = "Apex Z End Pos", .field = Field::apexZ},
    {.row = 18, .key = '7', .label = "7 Base Rad(", .prompt = "Set Base End Radius", .field = Field::baseRadius},
    {.row = 19, .key = '8', .label = "8 Apex Rad(", .prompt = "Set Apex End Radius", .field = Field::apexRadius},
};

// clang-format off
constexpr ValueRow kSurfaceRows[] = {
    {.row = 4, .key = '1', .label = "1 Bump X  :", .prompt = "Bump X Pos (0-100)", .field = Field::waveCenterX,
     .form = kThreeCharacters},
    {.row = 5, .key = '2', .label = "2 Bump Y  :", .prompt = "Bump Y Pos (0-100)", .field = Field::waveCenterY,
     .form = kThreeCharacters},
    {.row = 6, .key = '3', .label = "3 Bump Z  :", .prompt = "Bump Z Pos (0-100)", .field = Field::waveCenterZ,
     .form = kThreeCharacters},
    {.row = 7, .key = '4', .label = "4 Wave Len:", .prompt = "Set Wavelength (0-100)", .field = Field::waveLength,
     .form = kTenthsAsPercent, .preset = "5"},
    {.row = 8, .key = '5', .label = "5 Amplitud:", .prompt = "Set Amplitude (0-100)", .field = Field::waveAmplitude,
     .form = kHundredthsAsPercent},
    {.row = 9, .key = '6', .label = "6 Damping :", .prompt = "Set Damping (0-100)", .field = Field::waveDamping,
     .form = kHundredthsAsPercent},
    {.row = 10, .key = '7', .label = "7 Phase   :", .prompt = "Set Phase (0-100)", .field = Field::wavePhase,
     .form = kHundredthsAsPercent},
    {.row = 12, .key = '8', .label = "8 Scale   :", .prompt = "Set Scale (0-100)", .field = Field::noiseScale,
     .form = kTenthsAsPercent, .preset = "1"},
    {.row = 13, .key = '9', .label = "9 Offset  :", .prompt = "Set Offset (0-100)", .field = Field::noiseOffset,
     .form = kTenthsAsPercent, .preset = "0"},
    {.row = 14, .key = 'A', .label = "A Amplitud:", .prompt = "Set Amplitude (0-100)", .field = Field::noiseAmplitude,
     .form = kHundredthsAsPercent},
    {.row = 15, .key = 'B', .label = "B Terms   :", .prompt = "Set Terms (0-100)", .field = Field::noiseTerms,
     .form = kTenthsAsPercent},
};
// clang-format on

MenuRow Title(int row, const char* text, int column = kMenuColumn) {
    // Carries no key, so a title cannot be chosen. The column is given only for short titles that
    // should not start at the menu's usual column.
    return {row, kNoKey, text, Colour::White, column};
}

// The row varies because it has to lie below the last end value: 14 for most kinds, 21 for a cone,
// 27 for a polygon.
MenuRow SurfaceEntry(int row) {
    return {row, '0', "0 Anim Surface"};
}

// Gives the fixed rows of a kind, without the values and without the Z row, which AnimMenu adds.
// The row numbers here must stay clear of those in the value tables.
Menu TextRows(ObjectKind kind) {
    switch (kind) {
        case Sphere: return {Title(2, "Anim Sphere", 64), SurfaceEntry(14)};
        case Floor: return {Title(2, "Anim Floor", 64), SurfaceEntry(14)};
        // Has the key 0 but no text, so the way to the surface menu is not spelled out for a
        // light.
        case Light: return {Title(2, "Anim Light", 64), {14, '0'}};
        case Ring: return {Title(2, "Anim Ring", 65), SurfaceEntry(14)};
        // No surface entry at all, yet 0 still works, because ObjectMenu waits for it whatever the
        // rows say.
        case ViewPoint: return {Title(2, "Anim View", 65)};
        case Polygon: return {Title(2, "Set Polygon Anim"), SurfaceEntry(27)};
        case Cone: return {Title(2, "Anim Cone Position"), Title(11, "End Positions", 65), SurfaceEntry(21)};
        // Kinds without a menu of their own get no title; Z is still added by the caller.
        default: return {};
    }
}

// Returns the start table first and the end table second. All the tables are constants that live
// as long as the program, so the menu can hand them on.
std::pair<ValueRows, ValueRows> StartAndEndRows(ObjectKind kind) {
    if (kind == Polygon) return {kPolygonStartRows, kPolygonEndRows};
    if (kind == Cone) return {kConeStartRows, kConeEndRows};
    // One key may occur in several end rows, but for separate kinds: 4 sets the radius of a
    // sphere, the extent of a floor and the smaller radius of a ring. A new row has to keep to
    // this, or one key would stand for two fields of the same object. Rows with an empty shownFor
    // name their kinds in hiddenFor instead.
    return {kObjectStartRows, kObjectEndRows};
}

// The end table's own kinds may be stale; only the start table says what an object is.
SceneObject AsKind(ObjectKind kind, SceneObject object) {
    // The object came in by value, so the scene's end table keeps the kind it had.
    object.kind = kind;
    return object;
}

}  // namespace

// For a sphere this gives the title on row 2, start values on rows 3 to 6, end values on 8 to 11,
// the surface entry on 14 and Z on 25. The kind is taken from the start object throughout, for the
// choice of tables as well as for the end values.
EndValueMenu AnimMenu(const SceneObject& start, const SceneObject& end) {
    const auto [startRows, endRows] = StartAndEndRows(start.kind);
    Menu rows = TextRows(start.kind);
    // A polygon's values and surface entry reach down to row 27, so its Z row moves from 25 to 28.
    rows.push_back({start.kind == Polygon ? 28 : 25, 'Z', "Z Main Menu"});
    AddValueRows(rows, startRows, start);
    AddValueRows(rows, endRows, AsKind(start.kind, end));
    // The whole end table is returned, including rows for other kinds, so whoever matches a key
    // against it must also pass the kind, as ObjectMenu does.
    return {rows, endRows};
}

// The start object supplies nothing but its kind; every value shown is an end value. The wave
// values on rows 4 to 10 stand under the title on row 3, the noise values on rows 12 to 15 under
// the one on row 11.
EndValueMenu AnimSurfaceMenu(const SceneObject& start, const SceneObject& end) {
    Menu rows{Title(2, "Anim Surface Data"),
              Title(3, "Anim Bump Wave"),
              Title(11, "Anim Bump Noise"),
              {25, 'Z', "Z Anim Menu"}};
    AddValueRows(rows, kSurfaceRows, AsKind(start.kind, end));
    return {rows, kSurfaceRows};
}

}  // namespace lumra::animation

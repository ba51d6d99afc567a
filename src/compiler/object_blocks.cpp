// The studio block and the block of each kind of object.
#include <cmath>

#include "compiler/block_writer.h"

namespace lumra::compiler {
namespace {

// Everything between -1 and 1 is written as zero.
std::string CoordinateText(float value) {
    const std::string text = NumberText(value);
    // Both the value and its printed text must lie below 1. So 0.5 becomes "0.0", while a value
    // just under 1 that NumberText rounds up to 1 keeps its text.
    return std::abs(value) < 1 && std::abs(NumberValue(text)) < 1 ? "0.0" : text;
}

// A zero takes the place of the sign: 0.5 gives "0.5", 1 gives "01".
std::string ColourText(float value) {
    // This relies on NumberText starting with a place for the sign. The value must not be
    // negative, because the zero would cover its minus.
    std::string text = NumberText(value);
    text.front() = '0';
    return text;
}

std::string Spaced(const Triple& values, auto textOf) {
    return textOf(values[0]) + " " + textOf(values[1]) + " " + textOf(values[2]);
}

std::string Coordinates(const Triple& point) {
    return Spaced(point, CoordinateText);
}

// Unlike Coordinates, this keeps fractions: 0.5 is not turned into zero. Cone ends and polygon
// corners use it, so a shape smaller than one unit keeps its form.
std::string Numbers(const Triple& point) {
    return Spaced(point, NumberText);
}

std::string Colours(const SceneObject& object) {
    return Spaced(object.TripleAt(Field::colorR), ColourText);
}

// The floor is a square around the origin at height 0. An extent of 50 gives the corners 50 50, 50
// -50, -50 -50 and -50 50. The extent is tested as it stands in this frame, before the polygon
// block is opened.
Warning WriteFloor(BlockWriter& out, const Slot& slot) {
    const float plus = slot.Moving(Field::extent);
    const float minus = -plus;
    if (plus == 0) return Message{"Floor Size Error", "Placed Floor Has No 'EXT' Value"};
    out.Open("polygon");
    out.Statement("   points", "4");
    out.Statement("      vertex", plus, " ", plus, " 0");
    out.Statement("      vertex", plus, " ", minus, " 0");
    out.Statement("      vertex", minus, " ", minus, " 0");
    out.Statement("      vertex", minus, " ", plus, " 0");
    out.Line("}");
    return std::nullopt;
}

void WriteSphere(BlockWriter& out, const Slot& slot) {
    out.Open("sphere");
    out.Statement("   center", Coordinates(slot.PlacedPoint(Field::posX)));
    out.Statement("   radius", slot.Moving(Field::radius));
    out.Line("}");
}

Warning WriteCone(BlockWriter& out, const Slot& slot) {
    // Only two zero radii are refused, so a cone with one zero radius, which ends in a point,
    // passes. The test reads the start values, whereas the radii written below are those of the
    // frame.
    if (slot.start()[Field::baseRadius] == 0 && slot.start()[Field::apexRadius] == 0) {
        return Message{"Cone Radius = 0 Error", "Base And Apex Must Not Be Zero"};
    }
    out.Open("cone");
    // One call writes two statements: the point is followed by a terminator and the next keyword.
    // Both marks come from the writer, because they depend on the chosen version.
    out.Statement("   base", Numbers(slot.PlacedPoint(Field::posX)), out.terminator(),  //
                  " base_radius", out.separator(), slot.Moving(Field::baseRadius));
    out.Statement("   apex", Numbers(slot.PlacedPoint(Field::apexX)), out.terminator(),  //
                  " apex_radius", out.separator(), slot.Moving(Field::apexRadius));
    out.Line("}");
    return std::nullopt;
}

// The centre and the radii follow the frame, but the normal is read from the start values, so a
// ring does not turn. CheckObject has already made sure that just one part of the normal is not
// zero.
void WriteRing(BlockWriter& out, const Slot& slot) {
    out.Open("ring");
    out.Statement("   center", Coordinates(slot.PlacedPoint(Field::posX)));
    out.Statement("   normal", slot.start().TripleAt(Field::normalA));  // the flags are in the ray tracer's order
    out.Statement("   min_radius", slot.Moving(Field::minRadius));
    out.Statement("   max_radius", slot.Moving(Field::maxRadius));
    out.Line("}");
}

void WritePolygon(BlockWriter& out, const Slot& slot) {
    out.Open("polygon");
    out.Statement("   points", "4");
    // Each corner names the first of three coordinate fields. The number of corners in the list
    // must agree with the count of 4 written above.
    for (const Field corner : kPolygonCorners) out.Statement("   vertex", Numbers(slot.PlacedPoint(corner)), " ");
    out.Line("}");
}

// Only the position follows the frame; falloff and colour stay at their start values.
void WriteLight(BlockWriter& out, const Slot& slot) {
    out.Open("light");
    out.Statement("   type", "point");
    out.Statement("   falloff", slot.start()[Field::falloff]);
    out.Statement("   position", Coordinates(slot.PlacedPoint(Field::posX)));
    out.Statement("   color", Colours(slot.start()));
    out.Line("}");
}

}  // namespace

void WriteStudioBlock(BlockWriter& out, const Slot& viewPoint, const ObjectTable& objects, const TextOptions& options) {
    out.Open("studio");
    out.Statement("   from", Coordinates(viewPoint.MovingPoint(Field::posX)));
    out.Statement("   at", Coordinates(viewPoint.MovingPoint(Field::lookAtX)));
    out.Statement("   up", "0 0 1");
    out.Statement("   aspect", "1.3333");
    out.Statement("   angle", options.viewAngle);
    out.Statement("   res", options.width, " ", options.height);
    out.Statement("   antialias", options.antialias);
    // Haze and ambient light may stand in any slot, so the whole table is searched. Their values
    // are taken as they stand in the table, without steps; only the view point moves.
    for (const SceneObject& object : objects) {
        if (object.kind == ObjectKind::Haze) {
            out.Statement("   bkg", Colours(object));
            out.Statement("   haze", object[Field::density]);
        }
        if (object.kind == ObjectKind::Ambient) out.Statement("   ambient", object.TripleAt(Field::colorR));
    }
    // A haze object brings its own background colour. Without one, black is written here, so the
    // block has a background either way.
    if (CountKinds(objects, {ObjectKind::Haze}) == 0) out.Statement("   bkg", "0 0 0");
    out.Line("}");
}

// Only the floor and the cone can refuse to be written; the other kinds share the empty return at
// the end. A kind without a shape of its own writes nothing.
Warning WriteObjectBlock(BlockWriter& out, const Slot& slot) {
    switch (slot.start().kind) {
        case ObjectKind::Floor: return WriteFloor(out, slot);
        case ObjectKind::Cone: return WriteCone(out, slot);
        case ObjectKind::Sphere: WriteSphere(out, slot); break;
        case ObjectKind::Ring: WriteRing(out, slot); break;
        case ObjectKind::Polygon: WritePolygon(out, slot); break;
        case ObjectKind::Light: WriteLight(out, slot); break;
        default: break;
    }
    return std::nullopt;
}

}  // namespace lumra::compiler

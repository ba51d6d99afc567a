/*
 * Checks a scene and turns its object table into the ray tracer's text. WriteScene walks the slots
 * in order, writes the studio block where it meets a view point and passes each slot to WriteSlot,
 * which checks the object and writes its surface and shape. One BlockWriter appends everything to
 * the caller's string. The first warning ends the walk and is handed up unchanged. CheckScene and
 * Banner stand apart: WriteScene calls neither, so that is left to its caller.
 */
#include "compiler/scene_text.h"

#include <algorithm>

#include "compiler/block_writer.h"

namespace lumra::compiler {
namespace {

using enum ObjectKind;

Warning CheckObject(const SceneObject& object) {
    if (object.kind == Sphere && object[Field::radius] == 0) {
        return Message{"Sphere Radius = 0 Error", "Radius Must Not Be Zero"};
    }
    // A normal of 0 0 1 has two zeros and passes; 0 1 1 has one and 0 0 0 has three, so both are
    // refused.
    if (object.kind == Ring && std::ranges::count(object.TripleAt(Field::normalA), 0.F) != 2) {
        return Message{"Ring Normal Error", "Only One Normal Value Must = 1"};
    }
    return std::nullopt;
}

Warning WriteSlot(BlockWriter& out, const Slot& slot, const Progress& progress) {
    const ObjectKind kind = slot.start().kind;
    // Other kinds, the view point among them, are passed over without a warning.
    if (!(kSurfacedKinds + Light).Has(kind)) return std::nullopt;
    if (Warning warning = CheckObject(slot.start())) return warning;
    if (kSurfacedKinds.Has(kind)) {
        if (Warning warning = WriteSurfaceBlock(out, slot)) return warning;
    }
    progress.log("Writing " + std::string(KindName(kind)) + " Data");
    return WriteObjectBlock(out, slot);
}

}  // namespace

// The order of the tests decides which message appears when several things are missing: an empty
// table reports its lights first. Haze alone counts as something to look at.
Warning CheckScene(const ObjectTable& objects) {
    const int views = CountKinds(objects, {ViewPoint});
    if (CountKinds(objects, {Light, Ambient}) == 0) return Message{"No Lights In World", "Add Light To World"};
    if (views == 0) return Message{"No View Set In World", "Add A View To World"};
    if (views > 1) return Message{"Too Many Views Set In World", "Remove View In World"};
    if (CountKinds(objects, kSurfacedKinds + Haze) == 0) return Message{"No Objects In World", "Add Objects To World"};
    return std::nullopt;
}

std::string Banner(const std::string& version) {
    const std::string rule = "//" + std::string(60, 'O');
    std::string text;
    BlockWriter out(text, version);
    out.Line(rule);
    out.Line("//O   Data Generated Using LumraSCN v1.3 And LumraCOM v1.3   O");
    out.Line("//O             Use With Lumra Version ", version, ".0 Only              O");
    out.Line(rule);
    out.Line(" ");
    out.Line(" ");
    return text;
}

Warning WriteScene(std::string& text, const Pass& pass, const TextOptions& options, const Progress& progress) {
    BlockWriter out(text, options.version);
    for (int item = 1; item <= kObjectCount; ++item) {
        const Slot slot(pass, item);
        if (slot.start().kind == ViewPoint) {
            progress.log("Writing Studio Data");
            WriteStudioBlock(out, slot, pass.objects, options);
        }
        if (Warning warning = WriteSlot(out, slot, progress)) return warning;
        // Empty slots are reported too, so a full run makes kObjectCount calls.
        progress.slotDone();
    }
    progress.log("Object Complete");
    progress.log("Searching For Data....");
    return std::nullopt;
}

}  // namespace lumra::compiler

// The commands that change the scene: they ask, call the operation and report.
#include <optional>
#include <utility>

#include "cli/cli.h"
#include "cli/operations.h"
#include "kit/answer_box.h"
#include "kit/frames.h"
#include "kit/numbers.h"
#include "platform/ascii.h"
#include "platform/error.h"
#include "platform/files.h"
#include "scene/hand_over.h"
#include "scene/item_screen.h"
#include "scene/selector_files.h"

namespace lumra::cli {
namespace {

constexpr const char* kCompleted = "Operation Completed";

// Sent to the colour selector as the colour to give back when the user chooses none.
constexpr Triple kNoColour{9999, 9999, 9999};

// Ends a command: the message appears in the log when LoopStart leads back to the prompt.
Next Report(Cli& cli, const std::string& message) {
    cli.log.PushMessage(message);
    return Next::LoopStart;
}

std::string Ask(Cli& cli, std::string_view prompt, int limit) {
    // Abandoning the box wipes the list away, so the flag holds only if an answer comes.
    const bool listScreen = std::exchange(cli.listScreen, false);
    std::string answer = KeyboardAnswerBox(cli.ui, KeyboardBoxForm::CommandLine, {prompt, limit, "", listScreen});
    cli.listScreen = listScreen;
    return answer;
}

float AskNumber(Cli& cli, std::string_view prompt, int limit) {
    return NumberValue(Ask(cli, prompt, limit));
}

Triple AskTriple(Cli& cli, const std::string& what) {
    // The elements of a braced list are evaluated from left to right, so the questions come in the
    // order X, Y, Z. Arguments of an ordinary call would not guarantee that.
    return {AskNumber(cli, "X " + what + " ?", 4), AskNumber(cli, "Y " + what + " ?", 4),
            AskNumber(cli, "Z " + what + " ?", 4)};
}

Axis AskAxis(Cli& cli) {
    for (;;) {
        const std::string answer = UpperCase(Ask(cli, "Around Axis (XYZ) ?", 1));
        // Relies on Axis listing X, Y and Z in alphabetical order from 0: 'Z' - 'X' is 2, which is
        // Axis::Z.
        if (answer == "X" || answer == "Y" || answer == "Z") return static_cast<Axis>(answer[0] - 'X');
        cli.ui.Beep();
    }
}

void ItemList(Cli& cli, ObjectKind wanted) {
    PrintItemList(cli.ui.screen, cli.work.scene, {.titleColumn = 35, .whiteKinds = {wanted}});
}

// Nothing, and a message in the log, when the chosen item is of another kind.
std::optional<SceneObject> AskSource(Cli& cli, ObjectKind kind) {
    cli.log.PushMessage(cli.line);
    DrawFramedBox(cli.ui.screen, kItemListBox);
    ItemList(cli, kind);
    cli.ui.input.WaitKey();
    // Set only once the list has been drawn and a key pressed. Ask passes the flag on to the
    // answer boxes that follow.
    cli.listScreen = true;

    const int item = Rounded(AskNumber(cli, "Item Number ?", 2));
    // A number outside the table is thrown as an error, and this must come before the table is
    // indexed. Item 0 passes here but is turned down below with the same message as an item of the
    // wrong kind.
    if (item < 0 || item > kObjectCount) throw Failure(Error::SubscriptOutOfRange);
    const ObjectTable& table = cli.work.scene.startTable;
    // The object is returned by value, so copies stored in the table later cannot alter the
    // source.
    if (item > 0 && table[item].kind == kind) return table[item];
    cli.log.PushMessage("Error - Selected Item Not A " + std::string(KindName(kind)) + " !!");
    ItemList(cli, kind);
    return std::nullopt;
}

// The label records how the copies were made, for example "A Radial Copied " followed by the name
// of the kind. When the table fills up, the user gets a beep and an error line instead of the
// completion message.
Next Place(Cli& cli, const std::vector<SceneObject>& copies, const std::string& how, ObjectKind kind) {
    if (PlaceCopies(cli.work, copies, "A " + how + " Copied " + std::string(KindName(kind)))) {
        return Report(cli, kCompleted);
    }
    cli.ui.Beep();
    return Report(cli, "Error - All Elements Used !!");
}

// Applies the change to the objects whose kind is in the set. The number reported is a count of
// those kinds, so it includes objects that already had the chosen value.
Next ChangeAll(Cli& cli, KindSet kinds, const std::string& what, const auto& change) {
    ObjectTable& table = cli.work.scene.startTable;
    for (SceneObject& object : table) {
        if (kinds.Has(object.kind)) change(object);
    }
    cli.log.PushMessage("Global " + what + " Change Completed");
    cli.log.PushMessage(NumberText(CountKinds(table, kinds)) + " " + what + "s Changed");
    // The callers have read the selector's answer before they come here, so the file is no longer
    // needed.
    DeleteFile(kHandOverFile);
    return Next::LoopStart;
}

SelectorRequest RequestOf(const EditorState& state) {
    return {kNoColour, state.speedFactor, state.mouse};
}

}  // namespace

Next AskMultiMove(Cli& cli) {
    cli.log.PushMessage(cli.line);
    ObjectTable& table = cli.work.scene.startTable;
    // MultiMove works on its own copy of the table and the result is assigned at the end. If a
    // question is abandoned or a coordinate overflows, the scene keeps its old positions.
    table = MultiMove(table, AskTriple(cli, "Movement"));
    return Report(cli, kCompleted);
}

Next AskMultiCopy(Cli& cli, ObjectKind kind) {
    const std::optional<SceneObject> source = AskSource(cli, kind);
    if (!source) return Next::LoopStart;
    const float count = AskNumber(cli, "Number Of Copies ?", 2);
    const Triple increment = AskTriple(cli, "Increment");
    ItemList(cli, kind);
    // The count is cut to a whole number, so 2.7 would give two copies. The whole list is computed
    // before the first slot is filled, and an overflow therefore adds nothing to the scene.
    return Place(cli, MultiCopies(*source, static_cast<int>(count), increment), "Multi", kind);
}

Next AskRadialCopy(Cli& cli, ObjectKind kind) {
    const std::optional<SceneObject> source = AskSource(cli, kind);
    if (!source) return Next::LoopStart;
    const Axis axis = AskAxis(cli);
    const float count = AskNumber(cli, "Number Of Copies ?", 2);
    // The braces also fix the order of the questions here: first the three centre coordinates,
    // then the radius.
    const CopyCircle circle{axis, AskTriple(cli, "Centre"), AskNumber(cli, "Radius Of Copy ?", 4)};
    // A zero count is an error here, although RadialCopies would just return an empty list. It is
    // reported only after the last question has been answered.
    if (count == 0) throw Failure(Error::DivisionByZero);
    return Place(cli, RadialCopies(*source, static_cast<int>(count), circle), "Radial", kind);
}

Next GlobalColour(Cli& cli, KindSet kinds) {
    cli.log.PushMessage(cli.line);
    WriteColourRequest(RequestOf(cli.work.state));
    cli.ui.Call("lumrasel");
    // The colour sent with the request is given again here, so that both sides agree on which
    // value means that nothing was chosen. In that case no object is touched.
    const std::optional<Triple> colour = ReadColourAnswer(kNoColour);
    if (!colour) return Report(cli, "Global Change Not Completed");
    return ChangeAll(cli, kinds, "Color", [&](SceneObject& object) { object.SetTriple(Field::colorR, *colour); });
}

// There is no value for "none chosen" here, unlike with colours: the material that
// ReadMaterialAnswer returns is applied to the objects of the given kinds.
Next GlobalMaterial(Cli& cli, KindSet kinds) {
    WriteMaterialRequest(RequestOf(cli.work.state));
    cli.ui.Call("lumramat.exe");
    const SceneObject material = ReadMaterialAnswer();
    return ChangeAll(cli, kinds, "Material", [&](SceneObject& object) { ApplyMaterial(material, object); });
}

}  // namespace lumra::cli

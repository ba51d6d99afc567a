// Seeded random input and damaged files. The runs are short; LUMRA_FUZZ_SCALE multiplies their length,
// and LUMRA_FUZZ_SEED varies them. They find most under the sanitizers.
#include <random>

#include "compiler/defaults.h"
#include "compiler/scene_text.h"
#include "outside/gif.h"
#include "outside/quantise.h"
#include "outside/render.h"
#include "outside/scene_parser.h"
#include "platform/machine.h"
#include "scene/selector_files.h"
#include "scene/views.h"
#include "startscreen/start_picture.h"
#include "support/testing.h"

namespace lumra::testing {
namespace {

// With LUMRA_FUZZ_SCALE at 10, Runs(100) gives 1000. A setting that is not a number makes stoi
// throw.
int Runs(int usual) {
    return usual * std::stoi(Setting("LUMRA_FUZZ_SCALE", "1"));
}

// The one source of chance in these tests. Each test makes its own, so a seed gives the same
// sequence whichever other tests run.
class Dice {
public:
    // Gives 0 to limit - 1. The limit must not be 0, so OneOf needs a list with something in it
    // and Damaged stops once its bytes run out.
    int Below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    std::string OneOf(const std::vector<std::string>& texts) { return texts[Below(texts.size())]; }

    // The values sit around the edges of single precision: 3E38 still fits, 1E39 does not, and
    // 1E-44 is so small that it is held with reduced precision. The empty text is an answer of
    // Enter alone.
    std::string AwkwardNumber() {
        return OneOf({"",   "0",   "1",   "2",    "3",     "7",    "20",    "50",   "99",    "-1",    "-9",
                      ".5", "999", "9E9", "1E30", "-1E30", "3E38", "-3E38", "1E39", "1E-30", "1E-44", "99999"});
    }

private:
    std::mt19937 random_{static_cast<unsigned>(std::stoi(Setting("LUMRA_FUZZ_SEED", "1")))};
};

// The two frames make Use work out animation steps, which it skips for a scene without frames, and
// the placed cell brings in a library object.
Scene BusyScene() {
    Scene scene = ReadScene("demo").scene;
    scene.frameCount = 2;
    scene.placedCells[1] = {"tree", {"10", "0", "-5"}};
    return scene;
}

// Picks one of twelve equal chances: three for a pointer event, one for a raw key code, three for
// a number with Enter, one for a longer phrase and four for a single key. The phrases reach places
// that single random keys would hardly ever find.
std::vector<Event> RandomAction(Dice& dice) {
    std::string keys;
    switch (dice.Below(12)) {
        case 0: return {{.left = true, .pointer = {490, dice.Below(kScreenHeight)}}};
        case 1: return {{.left = true, .pointer = {dice.Below(120), dice.Below(kScreenHeight)}}};
        case 2: return {{kNoKey, dice.Below(3) > 0, dice.Below(3) == 0, {dice.Below(640), dice.Below(480)}}};
        case 3: return {{.key = 1 + dice.Below(2 * kTwoByte - 1)}};
        case 4:
        case 5:
        case 6: keys = dice.AwkwardNumber() + "\r"; break;
        case 7:
            keys =
                dice.OneOf({"multi move\r", "multi copy sphere\r 8\r", "radial copy cone\r 12\rx\r", "global color\r",
                            "global material\r", "text size ", "\by\r", "tree\r", "ball\r", " 9\r", "\r\r\r\r\r"});
            break;
        // The limit must match the length of this text: 24 letters, since q and u are left out,
        // then 10 digits, the space and Enter make 36.
        default: keys = "abcdefghijklmnoprstvwxyz0123456789 \r"[dice.Below(36)];
    }
    std::vector<Event> events;
    for (const char key : keys) events.push_back({.key = key});
    return events;
}

// Lays out the files a program may expect from its caller before starting it. The order matters:
// the compiler's hand-over and the colour request are both kept in lum.tmp, where the general
// hand-over can stand too, so the special ones are written last.
void StartAfresh(Suite& suite, const std::string& program, const Work& work) {
    using enum HandOverTarget;
    WriteScene("ball", work.scene);
    WriteCliSettings(work);
    WriteLibraryName("lumrascn");
    WriteHandOver(program == "lumraanm" ? AnimationEditor : CommandLine, work);
    if (program == "lumracom") WriteCompilerHandOver(work);
    if (program == "lumrasel" || program == "lumramat") WriteColourRequest({{1, 1, 1}, 1, work.state.mouse});
    suite.Start(program, program == "lumrascn" ? "ball" : "");
    if (program == "lumralib") suite.Type("\r");
}

class RandomInput : public ::testing::TestWithParam<const char*> {};

TEST_P(RandomInput, NeitherCrashesNorHangs) {
    const std::string program = GetParam();
    Dice dice;
    Suite suite;
    suite.Set("COMSPEC", "/bin/true");  // random lines must never reach a shell
    suite.Set("LUMRA_PRINTER", "/dev/null");
    const Scene scene = BusyScene();
    // The small programs end after a key or two, and starting them again is what takes the time.
    const bool shortLived = program == "lumrascr" || program == "lumrasel" || program == "lumramat";
    // The budget counts events sent, not actions. An action of several keys can take it below
    // zero, which is why the test is for more than 0.
    for (int left = Runs(shortLived ? 200 : 2000); left > 0;) {
        if (!suite.Running()) StartAfresh(suite, program, WorkOn(scene, dice.Below(4) > 0));
        for (const Event& event : RandomAction(dice)) {
            // A key may end the program halfway through an action; the remaining events are
            // dropped and the next round starts it again.
            if (!suite.Running()) break;
            suite.Send(event);
            --left;
        }
        // A program that is still running has no status and counts as 0. Ending by itself with 0
        // or 1 is fine; anything higher fails the test.
        ASSERT_LE(suite.ExitStatus().value_or(0), 1) << suite.Text();
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, RandomInput,
                         ::testing::Values("lumrascn", "lumracom", "lumraanm", "lumracli", "lumralib", "lumrasel",
                                           "lumramat", "lumrascr", "lumrahlp"),
                         [](const auto& test) { return test.param; });

// Does one to six harms, each on the result of the one before. Cutting at position 0 leaves
// nothing, which ends the loop early.
std::string Damaged(std::string bytes, Dice& dice) {
    for (int harms = 1 + dice.Below(6); harms > 0 && !bytes.empty(); --harms) {
        // The first objects and the headers are where the interesting values stand.
        const std::size_t at =
            dice.Below(dice.Below(2) == 0 ? bytes.size() : std::min<std::size_t>(bytes.size(), 4000));
        // The first digit at or after the chosen place, or the end of the bytes if none follows,
        // in which case the default branch appends its number.
        const std::size_t number = std::min(bytes.find_first_of("0123456789", at), bytes.size());
        switch (dice.Below(12)) {
            case 0: bytes.resize(at); break;
            case 1: bytes.erase(at, dice.Below(40)); break;
            case 2: bytes[at] = static_cast<char>(dice.Below(256)); break;
            case 3: bytes.insert(at, dice.OneOf({"\"", ",", "\n", "\r", "{", "}", "nan", "//"})); break;
            // Replaces up to the next space or carriage return, or to the end if there is neither.
            // With "12 7" and at = 1, only the "2" goes, so "999" gives "1999 7".
            default: bytes.replace(number, bytes.find_first_of(" \r", number) - number, dice.AwkwardNumber());
        }
    }
    return bytes;
}

const compiler::TextOptions kTiny{"2", "45", "4", "3", "adaptive"};

// Nothing checks the picture; what matters is that drawing odd values comes to an end without a
// crash or an unexpected error.
void Draw(Work work) {
    Canvas canvas;
    Views views(canvas.screen, work, FloorRule::ExtentAndGrid);
    views.RedrawAllObjects();
    views.DrawEndPositions();
}

// What was read must also survive being drawn, compiled and saved again.
void Use(const Scene& scene) {
    Draw(WorkOn(scene));
    WriteHandOver(HandOverTarget::AnimationEditor, WorkOn(scene));
    // A scene that was accepted once must also survive the round trip through the hand-over file.
    EXPECT_EQ(ErrorOf([] { ReadHandOver(HandOverTarget::AnimationEditor); }), std::nullopt);
    std::string text;
    const compiler::StepTable steps = scene.frameCount > 0 ? compiler::StepsOf(scene) : compiler::StepTable{};
    compiler::WriteScene(text, {scene.startTable, &steps, 1}, kTiny);
}

void Trace(const std::string& text) {
    try {
        outside::World world = outside::ParseScene(text);
        // The size is overruled because a damaged number could ask for a huge picture and keep the
        // renderer busy for a very long time.
        world.studio.width = world.studio.height = 4;
        outside::Render(world, 10);
    } catch (const outside::SceneError&) {
        // A clear refusal is a good outcome.
    }
}

void WriteSceneText(const Work& work) {
    std::string text;
    compiler::WriteScene(text, {work.scene.startTable}, kTiny);
    ReplaceFile("ball0.v", text);
}

// Goes through ball0.v, so the picture writers that call it leave that file in the folder as well.
outside::Picture SmallPicture(const Work& work) {
    WriteSceneText(work);
    return outside::Render(outside::ParseScene(ReadFile("ball0.v")), 2);
}

// Ties a file to the code that makes a sound copy and the code that reads it. Both are plain
// function pointers, so the lambdas in the table cannot capture anything and must find the file by
// its fixed name.
struct Format {
    const char* name;
    const char* file;
    void (*write)(const Work&);  // null for a delivered file
    void (*read)();
};

constexpr HandOverTarget kAnimation = HandOverTarget::AnimationEditor;

// Rows may share a file name such as lum.tmp, because each row runs as a test of its own with its
// own Folder.
const Format kFormats[] = {
    {"Scene", "demo.scn", nullptr, [] { Use(ReadScene("demo").scene); }},
    {"HandOver", "lum.tmp", [](const Work& w) { WriteHandOver(kAnimation, w); },
     [] { Draw(ReadHandOver(kAnimation)); }},
    {"HandBack", "lum.tmp", [](const Work& w) { WriteHandBack(kAnimation, w); }, [] { ReadHandBack(kAnimation, {}); }},
    {"CliSettings", "lum2.tmp", WriteCliSettings, [] { Draw(ReadCliSettings(WorkOn(BallScene()))); }},
    {"CompilerHandOver", "lum.tmp", WriteCompilerHandOver, [] { ReadCompilerHandOver(); }},
    {"EditorSettings", "lumrascn.cfg", nullptr,
     [] {
         Draw({BallScene(), ReadEditorSettings(), {}});
     }},
    {"Defaults", "lumracom.cfg", nullptr, [] { compiler::WriteDefaults(compiler::ReadDefaults()); }},
    {"Library", "lumrascn.lib", nullptr, [] { CellLibrary("lumrascn").Find("none"); }},
    {"Steps", "move.tmp", [](const Work&) { compiler::WriteStepFile({}); }, [] { compiler::ReadStepFile(); }},
    {"Colour", "lum.tmp", [](const Work&) { WriteColourRequest({}); },
     [] { ReadColourAnswer({}), ReadColourRequest(); }},
    {"Material", "lum.tmp", [](const Work&) { WriteMaterialAnswer({}); }, [] { ReadMaterialAnswer(); }},
    {"Title", "Front.dat", nullptr, [] { Draw({}); }},
    {"StartPicture", "v1.3", nullptr,
     [] { startscreen::FadedPalette(startscreen::DecodeStartPicture(ReadFile("v1.3")), 1, 1); }},
    {"SceneText", "ball0.v", WriteSceneText, [] { Trace(ReadFile("ball0.v")); }},
    {"Ppm", "ball0.ppm", [](const Work& w) { ReplaceFile("ball0.ppm", EncodePpm(SmallPicture(w))); },
     [] { outside::DecodePpm(ReadFile("ball0.ppm")); }},
    {"Gif", "ball0.gif", [](const Work& w) { ReplaceFile("ball0.gif", EncodeGif(Quantise(SmallPicture(w)))); },
     [] { outside::DecodeGif(ReadFile("ball0.gif")); }},
};

void PrintTo(const Format& format, std::ostream* out) {
    *out << format.name;
}

class DamagedFile : public ::testing::TestWithParam<Format> {};

TEST_P(DamagedFile, IsReadOrRefusedWithANumberedError) {
    const Format& format = GetParam();
    Dice dice;
    Folder folder;
    if (format.write != nullptr) format.write(WorkOn(BusyScene()));
    const std::string sound = ReadFile(format.file);
    // The sound file has to pass first; otherwise a refusal later on could not be put down to the
    // damage.
    ASSERT_EQ(ErrorOf(format.read), std::nullopt);
    for (int left = Runs(100); left > 0; --left) {
        // The damage starts from the sound bytes each time, so harms do not pile up from round to
        // round.
        ReplaceFile(format.file, Damaged(sound, dice));
        ASSERT_THAT(ErrorOf(format.read), ::testing::AnyOf(std::nullopt, Error::InputPastEnd, Error::Overflow));
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, DamagedFile, ::testing::ValuesIn(kFormats));

}  // namespace
}  // namespace lumra::testing

/*
 * Measures the suite from outside, by typing keys and waiting for text on its screens, and some of
 * its routines from inside, by direct calls. AllFigures pairs each measurement with a name, a
 * target and a unit. A measuring function does its set-up before it loops over the benchmark
 * state, so that the set-up stays out of the time, while memory and processor use go into the
 * counter "figure" instead. Require stops a measurement that has strayed from its intended screen,
 * because its figure would then mean nothing.
 */
#include "figures.h"

#include <csignal>
#include <ctime>
#include <fstream>
#include <thread>

#include "kit/numbers.h"
#include "platform/programs.h"
#include "scene/hand_over.h"
#include "scene/scene_file.h"
#include "scene/views.h"
#include "support/desktop.h"
#include "support/scenes.h"

namespace lumra::bench {
namespace {

using namespace testing;
using benchmark::State;

// WriteNumbers and ReadNumbers walk through these in turn, so their time per round is an average
// over zero, whole, negative, fractional and very small values.
constexpr std::array kSampleNumbers{0.F, 1.F, -120.F, .43F, 12.5F, .3333333F, -17.14286F, 1.234567E-02F};

// Throws in every build, unlike assert, so callers may put calls with side effects, such as a wait
// or a spawn, inside the condition.
void Require(bool condition) {
    if (!condition) throw std::runtime_error("the benchmark did not get where it meant to");
}

// Skips word by word to the label VmHWM, the kernel's high-water mark of resident memory, and
// reads the kilobytes after it: 20480 gives 20. If the process is gone or the label is absent, the
// stream has already failed, so the read fails too and Require throws. Call it while the process
// still runs.
double PeakMegabytes(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kilobytes = 0;
    Require(static_cast<bool>(status >> kilobytes));
    return kilobytes / 1024;
}

// Adds up the processor time that each process found has used since it started, so a caller needs
// the difference of two readings. A process that ends between the listing and the reading of its
// clock makes Require throw.
double SuiteCpuSeconds() {
    double seconds = 0;
    for (const pid_t process : ProcessesNamed("lumra")) {
        clockid_t clock = 0;
        timespec used{};
        Require(clock_getcpuclockid(process, &clock) == 0 && clock_gettime(clock, &used) == 0);
        seconds += static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
    }
    return seconds;
}

// Writes a full library, and returns a full scene that places every cell of it.
Scene SceneWithCells() {
    Scene scene = FullScene();
    ObjectTable shapes = scene.startTable;
    shapes[2] = {};  // without the light, 47 shapes are left
    WriteLibrary("lumrascn", CellsOf(kMostCells, shapes));
    for (int slot = 1; slot <= kPlacedCellCount; ++slot) {
        // Five cells go in a row. Slot 5 gets row 0 and a first value of (0 - 2) * 30 = -60; slot
        // 7 gets row 1, a first value of 0 and a third of 40. Slots count from 1, hence the slot -
        // 1.
        const int row = (slot - 1) / 5;
        scene.placedCells[slot] = {
            "cell" + std::to_string(slot),
            {std::to_string((slot % 5 - 2) * 30), std::to_string(slot), std::to_string(row * 40)},
            {5, 5, 5}};
    }
    return scene;
}

// The editor at its main menu, in a window of three times the size.
struct InWindow : Folder {
    InWindow() { Require(desktop.EventuallyShows({2, 66}, "Main Menu")); }
    // Waits until no process of the suite is left, not just the editor, because SuiteCpuSeconds
    // and LargestProgram count whatever processes they find by name.
    ~InWindow() {
        kill(editor, SIGTERM);
        WaitForProcess(editor);
        Desktop::Eventually([] { return ProcessesNamed("lumra").empty(); });
    }

    // Members are built in this order, so the desktop is there before the editor starts, and it is
    // taken down only after the destructor has ended the editor.
    Desktop desktop{*this, {.width = 2560, .height = 1600, .zoom = 3}};
    pid_t editor = Spawn({SuiteProgramPath("lumrascn"), "demo"});
};

// Reports processor use as a percentage of one core: 0.05 seconds used during the 5 seconds of
// sleep give 1. The division allows for a single sleep, so the figure must be registered with one
// round.
void Idle(State& state, bool inCommandLine) {
    constexpr int kSeconds = 5;
    const InWindow suite;
    if (inCommandLine) {
        suite.desktop.SendKey('v');
        // The prompt must be up before the first reading, or the work of opening the command line
        // would count as idling.
        Require(suite.desktop.EventuallyShows({24, 3}, ">."));
    }
    const double before = SuiteCpuSeconds();
    for ([[maybe_unused]] auto round : state) std::this_thread::sleep_for(std::chrono::seconds(kSeconds));
    state.counters["figure"] = (SuiteCpuSeconds() - before) / kSeconds * 100;
}

// Goes back and forth between two menus, so each round leaves the screen that the next one starts
// from. Both titles are looked for at the same place but differ, so the old screen cannot end the
// wait early.
void KeyToPixels(State& state) {
    const InWindow suite;
    bool atMainMenu = true;
    for ([[maybe_unused]] auto round : state) {
        // The pause between keys is kept out of the time; only the key and the wait for its effect
        // count.
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        state.ResumeTiming();
        suite.desktop.SendKey(atMainMenu ? 'b' : 'z');
        Require(suite.desktop.EventuallyShows({2, 66}, atMainMenu ? "Shape" : "Main "));
        atMainMenu = !atMainMenu;
    }
}

// Times from the spawn of the script to the title on the desktop. Only the process of the last
// round is ended afterwards, so this belongs with a figure of one round.
void SecondRun(State& state) {
    Folder folder;
    const Desktop desktop(folder);
    folder.Set("LUMRA_DIR", std::filesystem::current_path());
    pid_t editor = 0;
    for ([[maybe_unused]] auto round : state) {
        editor = folder.Spawn({LUMRA_RUN_SCRIPT});
        Require(desktop.EventuallyShows({1, 1}, "LumraSCN"));
    }
    kill(editor, SIGTERM);
    WaitForProcess(editor);
}

// With this argument the editor ends at once, so the time is the script's own.
void RunScript(State& state) {
    Folder folder;
    folder.Set("LUMRA_DIR", std::filesystem::current_path());
    for ([[maybe_unused]] auto round : state) {
        Require(WaitForProcess(folder.Spawn({LUMRA_RUN_SCRIPT, "/?"})).exitStatus == 0);
    }
}

// The editor starts the colour selector.
void StartThroughInterpreter(State& state) {
    Suite suite{BallScene()};
    suite.Edit().Type("f 3\r");
    for ([[maybe_unused]] auto round : state) {
        // Only this key is timed. The check that the selector is up, and the Return that leaves it
        // so that the next round can open it again, are not.
        suite.Type("8");
        state.PauseTiming();
        Require(suite.From({10, 5}).starts_with("aquamarine"));
        suite.Type("\r");
        state.ResumeTiming();
    }
}

// Each program is taken to its most demanding screen, with a full scene and a full library.
void LargestProgram(State& state) {
    // Visits one screen after another and keeps the highest peak of any single process, not their
    // sum. The kernel's mark never falls while a program runs, so one reading per screen also
    // catches peaks between readings, but it must come before the keys that lead back, which may
    // end the program.
    Suite suite;
    WriteScene("ball", SceneWithCells());
    double largest = 0;
    const auto weigh = [&] {
        for (const pid_t process : ProcessesNamed("lumra")) largest = std::max(largest, PeakMegabytes(process));
    };
    for ([[maybe_unused]] auto round : state) {
        suite.Start("lumrascn");
        weigh();
        suite.Type("  wball\r");
        // Each pair holds the keys that lead from the main menu to a screen and those that lead
        // back, so every pair starts from the same place.
        for (const auto& [there, back] : {std::pair{"yghcb\r\r\r\r\r", "z"},
                                          {"j\rfh", "z"},
                                          {"i 4\r", "z"},
                                          {"v", "\x1b"},
                                          {"!t", "z"},
                                          {"f 4\r8", "\r"},
                                          {"n", "\r"}}) {
            suite.Type(there);
            weigh();
            suite.Type(back);
        }
    }
    state.counters["figure"] = largest;
}

void WriteNumbers(State& state) {
    std::size_t next = 0;
    for ([[maybe_unused]] auto round : state) {
        // The index wraps round after eight samples, and DoNotOptimize keeps the compiler from
        // dropping a call whose result goes unused.
        benchmark::DoNotOptimize(NumberText(kSampleNumbers[next++ % kSampleNumbers.size()]));
    }
}

void ReadNumbers(State& state) {
    std::array<std::string, kSampleNumbers.size()> texts;
    // The texts are made before the loop, so that the time holds no writing of numbers.
    std::ranges::transform(kSampleNumbers, texts.begin(), NumberText);
    std::size_t next = 0;
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(NumberValue(texts[next++ % texts.size()]));
}

void Redraw(State& state, const Scene& scene, const DisplaySettings& display) {
    const Folder folder;
    const auto video = std::make_unique<Video>();
    Screen screen(*video);
    screen.SetMode(Mode::Graphics);
    Work work{scene, display, {}};
    Views views(screen, work, FloorRule::ExtentAndGrid);
    // Screen, mode and views are set up once; a round is one redraw and nothing else.
    for ([[maybe_unused]] auto round : state) views.RedrawAllObjects();
}

void RedrawFifty(State& state, const SceneObject& object, const DisplaySettings& display) {
    Redraw(state, SceneWith(std::vector(kObjectCount, object)), display);
}

void SceneFile(State& state, bool write) {
    const Folder folder;
    const Scene scene = FullScene();
    // The read case needs a file to read. In the write case it means that every round replaces an
    // existing file.
    WriteScene("ball", scene);
    for ([[maybe_unused]] auto round : state) {
        if (write) {
            WriteScene("ball", scene);
        } else {
            benchmark::DoNotOptimize(ReadScene("ball"));
        }
    }
}

// Serves both the time and the memory figure of a compile. Frames count from 0, so a frameCount of
// 99 makes 100 of them, and the file of frame 99 shows that the compile ran to its end.
void Compile(State& state, bool withCells, Unit unit = Unit::Milliseconds) {
    Suite suite;
    Scene scene = SceneWithCells();
    scene.frameCount = 99;
    WriteScene("ball", scene);
    WriteCompilerHandOver(WorkOn(scene));
    suite.Start("lumracom").Type(withCells ? "ghc" : "gh");
    for ([[maybe_unused]] auto round : state) suite.Type("a\r\r\r\r\r");
    Require(FindFile("ball99.v").has_value());
    // Read while the program is still running. For a time the counter stays unset, which makes the
    // reporter use the clock.
    if (unit == Unit::Megabytes) state.counters["figure"] = PeakMegabytes(suite.process());
}

// The untimed keys bring the program to the point from which the timed ones are measured, in every
// round anew.
void LibraryKeys(State& state, std::string_view untimed, std::string_view timed) {
    Suite suite;
    WriteHandOver(HandOverTarget::LibraryManager, WorkOn(SceneWithCells()));
    suite.Start("lumralib").Type("\r");
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        suite.Type(untimed);
        state.ResumeTiming();
        suite.Type(timed);
    }
    // A key that was refused or went to the wrong menu would show up here as another cell count or
    // as a beep.
    Require(suite.Entry(22) == "Cells   > 20" && suite.Beeps() == 0);
}

// Compiles once, outside the loop; each round is then a complete run of the tracer on the first
// frame, start of the process included.
void Trace(State& state, bool withCells) {
    Suite suite;
    const Scene scene = SceneWithCells();
    WriteScene("ball", scene);
    WriteCompilerHandOver(WorkOn(scene));
    suite.Start("lumracom").Type(withCells ? "ghc" : "gh").Type("b\r\r\r\r\r");
    for ([[maybe_unused]] auto round : state) Require(suite.Run("lumra", {"ball0"}) == 0);
}

}  // namespace

// Each name is also the key by which TargetReporter finds the row again, so names must be unique.
// The functions run after this one has returned, which is why those that use fineFloor or
// fixedScale capture copies.
std::vector<Figure> AllFigures() {
    using enum Unit;
    const SceneObject fineFloor = Object(ObjectKind::Floor, {}, {{Field::extent, 99}, {Field::gridSize, .21F}});
    const DisplaySettings fixedScale{.autoScale = false, .viewLayout = kPlanView};
    return {
        {"Waiting at the main menu, window included", 1, PercentOfACore, [](State& s) { Idle(s, false); }, 1},
        {"Waiting at the blinking command line, window included", 1, PercentOfACore, [](State& s) { Idle(s, true); },
         1},
        {"Key to pixels in a 1920 x 1440 window", 20, Milliseconds, KeyToPixels, 40},
        {"A second ./run, until its window shows", 1000, Milliseconds, SecondRun, 1},
        {"What ./run adds when there is nothing to build", 200, Milliseconds, RunScript, 5},
        {"Starting a program through the interpreter", 10, Milliseconds, StartThroughInterpreter, 50},
        {"Peak resident size of the largest of the nine programs", 10, Megabytes, LargestProgram, 1},
        {"Writing a number", 100, Nanoseconds, WriteNumbers},
        {"Reading a number", 100, Nanoseconds, ReadNumbers},
        {"Redrawing 50 objects with titles", 2, Milliseconds, [](State& s) { Redraw(s, FullScene(), {}); }},
        {"Redrawing 50 spheres at 1E30", 100, Milliseconds,
         [](State& s) {
             // A position of 1E30 fits a float, which reaches about 3.4E38, but its square does
             // not.
             RedrawFifty(s, Sphere({1e30F, 0, 0}), {});
         }},
        {"Redrawing 50 huge spheres, auto scale off", 100, Milliseconds,
         [=](State& s) { RedrawFifty(s, Sphere({}, 9e9F), fixedScale); }},
        {"Redrawing 50 floors with the finest grid", 100, Milliseconds,
         [=](State& s) { RedrawFifty(s, fineFloor, fixedScale); }},
        {"Writing a scene file", 2, Milliseconds, [](State& s) { SceneFile(s, true); }},
        {"Reading a scene file", 2, Milliseconds, [](State& s) { SceneFile(s, false); }},
        {"Compiling 100 frames of 50 objects", 250, Milliseconds, [](State& s) { Compile(s, false); }, 5},
        {"Compiling 100 frames with 20 cells of 47 objects", 2000, Milliseconds, [](State& s) { Compile(s, true); }, 2},
        {"Peak resident size of that compile", 10, Megabytes, [](State& s) { Compile(s, true, Megabytes); }, 1},
        {"View Objects with 20 placed cells", 50, Milliseconds, [](State& s) { LibraryKeys(s, "", "h"); }, 20},
        {"Adding the 20th cell", 20, Milliseconds, [](State& s) { LibraryKeys(s, "g20\ra", "\r"); }, 20},
        {"Tracing 640 x 480, 48 reflecting objects", 200, Milliseconds, [](State& s) { Trace(s, false); }, 5},
        {"Tracing 640 x 480 with 20 cells of 47 objects", 1000, Milliseconds, [](State& s) { Trace(s, true); }, 3},
    };
}

}  // namespace lumra::bench

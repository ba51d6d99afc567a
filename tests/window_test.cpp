/*
 * Drives the real programs in a real window, with keys and mouse sent by xdotool, and watches what
 * reaches the screen, the terminal and the process list. Input is not synchronised with the
 * programs here, so a test waits for an expected text before it sends more; ASSERT stops it where
 * later keys would land on the wrong screen. The Folder is made before the Desktop that is given
 * it, and programs start after both.
 */
#include <csignal>

#include "platform/programs.h"
#include "support/desktop.h"
#include "support/testing.h"

namespace lumra::testing {
namespace {

pid_t Launch(const Folder& folder, const std::string& program) {
    return folder.Spawn({SuiteProgramPath(program)});
}

// Polls, because helper processes may end a little after the first one. The sleep processes are
// those that a test starts through the suite's console.
bool NothingIsLeft() {
    return Desktop::Eventually([] { return ProcessesNamed("lumra").empty() && ProcessesNamed("sleep").empty(); });
}

TEST(Window, MainRoadByKeysAndMouse) {
    Folder folder;
    Desktop desktop(folder, {.width = 1920, .height = 1080, .zoom = 2});
    const pid_t editor = Launch(folder, "lumrascn");
    ASSERT_TRUE(desktop.EventuallyShows({6, 1}, "Auto Scale On")) << folder.Terminal();
    desktop.Xdotool(desktop.PointAt({29, 30}) + " key space space space");
    ASSERT_TRUE(desktop.EventuallyShows({2, 66}, "Main Menu"));

    desktop.Xdotool("type e\r3-40\rzc\r3-90\rzba\r410\r8");
    ASSERT_TRUE(desktop.EventuallyShows({10, 5}, "aquamarine"));
    desktop.Xdotool(desktop.PointAt({14, 8}) + " click 1 mousedown 1 sleep 0.1 mouseup 1");
    ASSERT_TRUE(desktop.EventuallyShows({10, 5}, "blue "));
    desktop.Xdotool("type \rzxball\r");
    ASSERT_TRUE(desktop.EventuallyShows({25, 62}, "File Name > ball"));

    desktop.Xdotool(desktop.PointAt({21, 62}) + " click 1 type b\r\b\r\b\r\r\r");
    // The rendered sphere is recognised by a clearly blue pixel in the middle of the picture, with
    // limits instead of an exact colour.
    ASSERT_TRUE(Desktop::Eventually([&] {
        const Rgb middle = desktop.ColourAt({320, 240});
        return middle.blue > 200 && middle.red < 30;
    })) << folder.Terminal();
    desktop.Xdotool("key space z Escape BackSpace y Return");
    EXPECT_EQ(WaitForProcess(editor).exitStatus, 0);
    EXPECT_THAT(folder.Terminal(), EndsWith("LumraSCN v1.3.... Just Imagine....\n\n"));
    EXPECT_TRUE(NothingIsLeft());
}

// The zoom is the largest that leaves space around a picture of 640 by 480. Three times 480 is
// 1440, the whole height of the first monitor, so 2 is right there; 1600 lines have room for 3.
TEST(Window, LeavesRoomForATitleBarAndAPanel) {
    for (const Monitor& monitor : {Monitor{2560, 1440, 2}, {2560, 1600, 3}, {1280, 1024, 1}}) {
        Folder folder;
        Desktop desktop(folder, monitor);
        Launch(folder, "lumrahlp");
        EXPECT_TRUE(desktop.EventuallyShows({9, 35}, "Help Menu")) << monitor.height;
    }
}

// The second click, or the button still held, must not answer the question that Delete opens. The
// question therefore has to be on the screen still.
TEST(Window, DoubleClickOrLongPressOnDeleteDeletesNothing) {
    for (const char* slip : {" click --repeat 2 --delay 100 1", " mousedown 1 sleep 0.9 mouseup 1"}) {
        Folder folder;
        Desktop desktop(folder);
        folder.Spawn({SuiteProgramPath("lumrascn"), "demo"});
        ASSERT_TRUE(desktop.EventuallyShows({2, 66}, "Main Menu"));
        desktop.Xdotool(desktop.PointAt({9, 62}) + slip + " key space");
        EXPECT_TRUE(desktop.EventuallyShows({8, 8}, "Select Item No ?")) << slip;
    }
}

// A German layout gives a comma on that key. The keys 1, decimal, 5, comma, 0 must arrive as 1.50,
// so the ordinary comma is dropped.
TEST(Window, DecimalKeyOfTheNumberPadIsAPointInAnyLayout) {
    Folder folder;
    Desktop desktop(folder);
    ASSERT_EQ(WaitForProcess(folder.Spawn({"setxkbmap", "de"})).exitStatus, 0) << folder.Terminal();
    Launch(folder, "lumrahlp");
    ASSERT_TRUE(desktop.EventuallyShows({9, 35}, "Help Menu"));
    desktop.Xdotool(desktop.PointAt({29, 30}) + " key s Num_Lock 1 91 5 comma 0");  // 91 is that key's code
    EXPECT_TRUE(desktop.EventuallyShows({10, 15}, "1.50-"));
}

TEST(Window, ClosingAsksFirstAndASecondSuiteIsRefused) {
    Folder folder;
    Desktop desktop(folder);
    const pid_t help = Launch(folder, "lumrahlp");
    ASSERT_TRUE(desktop.EventuallyShows({9, 35}, "Help Menu"));
    EXPECT_EQ(folder.Run("lumrascn"), 1);
    EXPECT_THAT(folder.Terminal(), EndsWith("LumraSCN: already running in this folder\n"));

    // The first request is answered with N, and J must then work in the help menu again. The
    // second is accepted with the mouse and counts as a normal end, with status 0.
    desktop.AskToClose();
    ASSERT_TRUE(desktop.EventuallyShows({13, 33}, "Close LumraSCN ?"));
    desktop.Xdotool(desktop.PointAt({29, 30}) + " key z n j");  // the Z must not reach the program
    ASSERT_TRUE(desktop.EventuallyShows({10, 5}, "Placing The View Point"));
    desktop.AskToClose();
    ASSERT_TRUE(desktop.EventuallyShows({13, 33}, "Close LumraSCN ?"));
    desktop.Xdotool(desktop.PointAt({17, 28}) + " click 1");
    EXPECT_EQ(WaitForProcess(help).exitStatus, 0);
}

// Both sleeps must run before the signal is sent, so that a whole pipeline has to be cleared away.
// The terminal is read after the last process has gone, when its closing line is complete.
TEST(Window, ProgramThatIsKilledIsNamedAndNothingStaysBehind) {
    for (const auto& [program, signal, line] : std::vector<std::tuple<std::string, int, std::string>>{
             {"lumradsp", SIGKILL, "LumraSCN: lumradsp died of signal 9 (Killed)\n"},
             {"lumracmd", SIGKILL, "LumraSCN: lumracmd died of signal 9 (Killed)\n"},
             {"lumracmd", SIGTERM, "LumraSCN: lumracmd died of signal 15 (Terminated)\n"}}) {
        Folder folder;
        Desktop desktop(folder);
        const pid_t first = folder.Spawn({SuiteProgramPath("lumracmd"), "-c", "sleep 100 | sleep 100"});
        ASSERT_TRUE(Desktop::Eventually([] { return ProcessesNamed("sleep").size() == 2; }));
        kill(ProcessesNamed(program).at(0), signal);
        EXPECT_NE(WaitForProcess(first).exitStatus, 0);
        EXPECT_TRUE(NothingIsLeft());
        EXPECT_THAT(folder.Terminal(), EndsWith(line));
    }
}

// SIGHUP must leave the programs able to take the next key. After SIGINT the first process has to
// die of the signal itself, not exit with a status, so that its caller can tell.
TEST(Window, OutlivesItsTerminalButNotCtrlC) {
    Folder folder;
    Desktop desktop(folder);
    const auto signalAll = [](int signal) {
        for (const pid_t process : ProcessesNamed("lumra")) kill(process, signal);
    };
    const pid_t first = folder.Spawn({SuiteProgramPath("lumracmd"), "-c", "lumrahlp"});
    ASSERT_TRUE(desktop.EventuallyShows({9, 35}, "Help Menu"));
    signalAll(SIGHUP);
    desktop.Xdotool(desktop.PointAt({29, 30}) + " key j");
    EXPECT_TRUE(desktop.EventuallyShows({10, 5}, "Placing The View Point"));
    signalAll(SIGINT);
    EXPECT_EQ(WaitForProcess(first).signal, SIGINT);
    EXPECT_TRUE(NothingIsLeft());
}

TEST(Window, WorksWithTheStandardStreamsClosed) {
    Folder folder;
    Desktop desktop(folder);
    ReplaceFile("noisy.bat", "printf %0900000d 0\nlumrahlp\n");  // more than the console holds
    // The shell closes descriptors 0 to 2 and then becomes the console, whose path it gets as $0.
    // Files opened later can receive those low numbers, and 900000 digits of output with no reader
    // must not block the way to the help menu.
    folder.Spawn({"sh", "-c", "exec \"$0\" -c noisy <&- >&- 2>&-", SuiteProgramPath("lumracmd")});
    EXPECT_TRUE(desktop.EventuallyShows({9, 35}, "Help Menu"));
}

// The pattern has to match the whole output, so a second line would fail the test.
TEST(Window, NoDisplayIsOneClearLine) {
    for (const char* display : {"", ":4242"}) {
        Folder folder;
        folder.Set("DISPLAY", display);
        EXPECT_EQ(folder.Run("lumrascn"), 1);
        EXPECT_THAT(folder.Terminal(), ::testing::MatchesRegex("LumraSCN: cannot open a window: [^\n]+\n"));
    }
}

}  // namespace
}  // namespace lumra::testing

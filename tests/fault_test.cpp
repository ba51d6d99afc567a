// Every step of writing a file that matters is made to fail, and then to be the writer's last.
#include <fstream>

#include "platform/machine.h"
#include "support/testing.h"

namespace lumra::testing {
namespace {

struct Write {
    std::string program;
    std::string file;
    std::string keysBefore;  // from the editor's main menu
    // Sent on its own, so that the contents read just before and just after it can differ only
    // through the write it sets off.
    std::string lastKey;
};

void PrintTo(const Write& write, std::ostream* out) {
    *out << write.program << "_" << write.file.substr(0, write.file.find('.'));
}

// The editor holds one sphere more than its file does.
struct Trial : Suite {
    Trial(const Write& write, const std::string& fault) : Suite(BallScene()) {
        Set("LD_PRELOAD", LUMRA_DISK_FAULTS);
        // AddressSanitizer refuses to start when a preloaded library comes ahead of its own
        // runtime, unless this check is turned off.
        Set("ASAN_OPTIONS", Setting("ASAN_OPTIONS") + ":verify_asan_link_order=0");
        // The program is named beside the file because lum.tmp is written by more than one of
        // them. A full setting reads "lumraanm lum.tmp 2 kill".
        Set("LUMRA_FAULT", write.program + " " + write.file + " " + fault);
        // The added sphere is first saved as "copy", a file no fault is set on, so there is a good
        // save to compare with later.
        Edit().Type("h 3\r1\r2\r3\rz").Type("x").Answer("copy").Type(write.keysBefore);
        before = ReadFile(write.file);
        Type(write.lastKey);
        after = ReadFile(write.file);
    }

    bool Struck() const { return Terminal().find("fault struck") != std::string::npos; }

    // Each key is sent only if the screen calls for it. The error is looked for again at the end
    // because leaving a submenu can bring up another.
    void ReturnToMainMenu() {
        if (ShownError(*this) != 0) Type(" ");
        if (Entry(2) != "    Main Menu") Type("z");
        if (ShownError(*this) != 0) Type(" ");
    }

    std::string before;
    std::string after;
};

class Faults : public ::testing::TestWithParam<Write> {};

TEST_P(Faults, LeaveTheOldFileWholeAndTheEditorItsScene) {
    const Write& write = GetParam();
    for (const std::string how : {"fail", "kill"}) {
        int step = 0;
        // The number of steps is not known beforehand. Each round starts a fresh trial one step
        // further on, until a fault set beyond the last step does not strike; step then equals the
        // number of steps that were hit.
        for (;; ++step) {
            SCOPED_TRACE(how + " at step " + std::to_string(step));
            Trial trial(write, std::to_string(step) + " " + how);
            if (!trial.Struck()) {
                // An undisturbed write must change the file, or the equal contents in the other
                // rounds would prove nothing.
                EXPECT_NE(trial.after, trial.before);
                break;
            }
            EXPECT_EQ(trial.after, trial.before);
            if (how == "fail") {
                EXPECT_EQ(ShownError(trial), 61);
                // Only a program that lives on after the failure can remove its unfinished "+"
                // file, so a kill is not held to this.
                EXPECT_THAT(trial.NewFiles(), Not(Contains(EndsWith("+"))));
            }
            // When the editor itself was killed there is no menu left to return to. After the
            // death of another program it must still be running.
            if (!trial.Running() && write.program == "lumrascn" && how == "kill") continue;
            if (how == "kill") {
                EXPECT_THAT(trial.Terminal(), EndsWith("LumraSCN: " + write.program + " died of signal 9 (Killed)\n"));
            }
            trial.ReturnToMainMenu();
            EXPECT_EQ(trial.Entry(25), "File Name > copy");
            // Saving the scene from memory under a new name shows that the editor still holds the
            // added sphere.
            trial.Type("x").Answer("proof");
            EXPECT_EQ(ReadScene("proof").scene.startTable, ReadScene("copy").scene.startTable);
        }
        EXPECT_GE(step, 4);  // at least open, write, close and rename were reached
    }
}

// In the first row the four backspaces rub out "copy", the name left by the earlier save, so that
// Enter writes over ball.scn.
INSTANTIATE_TEST_SUITE_P(Writes, Faults,
                         ::testing::Values(Write{"lumrascn", "ball.scn", "x\b\b\b\bball", "\r"},
                                           Write{"lumralib", "lumrascn.lib", "j\ra", "\r"},
                                           Write{"lumralib", "lum.tmp", "j\r", "z"},
                                           Write{"lumraanm", "lum.tmp", "i 3\r15\r", "z"},
                                           Write{"lumracli", "lum.tmp", "v", "\x1b"},
                                           Write{"lumracli", "lum2.tmp", "vsafety off\r", "\x1b"},
                                           Write{"lumracli", "lumrascn.cfg", "vtitle off\r", "\x1b"},
                                           Write{"lumracom", "lumracom.cfg", "yi\b\r\r\r\r\r\r\r\r\r", "\r"},
                                           Write{"lumracom", "library.def", "ycd\b\r", "z"}));

TEST(Links, EveryFileThatIsWrittenTakesTheLinksPlace) {
    namespace fs = std::filesystem;
    const std::array names{"runanim.bat", "ball0.bat", "ball0.v",  "ball0.ppm",  "ball0.gif",
                           "copy.scn",    "lum.tmp",   "move.tmp", "printer.txt"};
    Suite suite{BallScene()};
    const fs::path precious = suite.outside() / "precious";
    std::ofstream(precious) << "precious";
    for (const char* name : names) fs::create_symlink(precious, name);
    // A hard link is itself a regular file, so the check on the names cannot cover it; only the
    // size of precious tells whether it was written through.
    fs::create_hard_link(precious, "ball1.v");

    suite.Edit().Type("k1\rx").Answer("copy").Type("yha").Answer("ball").Answer("8").Answer("6").Type("\r\r!tt");
    EXPECT_EQ(fs::file_size(precious), 8U);
    for (const char* name : names) EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(name))) << name;
    EXPECT_THAT(ReadFile("printer.txt"), StartsWith("-----"));
    // The manual is printed twice, and finding its first heading twice shows that the second
    // printing was added to the first.
    EXPECT_EQ(std::ranges::count(LinesOf("printer.txt"), "About LumraSCN......"), 2);
}

TEST(Saving, FailedSaveDoesNotCountAsSaved) {
    // Steps count from 0, so "2 fail" lets two steps through and fails the third.
    Trial trial({"lumrascn", "ball.scn", "k1\rx\b\b\b\bball", "\r"}, "2 fail");
    EXPECT_EQ(trial.Type(" ").InkAt({22, 65}), Colour::Grey);
}

}  // namespace
}  // namespace lumra::testing

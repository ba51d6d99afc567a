/*
 * Runs command lines and batch files through the interpreter and checks what the user is left
 * with: screen text, terminal output, new files and exit status. Batch files are written before
 * Interpret starts them. Settle or AwaitText then holds the test back until the output it depends
 * on is there.
 */
#include <sys/stat.h>

#include <fstream>

#include "support/testing.h"

namespace lumra::testing {
namespace {

TEST(Interpreter, UsersCommandGoesToTheShellAndItsOutputToScreenAndTerminal) {
    Suite suite;
    suite.Interpret("printf 'a\\033[1mb\\n' | tr a A; echo oops >&2").Settle();
    EXPECT_EQ(suite.Text(), "Ab\noops\n");
    EXPECT_THAT(suite.Terminal(), EndsWith("b\noops\n"));
}

TEST(Interpreter, BatchFilesCallEchoAndPause) {
    Suite suite;
    ReplaceFile("outer.bat", "echo off\r\nCALL Inner\r\npause\r\necho done\r\nexit\r\necho never\r\n");
    ReplaceFile("inner.bat", "echo inner  text\ncall lost.bat\n");
    suite.Interpret("OUTER").Settle();
    EXPECT_EQ(suite.Text(), "inner  text\nlost.bat: not found\nPress any key to continue . . .\n");
    suite.Type(" ");
    EXPECT_THAT(suite.Text(), EndsWith("\ndone\n"));
    EXPECT_EQ(suite.ExitStatus(), 0);
}

TEST(Interpreter, SuitesOwnLinesNeverSeeAShell) {
    Suite suite;
    // Were a shell to see these lines or the argument below, the substitutions, separators and
    // redirection would leave files a to e behind, so a listing with frame.bat alone proves that
    // none did.
    ReplaceFile("frame.bat", "lumra $(touch a)\nimg2gif ;touch b\ncall `touch c`.bat\necho hi >d\ncall /bin/ls\n");
    suite.Interpret("frame.bat &touch e").Settle();
    EXPECT_THAT(suite.NewFiles(), ElementsAre("frame.bat"));
    EXPECT_THAT(suite.Text(), HasSubstr("/bin/ls: not found"));
}

TEST(Interpreter, UsersOwnRayTracerOnThePathWins) {
    Suite suite;
    // Only $2 and $3 are echoed: -d is $1, and if the two blanks after it made an empty argument,
    // the 5 would slip to $3.
    std::ofstream(suite.outside() / "lumra") << "#!/bin/sh\necho own \"$2\" \"$3\"\n";
    chmod((suite.outside() / "lumra").c_str(), 0755);
    suite.Set("PATH", suite.outside().string() + ":/bin");
    EXPECT_EQ(suite.Interpret("LUMRA -d  5 ball0").Settle().Text(), "own 5 ball0\n");
}

TEST(Interpreter, KeysReachTheCommandAndUnreadOnesStayForTheNextProgram) {
    Suite suite;
    ReplaceFile("ask.bat", "echo off\nprintf 'name? '; read name; echo \"got $name\"\npause\necho end\n");
    // The backspace takes back the x, so read gets abc; the blank after Enter is left over and
    // answers the pause.
    suite.Interpret("ask").AwaitText("name?").TypeAhead("abx\bc\r ").Settle();
    EXPECT_THAT(suite.Text(), HasSubstr("got abc"));
    EXPECT_THAT(suite.Text(), EndsWith("end\n"));
}

TEST(Interpreter, UnreadKeysComeBackAsTypedNotAsTheTerminalEditedThem) {
    Suite suite;
    ReplaceFile("wait.bat",
                "echo off\nprintf ready; until [ -e go ]; do sleep 0.01; done\npause\npause\npause\necho end\n");
    // Three keys must answer three pauses. A terminal that edits the line turns z, backspace, y
    // into a lone y, which would leave two pauses waiting.
    suite.Interpret("wait").AwaitText("ready").TypeAhead("z\by").AwaitText("readyy");
    ReplaceFile("go", "");
    EXPECT_THAT(suite.Settle().Text(), EndsWith("end\n"));
}

TEST(Interpreter, SecondCtrlCKillsACommandThatIgnoresTheFirst) {
    Suite suite;
    suite.Interpret("trap '' INT; printf deaf; sleep 100").AwaitText("deaf").TypeAhead("\3\3").Settle();
    EXPECT_FALSE(suite.Running());
}

TEST(Interpreter, CtrlCStopsTheBatchFileButNotThePrompt) {
    Suite suite;
    ReplaceFile("long.bat", "echo off\nprintf 'working\\n'; exec sleep 100\necho never\n");
    suite.Interpret("command").Settle().Type("long").TypeAhead("\r").AwaitText("working").Press(kCtrlC);
    EXPECT_THAT(suite.Text(), Not(HasSubstr("never")));
    // The prompt must still edit its line after the interrupt: alivx, backspace, e gives alive.
    suite.Type("echo alivx\be\r");
    EXPECT_THAT(suite.Text(), HasSubstr("\nalive\n"));
    EXPECT_EQ(suite.Type("exit\r").ExitStatus(), 0);
}

TEST(Interpreter, BatchFileThatCallsItselfEnds) {
    Suite suite;
    ReplaceFile("loop.bat", "echo off\nloop\nloop\n");
    EXPECT_THAT(suite.Interpret("loop").Settle().Text(), HasSubstr("too deeply"));
}

}  // namespace
}  // namespace lumra::testing

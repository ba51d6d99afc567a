/*
 * Exercises the layer beneath the programs: drawing and text, mouse clicks, keys, files and child
 * processes. Drawing tests work on a Canvas and count or read back pixels. Click tests hand the
 * time to ClickMaker as an argument, so they run without waiting and a sequence of Press, Tick and
 * Release calls decides the result. File and program tests run in a scratch Folder, whose NewFiles
 * shows what was left behind.
 */
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <set>

#include "platform/clicks.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/programs.h"
#include "support/testing.h"

namespace lumra::testing {
namespace {

using std::chrono::milliseconds;
constexpr Colour kInk = Colour::Yellow;

TEST(Screen, LinesHoldBothEndsAndAreClippedAtAnySize) {
    struct Case {
        RealPoint from, to;
        int pixels;
        Point through;
    };
    // A line has one pixel for each step along its longer axis plus one: x from 10 to 20 gives 11.
    // Halves go to the even neighbour, so 2.5, 3.5 lands on 2, 4. Ends far off the screen, even
    // infinite ones, must leave just the visible part: from 100 to the bottom row 479 is 380
    // pixels.
    for (const Case& c : std::vector<Case>{{{10, 10}, {20, 15}, 11, {20, 15}},
                                           {{20, 40}, {15, 10}, 31, {15, 10}},
                                           {{2.5, 3.5}, {2.5, 3.5}, 1, {2, 4}},
                                           {{-1e30, 7}, {1e30, 7}, 640, {639, 7}},
                                           {{100, 100}, {1e30, 1e30}, 380, {479, 479}},
                                           {{5, 479}, {5, -HUGE_VAL}, 480, {5, 0}}}) {
        Canvas canvas;
        canvas.screen.RealLine(c.from, c.to, kInk);
        EXPECT_EQ(canvas.Count(kInk), c.pixels);
        EXPECT_EQ(canvas.PixelAt(c.through), kInk);
    }
}

TEST(Screen, DashesStartAtTheFirstPointAndLeaveTheGapsAlone) {
    Canvas canvas;
    canvas.screen.Fill(kWholeScreen, Colour::Grey);
    // The pattern is used from its highest bit, so 0xF0F0 starts with four pixels drawn and four
    // left out. The grey ground tells a gap left alone from one painted black.
    canvas.screen.Line({239, 25}, {239, 40}, kInk, 0xF0F0);
    std::string seen;
    for (int y = 25; y <= 40; ++y) seen += canvas.PixelAt({239, y}) == kInk ? '#' : '.';
    EXPECT_EQ(seen, "####....####....");
    EXPECT_EQ(canvas.Count(Colour::Black), 0);
}

TEST(Screen, RingOfCirclesIsExactlyTheSingleCircles) {
    Canvas atOnce;
    Canvas oneByOne;
    // Centre and radius push the rings over the left and bottom edges, so clipping is compared
    // too. Equality of all pixels also catches holes between neighbouring radii.
    atOnce.screen.Circles({30, 450}, 12, 60, kInk);
    for (int radius = 12; radius <= 60; ++radius) oneByOne.screen.Circle({30, 450}, radius, kInk);
    EXPECT_TRUE(atOnce.video->image.pixels == oneByOne.video->image.pixels);
    // Checks against fixed positions, since two equally wrong canvases would agree. On the centre
    // row the band runs from 30 + 12 = 42 to 30 + 60 = 90.
    for (const auto& [x, drawn] : {std::pair{41, false}, {42, true}, {90, true}, {91, false}}) {
        EXPECT_EQ(atOnce.PixelAt({x, 450}) == kInk, drawn) << x;
    }
}

TEST(Screen, HugeCircleShowsOnlyItsVisibleArc) {
    Canvas canvas;
    canvas.screen.Circle({320, 240}, 1e30, kInk);
    EXPECT_EQ(canvas.Count(kInk), 0);
    // The top of this circle touches row 100. Over half the screen width it drops only 320 * 320 /
    // 2e7, about 0.005 pixels, so it shows as one full row.
    canvas.screen.Circle({320, 1e7 + 100}, 1e7, kInk);
    EXPECT_EQ(canvas.Count(kInk), 640);
    EXPECT_EQ(canvas.PixelAt({0, 100}), kInk);
}

TEST(Screen, FloodFillGoesRoundCornersButNotThroughItsOwnColour) {
    Canvas canvas;
    canvas.screen.Outline({100, 100, 11, 11}, Colour::Grey);
    // The line stops one pixel above the bottom edge, and the fill has to pass through that gap to
    // reach the right side.
    canvas.screen.Line({300, 0}, {300, 478}, Colour::Grey);
    canvas.screen.Print({1, 60}, "text");
    canvas.screen.FloodFill({0, 0}, Colour::Grey);
    // Only the fill colour itself stops the fill, so the text is painted over as well. The 100
    // pixels inside the outline are all that remains.
    EXPECT_EQ(canvas.Count(Colour::Grey), 640 * 480 - 10 * 10);
}

TEST(Screen, PlacedTextStopsAtTheEdgeAndReadsBackUnlessPaintedOver) {
    Canvas canvas;
    // Columns count from 1 to 80, so a to e fill columns 76 to 80 and the rest is cut off, not
    // wrapped.
    canvas.screen.Print({2, 76}, "abcdefgh");
    // Pixel x = 608, y = 16 is the top left corner of column 77 in row 2. One touched pixel is
    // enough to make the b unreadable.
    canvas.screen.SetPixel({76 * 8, 16}, kInk);
    // A character printed in black reads back as a blank, which takes out the d.
    canvas.screen.Print({2, 79}, "x", Colour::Black);
    EXPECT_EQ(canvas.video->image.Text(), "\n" + std::string(75, ' ') + "a c e\n");
}

TEST(Screen, WrittenTextWrapsAndScrolls) {
    Canvas canvas;
    canvas.screen.SetMode(Mode::Text);
    // The text reaches row 2 with "first" and row 25 after 23 line ends. The 80 dashes fill that
    // row, so "last" wraps and scrolls the screen once, which pushes "gone" off the top.
    canvas.screen.Write("gone\nfirst" + std::string(23, '\n') + std::string(80, '-') + "last");
    const Image& image = canvas.video->image;
    EXPECT_EQ(image.RowText(1), "first");
    EXPECT_EQ(image.RowText(24), std::string(80, '-'));
    EXPECT_EQ(image.RowText(25), "last");
}

TEST(Screen, OnlyAChangeOfModeLosesThePicture) {
    Canvas canvas;
    canvas.screen.Print({5, 5}, "kept");
    // Entering the mode already in use keeps the picture but sends the cursor home.
    canvas.screen.Enter(Mode::Graphics);
    EXPECT_EQ(canvas.screen.CharacterAt({5, 5}), 'k');
    EXPECT_EQ(canvas.video->image.cursor, (TextCell{1, 1}));
    canvas.screen.Enter(Mode::Picture);
    canvas.screen.Fill(kWholeScreen, kInk);
    // The new mode has 320 by 200 pixels, and a fill of the whole screen is clipped to them.
    EXPECT_EQ(canvas.Count(kInk), 320 * 200);
    EXPECT_EQ(canvas.Count(Colour::White), 0);
}

TEST(Font, EveryPrintableCharacterHasItsOwnGlyph) {
    std::set<Glyph> glyphs;
    for (char c = ' '; c <= '~'; ++c) glyphs.insert(GlyphOf(c));
    // The characters from blank to tilde number 95; two equal glyphs would collapse in the set.
    EXPECT_EQ(glyphs.size(), 95U);
}

TEST(Clicks, ShortAndLongPressesAreEachOneClickWhereTheyWereMade) {
    const Event click{.left = true, .pointer = {5, 6}};
    ClickMaker clicks;
    clicks.Press(Button::Left, {5, 6}, 0, milliseconds(0));
    EXPECT_EQ(clicks.Release(Button::Left), click);
    EXPECT_EQ(clicks.NextTick(), std::nullopt);

    clicks.Press(Button::Left, {5, 6}, 0, milliseconds(1000));
    // A button still down after 60 ms becomes a click without waiting for its release, and it
    // counts where it was pressed, not where the pointer is now. The later release then adds
    // nothing.
    EXPECT_EQ(clicks.Tick({9, 9}, milliseconds(1060), true), click);
    EXPECT_EQ(clicks.Tick({9, 9}, milliseconds(1300), true), std::nullopt);
    EXPECT_EQ(clicks.Release(Button::Left), std::nullopt);
}

TEST(Clicks, HeldButtonRepeatsLikeAKeyButNeverPilesUp) {
    ClickMaker clicks;
    clicks.Press(Button::Left, {}, 0, milliseconds(0));
    std::vector<int> times;
    for (int time = 0; time <= 1300; time += 10) {
        const bool programWaits = time < 900 || time >= 1050;
        if (clicks.Tick({}, milliseconds(time), programWaits)) times.push_back(time);
    }
    // The first click comes after 60 ms, the first repeat at 500 and further ones 200 apart. The
    // repeat due at 900 meets a busy program; a single one is delivered at 1050, and the next is
    // counted from there.
    EXPECT_THAT(times, ElementsAre(60, 500, 700, 1050, 1250));
}

TEST(Clicks, TwoButtonsArriveTogetherAndTheLastOneHeldDoesNotRepeat) {
    ClickMaker clicks;
    clicks.Press(Button::Right, {}, 0, milliseconds(0));
    // At 40 ms a single button is still held back, which gives a second button the chance to join
    // it.
    EXPECT_EQ(clicks.Tick({}, milliseconds(40), true), std::nullopt);
    clicks.Press(Button::Left, {}, 0, milliseconds(50));
    EXPECT_EQ(clicks.Release(Button::Left), (Event{.left = true, .right = true}));
    EXPECT_EQ(clicks.Tick({}, milliseconds(2000), true), std::nullopt);
}

TEST(Clicks, ButtonThatJoinsAHeldOneIsBothHoweverLate) {
    for (const auto& [first, second] : {std::pair{Button::Left, Button::Right}, {Button::Right, Button::Left}}) {
        ClickMaker clicks;
        clicks.Press(first, {}, 1, milliseconds(0));
        EXPECT_FALSE(clicks.Tick({}, milliseconds(2000), true).value_or(Event{}).right);  // nothing is cancelled yet
        clicks.Press(second, {}, 2, milliseconds(2000));
        // The pair belongs to the dialogue of the first press, 1, though the second press came
        // under 2. The release of the second button must not report it again.
        EXPECT_EQ(clicks.Release(first), (Event{.left = true, .right = true, .dialogue = 1}));
        EXPECT_EQ(clicks.Release(second), std::nullopt);
    }
}

TEST(Clicks, DoubleClickAndRepeatsAreMeantForTheDialogueOfTheFirstPress) {
    struct Case {
        Button button;
        Point at;
        int time;
        DialogueNumber meantFor;
    };
    ClickMaker clicks;
    DialogueNumber shown = 0;
    // A quick press of the same button at nearly the same place keeps the dialogue of the first
    // one, so the second half of a double click cannot answer a dialogue that has just appeared.
    // The run ends here with the press at 1210, with a move of 16 pixels, and with a change of
    // button.
    for (const Case& c : std::vector<Case>{{Button::Left, {50, 50}, 0, 1},
                                           {Button::Left, {52, 49}, 490, 1},
                                           {Button::Left, {52, 49}, 700, 1},
                                           {Button::Left, {52, 49}, 1210, 4},
                                           {Button::Left, {52, 65}, 1300, 5},
                                           {Button::Right, {52, 65}, 1400, 6},
                                           {Button::Right, {52, 65}, 1500, 6}}) {
        clicks.Press(c.button, c.at, ++shown, milliseconds(c.time));
        EXPECT_EQ(clicks.Release(c.button).value().dialogue, c.meantFor) << c.time;
    }
    // The click and its repeat both go to the dialogue that was shown when the button went down.
    clicks.Press(Button::Left, {}, 9, milliseconds(3000));
    for (const int time : {3060, 3500}) EXPECT_EQ(clicks.Tick({}, milliseconds(time), true).value().dialogue, 9U);
}

TEST(Clicks, RunAtOnePlaceEndsOneSecondAfterItsFirstPress) {
    ClickMaker clicks;
    std::vector<DialogueNumber> meantFor;
    for (int press = 1; press <= 7; ++press) {
        clicks.Press(Button::Left, {}, press, milliseconds(450 * press));
        meantFor.push_back(clicks.Release(Button::Left).value().dialogue);
    }
    // Neighbouring presses are only 450 ms apart, so the gap alone would join all seven. Presses 2
    // and 3 come 450 and 900 ms after the first; press 4 comes after 1350 and starts a new run.
    EXPECT_THAT(meantFor, ElementsAre(1, 1, 1, 4, 4, 4, 7));
}

TEST(Input, KeysKeepTheirOrderAndAPollLeavesClicksAlone) {
    Folder folder;
    const auto console = std::make_unique<Console>();
    Input input(*console);
    console->events.Add({.left = true});
    // The poll finds a click at the head of the queue, reports no key and leaves the click for
    // Wait.
    EXPECT_EQ(input.PollKey(), kNoKey);
    EXPECT_TRUE(input.Wait().left);

    for (const Key key : {Key{'a'}, kF1, kF1}) console->events.Add({.key = key});
    EXPECT_EQ(input.PollKey(), 'a');
    EXPECT_EQ(input.WaitKey(), kF1);
    // The second F1 is already queued, so the replacement applies when a key is read, not when it
    // arrives.
    input.ReplaceF1('!');
    EXPECT_EQ(input.WaitKey(), '!');
}

TEST(Files, OnlyPlainNamesAreAccepted) {
    Folder folder;
    // Folder parts, wildcards, blanks and other signs are refused for reading and writing alike. A
    // plain name that does not exist gives a different error.
    for (const char* name : {"",   ".scn", "../x.scn", "/etc/passwd", "a\\b", "a b", "a\tb", "a*", "a?", "a\"",
                             "a<", "a>",   "a|",       "a:",          "a,",   "a;",  "a=",   "a+", "a[", "a]"}) {
        EXPECT_EQ(ErrorOf([&] { ReadFile(name); }), Error::BadFileName) << name;
        EXPECT_EQ(ErrorOf([&] { ReplaceFile(name, ""); }), Error::BadFileName) << name;
    }
    EXPECT_EQ(ErrorOf([] { ReadFile("none"); }), Error::FileNotFound);
    EXPECT_THAT(folder.NewFiles(), IsEmpty());
}

TEST(Files, NamesMatchInAnyCaseAndNewFilesAreLowerCase) {
    Folder folder;
    std::ofstream("Mixed.SCN") << "mixed";
    std::ofstream("twin") << "lower";
    // Needs a file system that tells the two spellings apart. An exact match goes before one that
    // differs in case.
    std::ofstream("TWIN") << "upper";
    EXPECT_EQ(ReadFile("MIXED.scn"), "mixed");
    EXPECT_EQ(ReadFile("TWIN"), "upper");
    // An existing file keeps its spelling and gets the new text; only a file that is created gets
    // a lower-case name.
    ReplaceFile("mixed.scn", "again");
    ReplaceFile("NEW.SCN", "");
    EXPECT_THAT(folder.NewFiles(), ElementsAre("Mixed.SCN", "TWIN", "new.scn", "twin"));
    EXPECT_THAT(ListFiles(".scn"), ElementsAre("Mixed.SCN", "demo.scn", "new.scn"));
}

TEST(Files, ReplacingKeepsPermissionsAndAFailureLeavesNoScratchFile) {
    Folder folder;
    ReplaceFile("private", "old");
    // The mode is narrowed between the two writes, so a replacement that made a fresh file with
    // default rights would be noticed.
    chmod("private", 0600);
    ReplaceFile("private", "new");
    EXPECT_EQ(std::filesystem::status("private").permissions(), std::filesystem::perms(0600));
    mkdir("folder", 0777);
    // A folder cannot be replaced by a file, which makes the write fail; the listing below would
    // show a scratch file left behind.
    EXPECT_EQ(ErrorOf([] { ReplaceFile("folder", "x"); }), Error::FileAccess);
    EXPECT_THAT(folder.NewFiles(), ElementsAre("folder", "private"));
}

TEST(Files, SystemErrorsBecomeTheSuitesNumbers) {
    for (const auto& [code, number] :
         {std::pair{ENOENT, 53}, {ENOSPC, 61}, {EDQUOT, 61}, {EROFS, 70}, {EACCES, 70}, {EIO, 72}}) {
        // Comparing plain integers pins the value of each error as well as the mapping. Several
        // system codes share one number.
        EXPECT_EQ(static_cast<int>(ErrorFromErrno(code)), number);
    }
}

TEST(Programs, InterpreterThatCannotStartIsErrorFiveButAFailingCommandIsNot) {
    Folder folder;
    folder.Set("COMSPEC", "/no/such/interpreter");
    EXPECT_EQ(ErrorOf([] { RunCommand("x"); }), Error::IllegalFunctionCall);
    folder.Set("COMSPEC", "/bin/sh");
    // The exit status 3 is not reported as an error. The proof file shows that the shell did run,
    // and ran in the current folder.
    EXPECT_EQ(ErrorOf([] { RunCommand("echo ran >proof; exit 3"); }), std::nullopt);
    EXPECT_EQ(ReadFile("proof"), "ran\n");
}

}  // namespace
}  // namespace lumra::testing

#include "support/testing.h"

namespace lumra::testing {
namespace {

Rgb ColourAt(const Suite& suite, Point point) {
    return suite.image().palette[static_cast<int>(suite.PixelAt(point))];
}

TEST(Journey, ThroughEveryProgramFromTheStartScreenToAMovingPicture) {
    Suite suite;
    EXPECT_EQ(suite.Start("lumrascn").image().mode, Mode::Picture);
    EXPECT_THAT(suite.Type(" ").Text(), HasSubstr("Press Any Key To Continue"));
    EXPECT_EQ(suite.Click({1, 1}).Entry(24), "Item Used > 0 %");

    // A blue sphere of dull metal, from the two lists, saved as a cell.
    suite.Type("ba\r48\r").Type("8  \r").Type("n           \r").Type("z").Type("xbead\r");
    suite.Type("j\r").Type("aA bead\r").Press(kF1);
    EXPECT_THAT(suite.Text(), HasSubstr("Help Menu"));
    suite.Type("zz");

    // The command line turns the scene's own sphere cyan and lifts it; the animation editor sends it to the left.
    suite.Type("v").Type("global color sphere\r       \r").Type("multi move\r0\r20\r0\r").Type("arrow off\rexit\r");
    suite.Type("e\r3-100\rz").Type("c\r3-100\rz").Type("l").Answer("y").Type("i 1\r1-30\rz").Type("k2\r");
    suite.Press(kF1).Type("c \x1bz");

    // The cell stands twice in the scene, and one of the two travels to the right.
    suite.Type("x").Answer("show").Type("j\r").Type("bbead\r0\r-20\r0\r").Type("bbead\r0\r0\r0\r");
    suite.Type("k").Answer("y").Type("j").Click({5, 8}).Type("30\r-20\r0\r").RightClick().Type("z").Type("x\r");

    suite.Type("y").Press(kF1).Type("z").Type("ca\r").Answer("80").Answer("60").Type("\r\r");
    ASSERT_EQ(suite.image().mode, Mode::Photo) << suite.Terminal();
    // At 100 away and 45 degrees, one unit is 7.7 pixels of the screen.
    const auto shows = [&](int x, int y) {
        const Rgb colour = ColourAt(suite, {320 + x * 77 / 10, 240 - y * 77 / 10});
        return colour.blue < 128 ? "nothing" : colour.green < 128 ? "blue" : "cyan";
    };
    EXPECT_THAT((std::vector<std::string>{shows(0, 20), shows(0, 0), shows(0, -20), shows(30, -20)}),
                ElementsAre("cyan", "blue", "blue", "nothing"));
    suite.Send({}).Send({});
    EXPECT_THAT((std::vector<std::string>{shows(-30, 20), shows(0, 0), shows(0, -20), shows(30, -20)}),
                ElementsAre("cyan", "blue", "nothing", "blue"));

    EXPECT_EQ(suite.Type(" z").PixelAt({30, 465}), Colour::Grey);  // the arrows are still off
    EXPECT_EQ(suite.Type("z").Answer("y").ExitStatus(), 0);
    EXPECT_THAT(suite.NewFiles(), ElementsAre("bead.scn", "runanim.bat", "show.scn",             //
                                              "show0.bat", "show0.gif", "show0.ppm", "show0.v",  //
                                              "show1.bat", "show1.gif", "show1.ppm", "show1.v",  //
                                              "show2.bat", "show2.gif", "show2.ppm", "show2.v"));
}

}  // namespace
}  // namespace lumra::testing

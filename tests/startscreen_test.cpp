/*
 * Feeds made-up picture files to the opening screen and checks the pixels, the palette, the length
 * of the closing pauses and the box for a file that is missing or too short. Pauses are compared
 * as differences, because the start has already added its own.
 */
#include "support/testing.h"

namespace lumra::testing {
namespace {

using std::chrono::microseconds;

// The length goes in low byte first, so 64000, which is FA00h, becomes 00h and FAh. It need not
// match the data.
std::string PictureFile(int claimedLength, const std::string& data) {
    return std::string{'\xFD', 0, 0, 0, 0, static_cast<char>(claimedLength), static_cast<char>(claimedLength >> 8)} +
           data;
}

TEST(StartScreen, FadesInHoldsThePictureAndEndsOnGrey) {
    Suite suite;
    // The explicit 6 keeps the zero bytes, at which the string would otherwise end. The 15h is 21,
    // and 21 * 255 / 63 = 85.
    ReplaceFile("v1.3", PictureFile(64000, std::string("\0\0\0\x3F\x15\xC0", 6) + std::string(63994, '\1')));
    EXPECT_EQ(suite.Start("lumrascr").image().mode, Mode::Picture);
    EXPECT_EQ(suite.image().palette[1], (Rgb{255, 85, 0}));  // of C0h only the low six bits count
    EXPECT_EQ(suite.PixelAt({100, 5}), Colour::Black);
    EXPECT_EQ(suite.PixelAt({319, 199}), static_cast<Colour>(1));

    const Duration held = suite.Paused();
    EXPECT_EQ(suite.Type(" ").ExitStatus(), 0);
    EXPECT_EQ(suite.Paused() - held, microseconds(25) * (161 * 300 + 480 * 30));
    EXPECT_EQ(suite.image().mode, Mode::Graphics);
    for (const auto& row : suite.image().pixels) ASSERT_THAT(row, ::testing::Each(Colour::Grey));
}

TEST(StartScreen, SecondKeyCutsTheClosingLinesShort) {
    Suite suite;
    const Duration held = suite.Start("lumrascr").Paused();
    // Both keys are queued before the first is read, so just one of the 161 waits of 300 remains.
    EXPECT_EQ(suite.TypeAhead("  ").Settle().Paused() - held, microseconds(25) * (300 + 480 * 30));
}

TEST(StartScreen, LoadsNoMoreThanTheHeaderTheFileAndTheScreenAllow) {
    for (const auto& [claimed, held, loaded] :
         {std::tuple{65535, 70000, 64000}, {64000, 3000, 3000}, {3000, 9000, 3000}}) {
        Suite suite;
        ReplaceFile("v1.3", PictureFile(claimed, std::string(held, '\7')));
        int seen = 6 * 320;  // the rows that hide the palette
        // The data bytes are all 7, which is grey, so 3000 loaded bytes leave 3000 - 1920 = 1080
        // grey pixels in sight.
        for (const auto& row : suite.Start("lumrascr").image().pixels) seen += std::ranges::count(row, Colour::Grey);
        EXPECT_EQ(seen, loaded);
    }
}

TEST(StartScreen, MissingFileShowsItsBoxAndTheEditorGoesOn) {
    for (const char* file : {"v1.3", "lumrascn.cfg"}) {
        Suite suite;
        DeleteFile(file);
        EXPECT_THAT(suite.Start("lumrascr").Row(14), HasSubstr("Loading Screen Missing"));
        EXPECT_EQ(suite.Type(" ").ExitStatus(), 1);
        EXPECT_EQ(suite.PixelAt({300, 200}), Colour::Black);
    }
    Suite suite;
    ReplaceFile("v1.3", "short");
    EXPECT_EQ(suite.Start("lumrascn").Type("  ").Entry(25), "File Name >");
}

}  // namespace
}  // namespace lumra::testing

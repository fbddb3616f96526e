// Text layout and measuring: line breaks, wrapping, spacing, the CJK fallback and bad input.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/render/FontService.h"

using namespace engine;

namespace {

// Checks how the font service splits text into lines and runs, and what width and height it
// reports. The tests share one service through fonts(), and a null font stands for its default
// face. Lines and LineText reduce a layout to plain strings for comparison, while Width measures a
// string at size 32 unless told otherwise. Most expected sizes come from the service's own
// measurements or line height, not from fixed pixel values.
class Fonts : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp also skips the test body, for the Wrapping cases too, since they
        // derive from this fixture.
        if (!fonts().HasFonts()) GTEST_SKIP() << "no font could be opened (is fonts-dejavu-core installed?)";
    }
    static FontService& fonts() { return FontService::Instance(); }

    static std::string LineText(const TextLine& line) {
        std::string s;
        // Joining the runs hides where the face changes; a test that cares about faces has to read
        // the runs itself.
        for (auto& r : line.runs) s += r.utf8;
        return s;
    }
    static std::vector<std::string> Lines(const TextLayout& l) {
        std::vector<std::string> out;
        for (auto& line : l.lines) out.push_back(LineText(line));
        return out;
    }
    static float Width(const std::string& s, float size = 32) { return fonts().Measure(s, nullptr, size).x; }
};

TEST_F(Fonts, FindsTheLatinAndChineseFaces) {
    FontFace latin = fonts().FindFamily("DejaVu Sans");
    ASSERT_TRUE(latin.IsValid());
    EXPECT_NE(latin.file.find("DejaVu"), std::string::npos) << latin.file;
    FontFace cjk = fonts().fallback();
    // A missing Chinese font fails this test, while the per-run test further down skips.
    ASSERT_TRUE(cjk.IsValid()) << "a font covering Chinese (fonts-wqy-zenhei) is expected";
    EXPECT_NE(cjk.file, latin.file);
}

TEST_F(Fonts, MeasureGrowsWithTextAndSize) {
    EXPECT_EQ(fonts().Measure("", nullptr, 32).x, 0);
    // Empty text has no height either, not the height of one blank line.
    EXPECT_EQ(fonts().Measure("", nullptr, 32).y, 0);
    float a = Width("tessel"), b = Width("tessel match");
    EXPECT_GT(a, 0);
    EXPECT_GT(b, a);
    // Doubling the size should double the width; the slack is a tenth of the smaller width, as
    // glyph widths need not scale exactly.
    EXPECT_NEAR(Width("tessel", 64), 2 * a, a * 0.1f);
    EXPECT_GT(fonts().Measure("x", nullptr, 32).y, 32 * 0.9f);
}

TEST_F(Fonts, LineBreaksAndSpacingSetTheHeight) {
    TextLayout one = fonts().Layout("A", nullptr, 32);
    TextLayout two = fonts().Layout("A\nB", nullptr, 32);
    TextLayout spaced = fonts().Layout("A\nB\nC", nullptr, 32, 0, 2);
    ASSERT_EQ(two.lines.size(), 2u);
    EXPECT_EQ(Lines(two), (std::vector<std::string>{"A", "B"}));
    EXPECT_FLOAT_EQ(one.height, one.lineHeight);
    EXPECT_FLOAT_EQ(two.height, 2 * two.lineHeight);
    // Spacing multiplies the step between lines, not the first line: three lines at spacing 2 take
    // 1 + 2 * 2 = 5 line heights, not 6.
    EXPECT_FLOAT_EQ(spaced.height, spaced.lineHeight * (1 + 2 * 2));
    // An empty line between two keeps its place.
    EXPECT_EQ(Lines(fonts().Layout("A\n\nB", nullptr, 32)), (std::vector<std::string>{"A", "", "B"}));
}

// One wrapping case. The box is given as a piece of text, not in pixels, so it follows the metrics
// of whichever font is found. The name becomes part of the test's name, so it must be unique and
// made of letters and digits.
struct WrapCase {
    const char* name;
    std::string text;
    std::string fitsOnALine;  // the box is just wide enough for this
    std::vector<std::string> lines;
};

class Wrapping : public Fonts, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(Wrapping, BreaksWhereTheBoxEnds) {
    const WrapCase& c = GetParam();
    // The half pixel absorbs rounding, so ExactFit stays on one line, and it is far too little to
    // let another glyph in.
    float box = Width(c.fitsOnALine) + 0.5f;
    TextLayout l = fonts().Layout(c.text, nullptr, 32, box);
    EXPECT_EQ(Lines(l), c.lines);
    for (auto& line : l.lines) EXPECT_LE(line.width, box) << LineText(line);
    EXPECT_LE(l.width, box);
}

// The space at a wrap is dropped, so the first case expects "one two" with no trailing space. A
// word wider than the box starts on a new line and is then cut between characters: "a bcdefgh"
// gives "a", "bcd", "efg", "h". New cases of this kind depend on relative glyph widths: "efg" must
// fit in the width of "bcd", and "efgh" must not.
INSTANTIATE_TEST_SUITE_P(
    Cases, Wrapping,
    ::testing::Values(WrapCase{"BetweenWords", "one two three four", "one two", {"one two", "three", "four"}},
                      WrapCase{"ExactFit", "one two", "one two", {"one two"}},
                      WrapCase{"LongWordBreaksWhereItMust", "abcdefgh", "abc", {"abc", "def", "gh"}},
                      WrapCase{"LongWordAfterAShortOne", "a bcdefgh", "bcd", {"a", "bcd", "efg", "h"}},
                      WrapCase{"ChineseBreaksBetweenCharacters",
                               "\xe4\xb8\xad\xe6\x96\x87\xe6\xb8\xb8\xe6\x88\x8f\xe5\xa5\xbd",
                               "\xe4\xb8\xad\xe6\x96\x87",
                               {"\xe4\xb8\xad\xe6\x96\x87", "\xe6\xb8\xb8\xe6\x88\x8f", "\xe5\xa5\xbd"}},
                      WrapCase{
                          "ExplicitBreakStillBreaks", "one\ntwo three", "two three", {"one", "two three"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Fonts, ChineseCharactersUseTheFallbackFacePerRun) {
    if (!fonts().fallback().IsValid()) GTEST_SKIP() << "no Chinese font installed";
    // "Level 中文 ok": Latin, then Chinese, then Latin again.
    TextLayout l = fonts().Layout("Level \xe4\xb8\xad\xe6\x96\x87 ok", nullptr, 32);
    ASSERT_EQ(l.lines.size(), 1u);
    std::vector<int> faces;
    std::vector<std::string> texts;
    for (auto& r : l.lines[0].runs) {
        faces.push_back(r.face);
        texts.push_back(r.utf8);
    }
    // Face 0 is the default and 1 the fallback. This has to be an ASSERT, because the checks below
    // index the second run.
    ASSERT_EQ(faces, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(texts[1], "\xe4\xb8\xad\xe6\x96\x87 ");  // the space rides with the run it follows
    EXPECT_GT(l.lines[0].runs[1].width, 32);           // two full-width glyphs, not empty boxes
}

TEST_F(Fonts, MalformedUtf8IsReplacedNotTrusted) {
    // In order: bytes that never occur in UTF-8, a sequence cut short, an overlong form, a
    // surrogate and an embedded zero. The first literal is split because "a" and "b" would
    // otherwise be read as more hex digits of the escape. The last one needs its length, or the
    // string would end at the zero.
    const std::string bad[] = {
        "\xff\xfe"
        "ab",
        "a\xe4\xb8", "\xc0\xaf", "\xed\xa0\x80x", std::string("a\0b", 3)};
    for (const std::string& text : bad) {
        TextLayout l = fonts().Layout(text, nullptr, 24, 50);
        // With no lines the loops below would check nothing and still pass.
        ASSERT_FALSE(l.lines.empty());
        for (auto& line : l.lines)
            for (auto& run : line.runs)
                for (size_t i = 0; i < run.utf8.size(); ++i) {
                    // Plain char may be signed, and 0xff would then compare as -1.
                    auto b = static_cast<unsigned char>(run.utf8[i]);
                    EXPECT_TRUE(b != 0xff && b != 0xfe && b != 0xc0) << "raw bad byte passed through";
                }
    }
    // A replacement character stands where the bad byte was.
    EXPECT_NE(LineText(fonts()
                           .Layout("\xff"
                                   "a",
                                   nullptr, 24)
                           .lines[0])
                  .find("\xef\xbf\xbd"),
              std::string::npos);
}

TEST_F(Fonts, FontAssetsByFileBytesOrMissingFile) {
    FontFace latin = fonts().FindFamily("DejaVu Sans");
    std::ifstream in(latin.file, std::ios::binary);
    ASSERT_TRUE(in.good());
    Font fromBytes;
    fromBytes.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The comparison holds only if both measure the same face; a Font made from bytes carries no
    // face index here.
    if (latin.index != 0) GTEST_SKIP() << "the default face is not the first in its file";
    EXPECT_EQ(fonts().Measure("tessel match", &fromBytes, 32).x, Width("tessel match"));

    Font fromFile;
    fromFile.file = latin.file;
    EXPECT_EQ(fonts().Measure("tessel match", &fromFile, 32).x, Width("tessel match"));

    // The capture has to exist before Measure runs, since that call logs the warning.
    LogCapture log;
    Font missing;
    missing.file = "/nonexistent/font.ttf";
    // A font that can't be opened is measured with the default face, so the width is unchanged.
    EXPECT_EQ(fonts().Measure("tessel match", &missing, 32).x, Width("tessel match"));
    EXPECT_TRUE(log.Contains("/nonexistent/font.ttf", LogLevel::Warning));
}

TEST_F(Fonts, NonsenseSizesGiveNothing) {
    // NaN needs its own case, because a test such as size <= 0 is false for it.
    for (float size : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
        Vector2 m = fonts().Measure("abc", nullptr, size);
        EXPECT_EQ(m.x, 0);
        EXPECT_EQ(m.y, 0);
    }
}

}  // namespace

// The word filter on code points: spread-out words within the allowed gap, the one chain tried from the
// first letter, masks of one or more characters, several finds, case, trimming, check-only, the list as
// loaded from its resource, and the bad calls (no list, an empty mask, a mask holding a letter of a word).

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/modules/WordFilterModule.h"
#include "tests/client/ClientFixture.h"

namespace clienttest {
namespace {

using GameClient::WordFilterModule;

// Most tests use the module as a plain object: this helper fills the word list directly, Filter
// gets a text with a gap, two flags and a mask, and both its return value and the text written to
// result are checked. The list is optional, so an absent list can be told apart from an empty one.
// The last two tests boot a whole client instead, to see the list arrive from its resource or stay
// absent.
WordFilterModule WithWords(std::vector<std::string> words) {
    WordFilterModule filter;
    filter.filterWords = std::move(words);
    return filter;
}

// A find is masked from its first to its last letter, gaps included: "b..a..d" spans seven
// characters and gives seven stars. Lengths are in code points, so a multi-byte letter gets one
// mask, and a mask of two characters doubles the length.
TEST(WordFilter, MasksListedWordsSpreadOutWithinTheGap) {
    struct Row {
        const char* what;
        std::vector<std::string> words;
        const char* content;
        // The most characters allowed between two neighbouring letters of a word. With 0, "a b ab"
        // has no find: the chain starts at the first a, breaks at the blank and is not tried again
        // from the second.
        int deep;
        std::string replace;
        bool found;
        const char* result;
    } rows[] = {
        {"one character between the letters", {"bad"}, "b.a.d", 1, "*", true, "*****"},
        {"two characters exceed the gap of 1", {"bad"}, "b..a..d", 1, "*", false, "b..a..d"},
        {"two characters within a gap of 2", {"bad"}, "xb..a..dx", 2, "*", true, "x*******x"},
        {"the chain from the first a breaks at the far b", {"ab"}, "a..ab", 1, "*", false, "a..ab"},
        {"a word in capitals masks small letters", {"BAD"}, "so bad!", 1, "*", true, "so ***!"},
        {"small letters mask capitals beyond ASCII", {"ärger"}, "ÄRGER", 0, "#", true, "#####"},
        {"two occurrences, each by its own pass", {"bad"}, "bad and bad", 1, "*", true, "*** and ***"},
        {"Chinese, by code point", {"坏蛋"}, "你是坏-蛋吗", 1, "*", true, "你是***吗"},
        {"a mask of two characters per character", {"bad"}, "a bad day", 1, "<>", true, "a <><><> day"},
        {"a multi-byte mask", {"ab"}, "xaby", 0, "○", true, "x○○y"},
        {"an entry holding the mask matches its letters alone", {"b*d"}, "a bd", 0, "*", true, "a **"},
        {"empty entries are skipped", {"", "bad", ""}, "bad", 1, "*", true, "***"},
        {"an entry of masks only is skipped", {"**"}, "a ** b", 1, "*", false, "a ** b"},
        {"several words", {"foo", "bar"}, "a bar, a foo", 0, "*", true, "a ***, a ***"},
        {"a gap of 0 needs the letters side by side", {"ab"}, "a b ab", 0, "*", false, "a b ab"},
        {"the word longer than the text", {"abcdef"}, "abc", 1, "*", false, "abc"},
        {"a mask holding a letter of the word: the next find is not hidden by it",
         {"ab"},
         "ab ab",
         1,
         "A",
         true,
         "AA AA"},
        {"a mask that spells the word again cannot loop", {"ab"}, "xab", 0, "ba", true, "xbaba"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        WordFilterModule filter = WithWords(r.words);
        std::string result;
        // The two flags are check-only and trim, in that order, both off here.
        EXPECT_EQ(filter.Filter(r.content, result, r.deep, false, false, r.replace), r.found);
        EXPECT_EQ(result, r.result);
    }
}

// The return value tells whether a word was found, even when nothing is masked, and result
// receives the text in each case. Trimming also takes the ideographic space U+3000, not just ASCII
// blanks and line ends.
TEST(WordFilter, CheckOnlyAndTrimLeaveTheTextAsTheyFoundIt) {
    WordFilterModule filter = WithWords({"bad"});
    std::string result;
    EXPECT_TRUE(filter.Filter("  a b.a.d one \t", result, 1, true, false));
    EXPECT_EQ(result, "  a b.a.d one \t") << "check-only changes nothing";
    EXPECT_TRUE(filter.Filter("\u3000 a bad one \n", result, 1, true, true));
    EXPECT_EQ(result, "a bad one") << "check-only still trims";
    EXPECT_TRUE(filter.Filter("  bad  ", result, 1, false, true));
    EXPECT_EQ(result, "***");
    EXPECT_FALSE(filter.Filter("  fine  ", result, 1, false, false));
    EXPECT_EQ(result, "  fine  ");
}

// A mask holding letters of a later word is not masked again: the text cannot grow mask by mask.
TEST(WordFilter, ALaterWordIsNotFoundInsideAMask) {
    WordFilterModule filter = WithWords({"bad", "x"});
    std::string result;
    EXPECT_TRUE(filter.Filter("a bad day", result, 1, false, false, "xx"));
    EXPECT_EQ(result, "a xxxxxx day") << "the first word's mask is no text for the second";
    // The word "bad" becomes six x and the real x becomes two. If masks were searched as text,
    // those six would turn into twelve.
    EXPECT_TRUE(filter.Filter("a bad x", result, 1, false, false, "xx"));
    EXPECT_EQ(result, "a xxxxxx xx");
}

// An absent list is an ordinary miss and the text is still trimmed, while an empty mask counts as
// a wrong call: it logs one error and leaves the word in place.
TEST(WordFilter, WithoutAListOrWithAnEmptyMaskNothingIsFound) {
    WordFilterModule none;
    std::string result;
    EXPECT_FALSE(none.Filter(" bad ", result, 1, false, true));
    EXPECT_EQ(result, "bad") << "trimmed, unchanged";

    // Created only for the second half, which reads the error count from its log.
    engine::testing::Harness h;
    WordFilterModule filter = WithWords({"bad"});
    EXPECT_FALSE(filter.Filter("bad", result, 1, false, false, ""));
    EXPECT_EQ(result, "bad");
    EXPECT_EQ(h.log().ErrorCount(), 1) << h.log().Dump();
}

// Only the pair \r\n separates entries; a lone \r or \n stays inside its entry, as in "a\rb".
// Empty pieces are kept, so a closing \r\n adds an empty last entry and an empty text gives one
// empty entry. Filter skips such entries.
TEST(WordFilter, TheListSplitsAtEveryCarriageReturnAndLineFeed) {
    struct Row {
        const char* text;
        std::vector<std::string> entries;
    } rows[] = {
        {"a\r\nb\r\n", {"a", "b", ""}},
        {"a\nb\nc", {"a\nb\nc"}},
        {"\r\n\r\nx", {"", "", "x"}},
        {"a\rb\r\n\nc", {"a\rb", "\nc"}},
        {"", {""}},
    };
    for (const Row& r : rows) EXPECT_EQ(WordFilterModule::SplitList(r.text), r.entries) << r.text;
}

class WordFilterModuleTest : public ClientTest {};

TEST_F(WordFilterModuleTest, ReadyLoadsTheListFromItsResource) {
    // Written before Boot, so that the file is there when the module loads. Binary mode keeps \r\n
    // as it stands on platforms that translate line ends.
    std::ofstream(keys.dir() / "WordFilter.txt", std::ios::binary) << "villain\r\nrogue\r\n";
    GameClient::Client* client = Boot();
    ASSERT_TRUE(GameClient::Client::IsInited());
    // The list can arrive some frames after Boot. The wait may also run out, so the assertion
    // below checks the list again before it is used.
    h.RunUntil([&] { return client->WordFilter().filterWords.has_value(); }, 1);
    ASSERT_TRUE(client->WordFilter().filterWords);
    std::string result;
    // The defaults apply here: "Rogue" matches the entry "rogue" despite its capital and becomes
    // five stars.
    EXPECT_TRUE(client->WordFilter().Filter("a Rogue here", result));
    EXPECT_EQ(result, "a ***** here");
}

// No file is written here. After half a second the list must still be absent, not empty, and
// Filter must report no find.
TEST_F(WordFilterModuleTest, AMissingListStaysAbsent) {
    GameClient::Client* client = Boot();
    h.RunFor(0.5);
    EXPECT_FALSE(client->WordFilter().filterWords);
    std::string result;
    EXPECT_FALSE(client->WordFilter().Filter("rogue", result));
}

}  // namespace
}  // namespace clienttest

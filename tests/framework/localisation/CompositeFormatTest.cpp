// Composite formatting of the string tables: placeholders, alignment, number formats, escaped braces, and
// malformed texts reported instead of thrown.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "framework/localisation/CompositeFormat.h"

using Tessel::Localization::CompositeFormat;
using Tessel::Localization::FormatArg;
using Tessel::Localization::FormatArgs;

namespace {

// Runs tables of format strings through CompositeFormat::Format and CompositeFormat::Check and
// looks at the returned result, which carries a success flag, the text and an error message. Two
// tests share Case but read its last field differently: for good formats it is the whole output,
// for malformed ones a fragment of the error. The third test uses Check, which needs no arguments
// and reports the highest placeholder index.
struct Case {
    const char* format;
    FormatArgs args;
    const char* expected;
};

TEST(CompositeFormatTest, FormatsPlaceholdersLikeTheTablesExpect) {
    // Doubled braces pair from the left, so {{{0}}} is a literal brace, the placeholder and a
    // closing literal. Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. 1.005 still
    // gives 1.00, because the nearest double lies just below it. The width of negative hex follows
    // the argument type, eight digits for an int and sixteen for an int64_t, and D3 counts digits
    // without the sign, so -7 gives -007.
    const Case cases[] = {
        {"You got {0} coins!", {10}, "You got 10 coins!"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0}{0}", {7}, "77"},
        {"no placeholder", {1}, "no placeholder"},
        {"{{0}} is literal", {1}, "{0} is literal"},
        {"{{{0}}}", {5}, "{5}"},
        {"[{0,5}]", {42}, "[   42]"},
        {"[{0,-5}]", {42}, "[42   ]"},
        {"[{0,2}]", {12345}, "[12345]"},
        {"[{0,4}]", {"\xE6\x98\x9F"}, "[   \xE6\x98\x9F]"},  // one character, not three bytes
        {"[{0 , -3 }]", {"a"}, "[a  ]"},
        {"{0:D2}:{1:D2}", {7, 5}, "07:05"},
        {"{0:D3}", {-7}, "-007"},
        {"{0:X}", {255}, "FF"},
        {"{0:x4}", {255}, "00ff"},
        {"{0:X}", {-1}, "FFFFFFFF"},
        {"{0:X}", {int64_t{-1}}, "FFFFFFFFFFFFFFFF"},
        {"{0:F}", {2.5}, "2.50"},
        {"{0:F1}", {3}, "3.0"},
        {"{0:F0}", {2.5}, "3"},
        {"{0:F0}", {-2.5}, "-3"},
        {"{0:F2}", {0.125}, "0.13"},
        {"{0:F2}", {1.005}, "1.00"},
        {"{0:F1}", {9.96}, "10.0"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N2}", {-1234.5}, "-1,234.50"},
        {"{0:00}", {5}, "05"},
        {"{0:0.0#}", {1.256}, "1.26"},
        {"{0:0.0#}", {1.5}, "1.5"},
        {"{0:#,##0}", {9876543}, "9,876,543"},
        {"{0:0.00}", {-0.001}, "0.00"},
        {"{0}", {2.5f}, "2.5"},
        {"{0}", {0.1}, "0.1"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {1e15}, "1E+15"},
        {"{0}", {1e14}, "100000000000000"},
        {"{0}", {0.00001}, "1E-05"},
        {"{0}", {0.0001}, "0.0001"},
        {"{0}", {std::numeric_limits<double>::infinity()}, "\xE2\x88\x9E"},
        {"{0:G3}", {1234.5}, "1.23E+03"},
        {"{0}", {true}, "True"},
        {"{0:D2}", {"text"}, "text"},  // texts ignore the format part
        {"{0}", {FormatArg()}, ""},
        {"{0}", {uint64_t{18446744073709551615ull}}, "18446744073709551615"},
        {"{0}|{1}|{2}", {engine::Value(3), engine::Value("x"), engine::Value(false)}, "3|x|False"},
        {"{0}", {engine::Value(engine::Vector3(1, 2.5f, 0))}, "(1.00, 2.50, 0.00)"},
    };
    for (const Case& c : cases) {
        auto r = CompositeFormat::Format(c.format, c.args);
        // A failed check does not end the loop, so the message has to name the format for the row
        // to be found.
        EXPECT_TRUE(r.ok) << c.format << ": " << r.error;
        EXPECT_EQ(r.text, c.expected) << c.format;
    }
}

TEST(CompositeFormatTest, MalformedTextsAreReportedNotThrown) {
    // The expected column holds only a piece of the error text, so the rest of the message may be
    // reworded freely.
    const Case cases[] = {
        {"{0} and {1}", {"only one"}, "has no argument"},
        {"{0}", {}, "has no argument"},
        {"open {0", {1}, "not closed"},
        {"lone {", {1}, "without an index"},
        {"lone } brace", {1}, "unmatched '}'"},
        {"{x}", {1}, "without an index"},
        {"{-1}", {1}, "without an index"},
        {"{0,}", {1}, "alignment without a number"},
        {"{0:D2}", {2.5}, "needs a whole number"},
        {"{0:X}", {1.5f}, "needs a whole number"},
        {"{0:Q}", {1}, "unknown number format"},
        {"{0:0.0.0}", {1}, "unsupported number format"},
        {"{0:D123}", {1}, "bad precision"},
        {"{0:{1}}", {1, 2}, "'{' inside a placeholder"},
        {"{99999999}", {1}, "index too large"},
        {"{0,999999999}", {1}, "alignment too large"},
    };
    for (const Case& c : cases) {
        auto r = CompositeFormat::Format(c.format, c.args);
        EXPECT_FALSE(r.ok) << c.format << " gave " << r.text;
        // find returns npos when the fragment is absent; the full error is then printed beside the
        // format.
        EXPECT_NE(r.error.find(c.expected), std::string::npos) << c.format << ": " << r.error;
    }
}

TEST(CompositeFormatTest, CheckFindsTheHighestIndexWithoutArguments) {
    struct CheckCase {
        const char* format;
        bool ok;
        int highest;
    };
    // The highest index counts, not the number of placeholders: "{2} {0,3:D2}" gives 2. Escaped
    // braces are plain text and leave -1. A format that fails also gives -1, even when a valid
    // index came first, as in {0:Z}.
    const CheckCase cases[] = {
        {"plain text$$$with a break", true, -1},
        {"{0}", true, 0},
        {"{2} {0,3:D2}", true, 2},
        {"{{0}}", true, -1},
        {"{0:0.0}", true, 0},
        {"{0:Z}", false, -1},
        {"oops }", false, -1},
        {"{0", false, -1},
    };
    for (const CheckCase& c : cases) {
        // No row expects 123, so the comparison also proves that Check writes the result on
        // failure and for text without placeholders.
        int highest = 123;
        auto r = CompositeFormat::Check(c.format, &highest);
        EXPECT_EQ(r.ok, c.ok) << c.format << ": " << r.error;
        EXPECT_EQ(highest, c.highest) << c.format;
    }
}

}  // namespace

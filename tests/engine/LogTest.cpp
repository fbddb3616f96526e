// Texts read from files and put in messages: control bytes are written out, everything else stays.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

using engine::Log;

namespace {

TEST(LogPrintable, WritesOutControlBytesOnly) {
    struct Case {
        std::string text, want;
    };
    const Case cases[] = {
        {"Level_50.levels.json", "Level_50.levels.json"},
        {"a\nb\rc\td", "a\\x0ab\\x0dc\\x09d"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"del\x7f", "del\\x7f"},
        {"\xe4\xb8\xad\xe6\x96\x87 \\x41",
         "\xe4\xb8\xad\xe6\x96\x87 \\x41"},  // UTF-8 and backslashes as they are
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Log::Printable(c.text), c.want);
}

}  // namespace

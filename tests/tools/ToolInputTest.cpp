// The content tools given what they cannot read, as a slip of the shell would give it: a folder, an endless
// device, a FIFO with no writer. Each says "cannot be read" and stops with its status for that, at once;
// names with control bytes come back written out.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "tests/app/BinaryRun.h"

namespace {

namespace fs = std::filesystem;

using apptest::Outcome;
using apptest::Quote;

class ToolInput : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("tessel-tool-input-" + std::to_string(rd()));
        fs::create_directories(dir / "folder");
        std::ofstream(dir / "folder" / "a.txt") << "a";
        ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    /// Runs `tool args` in the scratch folder, its output kept; a run still going after 20 s is stopped
    /// (status 124), so a tool that hangs fails here instead of holding the suite.
    Outcome Tool(const std::string& tool, const std::string& args) {
        return apptest::RunShell("cd " + Quote(dir.string()) + " && timeout 20 " + Quote(tool) + " " + args,
                                 dir);
    }
    fs::path dir;
};

TEST_F(ToolInput, WhatIsNotARegularFileCannotBeRead) {
    struct Case {
        const char* tool;
        std::string args;
        int status;  // the checker's status for an unreadable file is 2, the others' 1
    };
    const Case cases[] = {
        {TESSEL_LEVEL_CHECK, "folder", 2},
        {TESSEL_LEVEL_CHECK, "/dev/zero", 2},
        {TESSEL_LEVEL_CHECK, "pipe.json", 2},
        {TESSEL_LEVEL_CHECK, "--bot 1 /dev/zero", 2},
        {TESSEL_BUNDLE_TOOL, "list folder", 1},
        {TESSEL_BUNDLE_TOOL, "list /dev/zero", 1},
        {TESSEL_BUNDLE_TOOL, "list pipe.json", 1},
        {TESSEL_BUNDLE_TOOL, "pack out.bundle pipe.json", 1},
        {TESSEL_BUNDLE_TOOL, "pack out.bundle -C /dev zero", 1},
        {TESSEL_PATCH_TOOL, "--out patches Texts/notice /dev/zero", 1},
        {TESSEL_PATCH_TOOL, "--out patches Levels/Level_50 pipe.json", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fs::path(c.tool).filename().string() + " " + c.args);
        Outcome r = Tool(c.tool, c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find("cannot be read"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err;
    }
    EXPECT_FALSE(fs::exists(dir / "out.bundle")) << "nothing is written from what could not be read";
    EXPECT_FALSE(fs::exists(dir / "patches"));
}

TEST_F(ToolInput, ControlBytesInNamesAreWrittenOut) {
    const std::string odd = "odd\x1b[2J\x07";  // would clear the screen and ring
    std::ofstream(dir / (odd + ".json")) << "{}";
    struct Case {
        const char* tool;
        std::string args;
    };
    const Case cases[] = {
        {TESSEL_LEVEL_CHECK, Quote(odd + ".json")},
        {TESSEL_LEVEL_CHECK, Quote(odd + ".levels.json")},  // missing
        {TESSEL_BUNDLE_TOOL, "list " + Quote(odd)},
        {TESSEL_BUNDLE_TOOL, "pack out.bundle " + Quote(odd)},
        {TESSEL_PATCH_TOOL, "--out patches " + Quote("Texts/" + odd) + " " + Quote(odd + ".json")},
        {TESSEL_PATCH_TOOL, "--out patches Texts/notice " + Quote(odd + ".txt")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fs::path(c.tool).filename().string());
        Outcome r = Tool(c.tool, c.args);
        std::string said = r.out + r.err;
        EXPECT_NE(r.status, 0);
        EXPECT_NE(said.find("odd\\x1b[2J\\x07"), std::string::npos) << said;
        EXPECT_EQ(said.find('\x1b'), std::string::npos) << said;
        EXPECT_EQ(said.find('\x07'), std::string::npos) << said;
    }
}

}  // namespace

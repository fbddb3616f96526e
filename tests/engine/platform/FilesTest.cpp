// Files: atomic rewrites, reads, listing, deletes and directories.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/platform/Files.h"
#include "engine/testing/Harness.h"

using engine::Files;
namespace fs = std::filesystem;

namespace {

// Runs the Files calls on real files in the harness's own data directory and compares return
// values with what is then on disk. Failures are expected as a false or empty result, in some
// calls with an error text, and not as exceptions. Several tests list the whole directory
// afterwards, so a stray temporary file fails them even though no check names it. Paths are built
// with Files::Combine, so a fault there shows up in the other tests too.
class FilesTest : public ::testing::Test {
protected:
    std::string P(const std::string& name) const { return Files::Combine(harness.dataDir().string(), name); }
    // Keeps the order that List gives.
    std::vector<std::string> Names(const std::string& dir) const {
        std::vector<std::string> out;
        for (auto& e : Files::List(dir)) out.push_back(e.name);
        return out;
    }
    engine::testing::Harness harness;
};

TEST_F(FilesTest, CombineUsesOneSeparator) {
    struct Case {
        const char* dir;
        const char* name;
        const char* want;
    };
    // An empty side adds no separator: "" and "b" give "b", and "a" and "" give "a".
    const Case cases[] = {
        {"a", "b", "a/b"}, {"a/", "b", "a/b"}, {"a", "/b", "a/b"}, {"a/", "/b", "a/b"}, {"", "b", "b"}, {"a", "", "a"},
    };
    for (const Case& c : cases) EXPECT_EQ(Files::Combine(c.dir, c.name), c.want) << c.dir << " + " << c.name;
}

TEST_F(FilesTest, AtomicWriteReplacesWholeContentAndLeavesNoTemporary) {
    std::string path = P("state.json");
    // The sizes go from 5 bytes up to 300000 and down to none, so leftovers of a longer content
    // would show. The explicit length 8 keeps the nul byte, where a plain literal would end after
    // "bin".
    const std::string contents[] = {"first", std::string(300000, 'q'), "", std::string("bin\0ary\xff", 8)};
    for (const std::string& content : contents) {
        ASSERT_TRUE(Files::WriteFileAtomic(path, content));
        EXPECT_EQ(Files::ReadAllText(path), content);
        EXPECT_EQ(Names(harness.dataDir().string()), std::vector<std::string>{"state.json"});
    }
    std::vector<uint8_t> bytes = {0, 1, 2, 250};
    ASSERT_TRUE(Files::WriteFileAtomic(path, bytes));
    EXPECT_EQ(Files::ReadAllBytes(path), bytes);
}

TEST_F(FilesTest, AFailedAtomicWriteLeavesWhatWasThereAndNoTemporary) {
    // A directory where the file should go makes the final rename fail after the temporary was written.
    std::string blocked = P("blocked");
    // The inner folder serves as the old content: finding it again below shows that the failed
    // write removed nothing.
    fs::create_directories(fs::path(blocked) / "inside");
    engine::FileResult r = Files::WriteFileAtomic(blocked, "new");
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("blocked"), std::string::npos) << r.error;
    EXPECT_TRUE(fs::is_directory(fs::path(blocked) / "inside"));
    // A missing directory fails before anything is written.
    EXPECT_FALSE(Files::WriteFileAtomic(P("missing/file"), "x"));
    // A path ending in a slash names no file to write.
    EXPECT_FALSE(Files::WriteFileAtomic(harness.dataDir().string() + "/", "x"));
    EXPECT_EQ(Names(harness.dataDir().string()), std::vector<std::string>{"blocked"});
}

TEST_F(FilesTest, PlainWriteReadAndMissingFiles) {
    std::string path = P("plain.bin");
    ASSERT_TRUE(Files::WriteAllBytes(path, std::string(10, 'a')));
    // Two bytes over ten: without truncation the read would give "bb" followed by eight "a".
    ASSERT_TRUE(Files::WriteAllBytes(path, "bb"));
    EXPECT_EQ(Files::ReadAllText(path), "bb") << "a write truncates";
    // A missing file gives an empty optional, which callers can tell from an empty file, read as
    // "".
    EXPECT_FALSE(Files::ReadAllText(P("nope")).has_value());
    EXPECT_FALSE(Files::ReadAllBytes(harness.dataDir().string()).has_value()) << "a directory is not a file";
    EXPECT_FALSE(Files::WriteAllBytes(P("no/such/dir"), "x"));
    EXPECT_TRUE(Files::Exists(path));
    EXPECT_TRUE(Files::IsFile(path));
    EXPECT_FALSE(Files::IsDirectory(path));
}

TEST_F(FilesTest, InputFilesAreRegularAndWithinTheLimit) {
    ASSERT_TRUE(Files::WriteAllBytes(P("ten.txt"), std::string(10, 't')));
    ASSERT_EQ(::mkfifo(P("fifo").c_str(), 0600), 0);  // no writer: a blocking open would wait for ever
    struct Case {
        std::string path;
        uint64_t limit;
        const char* why;  // empty: read whole
    };
    // The limit is inclusive: a file of 10 bytes passes with limit 10 and fails with 9. The kind
    // of file matters as much as the size, since /dev/zero would deliver bytes without end and the
    // fifo would block.
    const Case cases[] = {
        {P("ten.txt"), 10, ""},
        {P("ten.txt"), Files::kMaxInputFileBytes, ""},
        {P("ten.txt"), 9, "larger than 9 bytes"},
        {harness.dataDir().string(), Files::kMaxInputFileBytes, "not a regular file"},
        {P("fifo"), Files::kMaxInputFileBytes, "not a regular file"},
        {"/dev/zero", Files::kMaxInputFileBytes, "not a regular file"},
        {P("missing"), Files::kMaxInputFileBytes, "does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " within " + std::to_string(c.limit));
        std::string checked = Files::CheckInputFile(c.path, c.limit), error;
        auto read = Files::ReadInputFile(c.path, &error, c.limit);
        if (std::string(c.why).empty()) {
            EXPECT_EQ(checked, "");
            EXPECT_EQ(read, std::string(10, 't'));
        } else {
            EXPECT_NE(checked.find(c.why), std::string::npos) << checked;
            EXPECT_FALSE(read.has_value());
            // Both calls must give the same text, so a check made beforehand tells the user what
            // the read would say.
            EXPECT_EQ(error, checked);
        }
    }
    EXPECT_EQ(Files::CheckInputFile(P("ten.txt")), "") << "64 MB by default";
}

TEST_F(FilesTest, ListDeleteAndDirectories) {
    ASSERT_TRUE(Files::CreateDirectories(P("d/e/f")));
    ASSERT_TRUE(Files::CreateDirectories(P("d/e/f"))) << "an existing directory is fine";
    ASSERT_TRUE(Files::WriteAllBytes(P("d/b.txt"), "12345"));
    ASSERT_TRUE(Files::WriteAllBytes(P("d/a.txt"), ""));
    auto list = Files::List(P("d"));
    // Created in the order e, b.txt, a.txt but expected as a.txt, b.txt, e: the listing is sorted
    // by name.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].name, "a.txt");
    EXPECT_EQ(list[1].name, "b.txt");
    EXPECT_EQ(list[1].size, 5u);
    EXPECT_FALSE(list[1].isDirectory);
    EXPECT_EQ(list[2].name, "e");
    EXPECT_TRUE(list[2].isDirectory);
    EXPECT_TRUE(Files::List(P("missing")).empty());
    // Listing a file gives an empty list, just like listing a missing directory, so an empty
    // result does not prove that the directory exists.
    EXPECT_TRUE(Files::List(P("d/a.txt")).empty());

    // a.txt is a file, so nothing can be created beneath it.
    EXPECT_FALSE(Files::CreateDirectories(P("d/a.txt/x")));
    EXPECT_FALSE(Files::Delete(P("d/e"))) << "Delete takes files only";
    EXPECT_TRUE(Files::Delete(P("d/a.txt")));
    EXPECT_TRUE(Files::Delete(P("d/a.txt"))) << "already gone is fine";
    // At this point d still holds b.txt and e, and without the recursive flag that is enough to
    // refuse.
    EXPECT_FALSE(Files::DeleteDirectory(P("d"), false)) << "not empty";
    // The recursive flag does not turn this call into a file delete, and the next check finds
    // b.txt still there.
    EXPECT_FALSE(Files::DeleteDirectory(P("d/b.txt"), true)) << "not a directory";
    EXPECT_TRUE(Files::Exists(P("d/b.txt")));
    EXPECT_TRUE(Files::DeleteDirectory(P("d"), true));
    EXPECT_FALSE(Files::Exists(P("d")));
}

TEST_F(FilesTest, DirectoriesFollowTheApplication) {
    EXPECT_EQ(Files::dataPath(), harness.dataDir().string());
    EXPECT_FALSE(Files::streamingAssetsPath().empty());
}

}  // namespace

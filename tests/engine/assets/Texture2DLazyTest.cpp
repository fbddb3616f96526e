// Pictures decoded lazily: the size is known at load without rasterising, the pixels come on first use and
// are the ones an eager decode gives, and a broken file still fails to load.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using engine::Texture2D;
namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::vector<uint8_t> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Both decoders agree on the size and, once asked, on every pixel.
void ExpectSameAsEager(const std::vector<uint8_t>& bytes, const std::string& what) {
    SCOPED_TRACE(what);
    std::string eagerError, lazyError;
    auto eager = Texture2D::Decode(bytes, "svg", &eagerError);
    auto lazy = Texture2D::DecodeLazily(bytes, "svg", &lazyError);
    ASSERT_TRUE(eager) << eagerError;
    ASSERT_TRUE(lazy) << lazyError;
    EXPECT_EQ(lazy->width, eager->width);
    EXPECT_EQ(lazy->height, eager->height);
    EXPECT_TRUE(lazy->Pixels() == eager->Pixels());
    EXPECT_TRUE(lazy->PixelsReady());
}

TEST(Texture2DLazy, SizesAreKnownBeforeRasterisingAndPixelsMatchAnEagerDecode) {
    const char* head = R"(<svg xmlns="http://www.w3.org/2000/svg" )";
    const char* body =
        R"(><rect x="1" y="1" width="6" height="4" fill="#3080F0"/><circle cx="9" cy="5" r="3"/></svg>)";
    struct Row {
        const char* attributes;
        bool lazy;  // the size can be read without rasterising
    } rows[] = {
        {R"(width="12" height="8")", true},
        {R"(width="12px" height="8px")", true},
        {R"(width="10.5" height="20.2")", true},  // rounded up, as the rasteriser does
        {R"(viewBox="0 0 33.3 44.9")", true},
        {R"(viewBox="0,0,16,9")", true},
        {R"(width="16" height="9" viewBox="0 0 32 18")", true},
        {"\n  width='7'\n  height='5'", true},
        {R"(stroke-width="3" viewBox="0 0 12 6")", true},
        {R"(width="1in" height="10mm")", false},
        {R"(width="50%" height="20" viewBox="0 0 40 40")", false},
        {R"(width="12")", false},
        {"", false},  // the size comes from the drawing itself
    };
    for (const Row& r : rows) {
        std::vector<uint8_t> bytes = Bytes(std::string(head) + r.attributes + body);
        ExpectSameAsEager(bytes, r.attributes);
        std::string error;
        auto t = Texture2D::DecodeLazily(bytes, "svg", &error);
        ASSERT_TRUE(t);
        EXPECT_EQ(!t->PixelsReady(), r.lazy) << r.attributes;
        // Reading a pixel rasterises too.
        auto again = Texture2D::DecodeLazily(bytes, "svg", &error);
        EXPECT_EQ(again->GetPixel(3, 2), t->GetPixel(3, 2)) << r.attributes;
        EXPECT_TRUE(again->PixelsReady());
    }
}

TEST(Texture2DLazy, BrokenOrRefusedFilesFailAtLoadAsAnEagerDecodeDoes) {
    struct Row {
        const char* name;
        std::string text;
        const char* message;
    } rows[] = {
        {"NotSvg", R"(<svg width="10" height="10")", "cannot decode"},
        {"SizedButNoSvgElement", R"(<svgx width="10" height="10"></svgx>)", "cannot decode"},
        {"Garbage", "garbage width=\"3\"", "cannot decode"},
        {"Huge", R"(<svg xmlns="http://www.w3.org/2000/svg" width="9000" height="10"></svg>)", "refused"},
    };
    for (const Row& r : rows) {
#if defined(__SANITIZE_ADDRESS__)
        // The system's SVG reader keeps 16 bytes of every file it cannot parse.
        __lsan::ScopedDisabler systemLibraryLeaks;
#endif
        std::string eagerError, lazyError;
        EXPECT_FALSE(Texture2D::Decode(Bytes(r.text), "svg", &eagerError)) << r.name;
        EXPECT_FALSE(Texture2D::DecodeLazily(Bytes(r.text), "svg", &lazyError)) << r.name;
        EXPECT_NE(lazyError.find(r.message), std::string::npos) << r.name << ": " << lazyError;
        EXPECT_EQ(lazyError, eagerError) << r.name;
    }
    // Other formats decode at once.
    std::string error;
    EXPECT_FALSE(Texture2D::DecodeLazily(Bytes("nope"), "png", &error));
    EXPECT_NE(error.find("not a PNG"), std::string::npos);
}

// Every picture the game ships: a wrong size read from a file would misplace sprites until it is drawn.
TEST(Texture2DLazy, EveryShippedPictureGetsTheSizeAndPixelsOfAnEagerDecode) {
    const char* src = std::getenv("TESSEL_SOURCE_DIR");
    fs::path root = fs::path(src ? src : ".") / "assets" / "Resources";
    ASSERT_TRUE(fs::exists(root)) << root;
    int checked = 0;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file() || e.path().extension() != ".svg") continue;
        ExpectSameAsEager(ReadFile(e.path()), e.path().string());
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace

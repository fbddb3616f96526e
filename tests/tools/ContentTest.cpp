// The generated pictures and sounds under assets/Resources: they decode as the game will decode them, the
// names the game asks for exist, and the manifests tell the truth about every file.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Without the variable the path is relative to the working directory, so the tests must then run
// from the source tree.
fs::path Resources() {
    const char* src = std::getenv("TESSEL_SOURCE_DIR");
    return fs::path(src ? src : ".") / "assets" / "Resources";
}

// A file that can't be opened gives an empty string, not an error; for a manifest the JSON parser
// then throws and the test fails there.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A missing root gives an empty list, over which a caller's loop passes without checking anything;
// tests that need files must also check the count. Sorted, because directory order is unspecified
// and failures should come in a steady order.
std::vector<fs::path> FilesWithExtension(const fs::path& root, const std::string& ext) {
    std::vector<fs::path> out;
    if (!fs::exists(root)) return out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && e.path().extension() == ext) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// Resource path of a file: relative to Resources, forward slashes, no extension.
std::string ResourcePath(const fs::path& file) {
    // Gives the form the manifests use as keys: Resources/Sprites/Pieces/blue.svg becomes
    // "Sprites/Pieces/blue".
    fs::path rel = fs::relative(file, Resources());
    rel.replace_extension();
    return rel.generic_string();
}

struct Decoded {
    int width = 0;
    int height = 0;
    long visible = 0;  // pixels with any alpha
};

// Adds to `out.visible` without resetting it, so pass a fresh Decoded for each file. On failure
// `error` holds the library's message and `out` is untouched.
bool Decode(const fs::path& file, Decoded& out, std::string& error) {
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    if (!raw) {
        error = IMG_GetError();
        return false;
    }
    // RGBA32 means the bytes R, G, B, A in memory on any machine, which is why alpha is read at
    // offset 3 below.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    out.width = s->w;
    out.height = s->h;
    const auto* px = static_cast<const Uint8*>(s->pixels);
    // Rows are `pitch` bytes apart, which may be more than 4 x width. With a pitch of 400, the
    // alpha of x = 2, y = 1 is at 400 + 8 + 3 = 411.
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (px[y * s->pitch + x * 4 + 3] != 0) ++out.visible;
    SDL_FreeSurface(s);
    return true;
}

// The number in attr="N" on the <svg> element, or -1.
int SvgAttribute(const std::string& text, const std::string& attr) {
    size_t open = text.find("<svg");
    if (open == std::string::npos) return -1;
    size_t close = text.find('>', open);
    // The leading space keeps "width" from matching inside "stroke-width".
    size_t at = text.find(" " + attr + "=\"", open);
    // A match past the closing '>' belongs to a child element, not to <svg>.
    if (at == std::string::npos || at > close) return -1;
    // Skips the space, the name, the equals sign and the quote: 5 + 3 = 8 characters for "width".
    // atoi stops at the first non-digit, so "96px" reads as 96.
    return std::atoi(text.c_str() + at + attr.size() + 3);
}

nlohmann::json LoadManifest(const std::string& part) {
    return nlohmann::json::parse(ReadText(Resources() / part / "MANIFEST.json"));
}

std::map<std::string, nlohmann::json> ManifestByPath(const std::string& part, const std::string& list) {
    std::map<std::string, nlohmann::json> out;
    // Must be a named variable: at() returns a reference into the document, and a temporary would
    // be gone before the loop ran.
    const nlohmann::json doc = LoadManifest(part);
    // at() throws when the list or a path is missing, which fails the test. Of two entries with
    // the same path the later one wins.
    for (const auto& e : doc.at(list)) out[e.at("path").get<std::string>()] = e;
    return out;
}

}  // namespace

// --- Pictures -------------------------------------------------------------------------------------

TEST(ContentPictures, EverySvgDecodesToAVisiblePictureOfItsDeclaredSize) {
    auto files = FilesWithExtension(Resources() / "Sprites", ".svg");
    // Without this floor an empty or missing folder would pass, as the loop would have nothing to
    // check.
    ASSERT_GT(files.size(), 200u) << "the generated sprites are missing under " << Resources();
    for (const auto& f : files) {
        SCOPED_TRACE(f.string());
        std::string text = ReadText(f);
        int width = SvgAttribute(text, "width"), height = SvgAttribute(text, "height");
        ASSERT_GT(width, 0) << "no width on <svg>";
        ASSERT_GT(height, 0) << "no height on <svg>";
        Decoded d;
        std::string error;
        ASSERT_TRUE(Decode(f, d, error)) << error;
        EXPECT_EQ(d.width, width);
        EXPECT_EQ(d.height, height);
        EXPECT_GT(d.visible, 0) << "decodes to a blank picture";
    }
}

TEST(ContentPictures, PiecesAreOpaqueEnoughToReadAndLeaveTheirCornersClear) {
    // A cookie should cover a good part of its cell and never bleed into the corners, where it
    // would touch its neighbours on the board.
    for (const auto& f : FilesWithExtension(Resources() / "Sprites" / "Pieces", ".svg")) {
        SCOPED_TRACE(f.string());
        SDL_Surface* raw = IMG_Load(f.string().c_str());
        ASSERT_NE(raw, nullptr) << IMG_GetError();
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        ASSERT_NE(s, nullptr);
        const auto* px = static_cast<const Uint8*>(s->pixels);
        long solid = 0;
        // Pixels at half alpha or less, such as soft edges and faint shadows, don't count as
        // solid.
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                if (px[y * s->pitch + x * 4 + 3] > 128) ++solid;
        // More than a fifth of the picture: a 100 x 100 piece needs at least 2001 solid pixels.
        EXPECT_GT(solid, s->w * s->h / 5) << "too little of the piece is drawn";
        // Tests the four outermost pixels, and there even the faintest alpha fails. The first pair
        // names its type so that the braces after it can be read as pairs.
        for (auto [x, y] : {std::pair{0, 0}, {s->w - 1, 0}, {0, s->h - 1}, {s->w - 1, s->h - 1}})
            EXPECT_EQ(px[y * s->pitch + x * 4 + 3], 0) << "corner " << x << "," << y << " is drawn";
        SDL_FreeSurface(s);
    }
}

// Collects the names first and checks them at the end with EXPECT, so one run lists all the
// missing sprites. A new name for the board has to be added to these lists by hand.
TEST(ContentPictures, EveryNameTheBoardAsksForExists) {
    const std::vector<std::string> colours = {"blue", "green", "orange", "purple", "red", "yellow"};
    std::vector<std::string> want;
    // 6 colours x 6 endings = 36 names; the empty ending is the plain piece, such as
    // "Pieces/blue".
    for (const auto& c : colours)
        for (const char* suffix : {"", "_column_breaker", "_row_breaker", "_bomb_breaker", "_x_breaker", "_press"})
            want.push_back("Pieces/" + c + suffix);
    for (int i = 1; i <= 6; ++i)
        for (const char* kind : {"gingerbread_", "chocolate_", "rock_candy_"}) want.push_back("Pieces/" + std::string(kind) + std::to_string(i));
    for (int i = 1; i <= 20; ++i) want.push_back("Pieces/collectible_" + std::to_string(i));
    for (int i = 1; i <= 3; ++i) {
        want.push_back("Pieces/magicbox_" + std::to_string(i));
        want.push_back("Board/waffle_" + std::to_string(i));
        want.push_back("Board/freeze_" + std::to_string(i));
    }
    for (const char* p : {"Pieces/rainbow", "Pieces/marshmallow", "Pieces/pest", "Pieces/pollution", "Pieces/add_5moves",
                          "Board/light_tile", "Board/dark_tile", "Board/none_tile", "Board/pass_through", "Board/mask",
                          "Board/collectible_box", "Board/cage_1", "Board/grass", "Board/fence_top", "Board/fence_bottom",
                          "Board/fence_left", "Board/fence_right"})
        want.push_back(p);
    // Borders: side word, then a first and a second end word, as the board builds the names.
    struct Side {
        // `word` and the `first` words carry their own trailing underscore and the `second` words
        // have none, as the parts are joined with nothing between them.
        std::string folder, word;
        std::vector<std::string> first, second;
    };
    const std::vector<Side> sides = {
        {"Top", "top_", {"left_bevel_", "top_", "left_corner_"}, {"right_bevel", "top", "right_corner"}},
        {"Bottom", "bottom_", {"left_bevel_", "bottom_", "left_corner_"}, {"right_bevel", "bottom", "right_corner"}},
        {"Left", "left_", {"top_bevel_", "left_", "top_corner_"}, {"bottom_bevel", "left", "bottom_corner"}},
        {"Right", "right_", {"top_bevel_", "right_", "top_corner_"}, {"bottom_bevel", "right", "bottom_corner"}},
    };
    // 4 sides x 3 x 3 = 36 names, for example "Board/Top/top_" + "left_bevel_" + "right_corner".
    for (const auto& s : sides)
        for (const auto& a : s.first)
            for (const auto& b : s.second) want.push_back("Board/" + s.folder + "/" + s.word + a + b);
    for (const auto& p : want)
        EXPECT_TRUE(fs::exists(Resources() / "Sprites" / (p + ".svg"))) << "missing sprite " << p;
}

TEST(ContentPictures, BordersHaveTheSizeOfTheirSide) {
    for (const auto& [folder, w, h] : {std::tuple{"Top", 96, 24}, {"Bottom", 96, 24}, {"Left", 24, 96}, {"Right", 24, 96}}) {
        auto files = FilesWithExtension(Resources() / "Sprites" / "Board" / folder, ".svg");
        // Three first words times three second words; an extra file in the folder fails as well as
        // a missing one.
        EXPECT_EQ(files.size(), 9u) << folder;
        for (const auto& f : files) {
            Decoded d;
            std::string error;
            ASSERT_TRUE(Decode(f, d, error)) << f << ": " << error;
            EXPECT_EQ(d.width, w) << f;
            EXPECT_EQ(d.height, h) << f;
        }
    }
}

// Compares both ways: the loop finds files the manifest lacks or describes wrongly, and the last
// line finds entries with no file behind them.
TEST(ContentPictures, ManifestListsEveryPictureWithItsRealSize) {
    auto byPath = ManifestByPath("Sprites", "sprites");
    std::set<std::string> onDisk;
    for (const auto& f : FilesWithExtension(Resources() / "Sprites", ".svg")) {
        std::string path = ResourcePath(f);
        onDisk.insert(path);
        auto it = byPath.find(path);
        if (it == byPath.end()) {
            ADD_FAILURE() << "not in the manifest: " << path;
            // Goes on to the next file, so one missing entry doesn't hide the others.
            continue;
        }
        const auto& e = it->second;
        Decoded d;
        std::string error;
        ASSERT_TRUE(Decode(f, d, error)) << error;
        EXPECT_EQ(e["width"].get<int>(), d.width) << path;
        EXPECT_EQ(e["height"].get<int>(), d.height) << path;
        // The pivot is a fraction of the picture's size, not a pixel position.
        float px = e["pivot"][0].get<float>(), py = e["pivot"][1].get<float>();
        EXPECT_TRUE(px >= 0 && px <= 1 && py >= 0 && py <= 1) << "pivot outside the picture: " << path;
        if (e.contains("border")) {
            // Nine-slice borders must leave a middle to stretch.
            auto b = e["border"];
            // Entries 0 and 2 share the width, 1 and 3 the height. In a picture 96 wide, 40 + 40
            // leaves 16 to stretch, while 48 + 48 leaves nothing and fails.
            EXPECT_LT(b[0].get<int>() + b[2].get<int>(), d.width) << path;
            EXPECT_LT(b[1].get<int>() + b[3].get<int>(), d.height) << path;
        }
        EXPECT_FALSE(e["purpose"].get<std::string>().empty()) << path;
    }
    for (const auto& [path, e] : byPath) EXPECT_TRUE(onDisk.count(path)) << "manifest names a missing file: " << path;
}

// --- Sounds ---------------------------------------------------------------------------------------

namespace {

// `samples` counts over all channels, so dividing its size by `spec.freq` gives seconds for mono
// clips.
struct Pcm {
    SDL_AudioSpec spec{};
    std::vector<int16_t> samples;
};

// Copies the bytes as they are, without converting: the samples mean something only if the file is
// 16-bit in the machine's byte order, so callers that look at loudness also check `spec.format`.
bool LoadPcm(const fs::path& file, Pcm& out) {
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &out.spec, &buf, &len)) return false;
    // Two bytes a sample; an odd last byte is dropped, so 5 bytes give 2 samples.
    out.samples.resize(len / 2);
    std::memcpy(out.samples.data(), buf, out.samples.size() * 2);
    // SDL allocated the buffer, so SDL must free it; the samples were copied out before.
    SDL_FreeWAV(buf);
    return true;
}

}  // namespace

TEST(ContentSounds, EverySoundSlotHasAShortCleanMonoClip) {
    const std::vector<std::string> slots = {
        "swap", "swapBack", "cookieCrush", "bomb", "bombExplode", "colRowBreaker", "colRowBreakerExplode", "rainbow",
        "rainbowExplode", "drop", "coinPay", "coinAdd", "UIPopupLevelSkipped", "waffleExplode", "collectTarget",
        "cageExplode", "gingerbreadExplode", "gingerbread", "marshmallowExplode", "collectibleExplode",
        "chocolateExplode", "rockCandyExplode", "thunderGenerate", "amazing", "exellent", "great", "bounstimes",
        "star1", "star2", "star3", "buttonClick", "UIPopupTarget", "UIPopupCompleted", "UIPopupWin", "UIPopupLose",
        "UIPopupNoMatches", "singleBooster", "rowBooster", "columnBooster", "rainbowBooster", "ovenBooster"};
    // Catches a slot dropped from or added to the list by accident; change the number together
    // with the list.
    ASSERT_EQ(slots.size(), 41u);
    int underSixTenths = 0;
    for (const auto& slot : slots) {
        SCOPED_TRACE(slot);
        Pcm pcm;
        ASSERT_TRUE(LoadPcm(Resources() / "Sounds" / (slot + ".wav"), pcm)) << SDL_GetError();
        EXPECT_EQ(pcm.spec.freq, 22050);
        EXPECT_EQ(pcm.spec.channels, 1);
        EXPECT_EQ(pcm.spec.format, AUDIO_S16LSB);
        double seconds = double(pcm.samples.size()) / 22050.0;
        EXPECT_GT(seconds, 0.03);
        EXPECT_LT(seconds, 1.3);
        // At 22050 samples a second, 0.6 s is 13230 samples. The count is judged after the loop,
        // so single longer clips are allowed.
        if (seconds < 0.6) ++underSixTenths;
        int peak = 0;
        // Widened to int first, because the absolute value of -32768 doesn't fit in 16 bits.
        for (int16_t s : pcm.samples) peak = std::max(peak, std::abs(int(s)));
        EXPECT_GT(peak, 8000) << "too quiet to hear";
        // Full scale is 32767, so this leaves a little headroom.
        EXPECT_LT(peak, 32000) << "clipped";
        // Starts and ends at rest, so playing it never clicks.
        ASSERT_FALSE(pcm.samples.empty());
        EXPECT_LT(std::abs(int(pcm.samples.front())), 200);
        EXPECT_LT(std::abs(int(pcm.samples.back())), 200);
    }
    EXPECT_GE(underSixTenths, 30) << "most effects should be short";
}

TEST(ContentSounds, MusicLoopsAreCalmLengthAndJoinWithoutAJump) {
    for (const char* name : {"map", "play"}) {
        SCOPED_TRACE(name);
        Pcm pcm;
        ASSERT_TRUE(LoadPcm(Resources() / "Sounds" / "Music" / (std::string(name) + ".wav"), pcm)) << SDL_GetError();
        EXPECT_EQ(pcm.spec.channels, 1);
        EXPECT_EQ(pcm.spec.format, AUDIO_S16LSB);
        // Uses the clip's own rate, as this test doesn't demand a fixed one for music.
        double seconds = double(pcm.samples.size()) / pcm.spec.freq;
        EXPECT_GE(seconds, 8.0);
        EXPECT_LE(seconds, 16.0);
        // The jump from the last sample back to the first is no bigger than the clip's own steps.
        int biggestStep = 0;
        // Starts at 1 because each step looks back one sample. If the largest step is 900, a clip
        // ending at 400 and starting at -300 passes with a jump of 700.
        for (size_t i = 1; i < pcm.samples.size(); ++i)
            biggestStep = std::max(biggestStep, std::abs(int(pcm.samples[i]) - int(pcm.samples[i - 1])));
        EXPECT_LE(std::abs(int(pcm.samples.back()) - int(pcm.samples.front())), biggestStep);
    }
}

TEST(ContentSounds, ManifestListsEverySoundWithItsRealLength) {
    auto byPath = ManifestByPath("Sounds", "sounds");
    std::set<std::string> onDisk;
    // The search goes into subfolders, so the music needs entries too, as "Sounds/Music/map".
    for (const auto& f : FilesWithExtension(Resources() / "Sounds", ".wav")) {
        std::string path = ResourcePath(f);
        onDisk.insert(path);
        auto it = byPath.find(path);
        if (it == byPath.end()) {
            ADD_FAILURE() << "not in the manifest: " << path;
            continue;
        }
        Pcm pcm;
        ASSERT_TRUE(LoadPcm(f, pcm)) << SDL_GetError();
        EXPECT_EQ(it->second["rate"].get<int>(), pcm.spec.freq) << path;
        // Leaves room for a rounded figure in the manifest: 0.002 s is about 44 samples at 22050 a
        // second.
        EXPECT_NEAR(it->second["seconds"].get<double>(), double(pcm.samples.size()) / pcm.spec.freq, 0.002) << path;
    }
    // The reverse check, for entries left behind when a sound was removed or renamed.
    for (const auto& [path, e] : byPath) EXPECT_TRUE(onDisk.count(path)) << "manifest names a missing file: " << path;
}

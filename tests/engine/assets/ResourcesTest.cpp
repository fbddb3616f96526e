// The asset database: typed loads of each kind from the fixture folder, the asked type picking among files
// of one path, missing and refused paths, bad files, reuse, asynchronous loads and streaming assets.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/assets/AssetLoaders.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Font.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/StreamingAssets.h"
#include "engine/core/Application.h"
#include "engine/testing/Harness.h"
#include "tests/engine/assets/AssetTestTypes.h"

using namespace engine;
using namespace assettest;

namespace {

// Sends both the resources and the streaming assets to the fixture folders. The two paths belong
// to the process, so TearDown puts them back even when a test stops early at an ASSERT.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAssetTestTypes();
        savedResources_ = Application::resourcesPath();
        savedStreaming_ = Application::streamingAssetsPath();
        Application::SetResourcesPath(FixturePath("Resources"));
        Application::SetStreamingAssetsPath(FixturePath("StreamingAssets"));
    }
    void TearDown() override {
        Application::SetResourcesPath(savedResources_);
        Application::SetStreamingAssetsPath(savedStreaming_);
    }
    engine::testing::Harness h;
    std::string savedResources_, savedStreaming_;
};

// One load to try. The name becomes part of the test's name, so it must be unique and made of
// letters and digits only, as GoogleTest requires.
struct TypedCase {
    const char* name;
    std::string path;
    std::function<void(const std::string& path)> check;
};

// The list is built when the tests are registered, before any SetUp has run. Loads therefore sit
// inside lambdas, which are called later from the test body when the paths and types are in place.
std::vector<TypedCase> TypedCases() {
    return {
        {"Text", "Texts/hello",
         [](const std::string& p) {
             auto t = Resources::Load<TextAsset>(p);
             // ASSERT returns from the lambda only, which is why these lambdas return nothing and
             // why the test body goes on after a failure.
             ASSERT_TRUE(t);
             EXPECT_EQ(t->text, "Hello, tessel!\n");
             // The name is the last part of the path, and neither name nor path has the file's
             // extension.
             EXPECT_EQ(t->name, "hello");
             EXPECT_EQ(t->path, "Texts/hello");
         }},
        {"LevelFileAsText", "Levels/Level_1",
         [](const std::string& p) {
             auto t = Resources::Load<TextAsset>(p);
             ASSERT_TRUE(t);
             // The file is searched as plain text, so the space after the colon has to match too.
             EXPECT_NE(t->text.find("\"moves\": 20"), std::string::npos);
         }},
        {"BinaryBytes", "Data/blob",
         [](const std::string& p) {
             auto t = Resources::Load<TextAsset>(p);
             ASSERT_TRUE(t);
             // The zeros and the 255 show that the bytes arrive unchanged and don't end at the
             // first zero.
             EXPECT_EQ(t->bytes, (std::vector<uint8_t>{0, 1, 2, 255, 0, 42}));
         }},
        {"PngTexture", "Prefabs/Cookies/blue",
         [](const std::string& p) {
             auto t = Resources::Load<Texture2D>(p);
             ASSERT_TRUE(t);
             EXPECT_EQ(t->width, 8);
             EXPECT_EQ(t->height, 8);
             // Four bytes per pixel without padding: 8 * 8 * 4 = 256.
             EXPECT_EQ(t->Pixels().size(), 8u * 8 * 4);
             // The bytes read from the top as red 1E, green 5A, blue DC and alpha FF.
             EXPECT_EQ(t->GetPixel(3, 5), 0x1E5ADCFFu);
         }},
        {"PngSpriteSharesTheTexture", "Prefabs/Cookies/blue",
         [](const std::string& p) {
             auto s = Resources::Load<Sprite>(p);
             ASSERT_TRUE(s);
             // A sprite loaded straight from a picture covers all of it.
             EXPECT_EQ(s->rect, (Rect{0, 0, 8, 8}));
             EXPECT_EQ(s->name, "blue");
             // The sprite holds its texture, so a load of the same path finds the object still
             // alive and gives it again.
             EXPECT_EQ(s->texture, Resources::Load<Texture2D>(p));
         }},
        {"SvgTexture", "Sprites/star",
         [](const std::string& p) {
             auto t = Resources::Load<Texture2D>(p);
             ASSERT_TRUE(t);
             EXPECT_EQ(t->width, 12);
             EXPECT_EQ(t->height, 10);
             // A vector picture is turned into pixels on loading; this one is near the middle of
             // the 12 x 10 result.
             EXPECT_EQ(t->GetPixel(6, 5), 0xFFCC00FFu);
         }},
        {"Atlas", "Atlases/Loading",
         [](const std::string& p) {
             auto a = Resources::Load<SpriteAtlas>(p);
             ASSERT_TRUE(a);
             // The atlas and its picture share one path, and the asked type decides which of them
             // comes back.
             EXPECT_EQ(a->texture, Resources::Load<Texture2D>(p)) << "the picture at the atlas's own path";
             EXPECT_EQ(a->spriteCount(), 3u);
             auto first = a->GetSprite("loading_tips_1");
             ASSERT_TRUE(first);
             EXPECT_EQ(first->rect.x, 0) << "a repeated name keeps the first sprite";
             EXPECT_EQ(first->pivot, (Vector2{0.5f, 0}));
             EXPECT_EQ(first->pixelsPerUnit, 50);
             auto second = a->GetSprite("loading_tips_2");
             ASSERT_TRUE(second);
             EXPECT_EQ(second->rect, (Rect{16, 0, 16, 16}));
             EXPECT_EQ(second->border[3], 2);
             // The pixel is counted in the whole texture and not from the sprite's corner: x = 20
             // lies within the second sprite, which spans 16 to 31.
             EXPECT_EQ(second->texture->GetPixel(20, 8), 0x28C83CFFu);
             EXPECT_FALSE(a->GetSprite("loading_tips_9"));
         }},
        {"WavClip", "Sounds/click",
         [](const std::string& p) {
             auto c = Resources::Load<AudioClip>(p);
             ASSERT_TRUE(c);
             EXPECT_EQ(c->channels, 1);
             EXPECT_EQ(c->frequency, 22050);
             EXPECT_NEAR(c->length, 0.25f, 1e-4);
             // The clip keeps the complete file, header included, and not decoded samples, so the
             // two sizes are equal.
             EXPECT_EQ(c->data.size(), std::filesystem::file_size(FixturePath("Resources/Sounds/click.wav")));
         }},
        {"OggClip", "Sounds/theme",
         [](const std::string& p) {
             auto c = Resources::Load<AudioClip>(p);
             ASSERT_TRUE(c);
             EXPECT_EQ(c->channels, 2);
             EXPECT_EQ(c->frequency, 44100);
             // Frequency, channels and length are known while the data is still the compressed
             // file.
             EXPECT_NEAR(c->length, 2.5f, 1e-4);
             EXPECT_EQ(c->data.size(), std::filesystem::file_size(FixturePath("Resources/Sounds/theme.ogg")));
         }},
        {"FontFamily", "Fonts/Main",
         [](const std::string& p) {
             auto f = Resources::Load<Font>(p);
             ASSERT_TRUE(f);
             EXPECT_EQ(f->family, "DejaVu Sans");
             // A font given by its family has no file; the next case is the other way round, with
             // a path to a file that exists.
             EXPECT_TRUE(f->file.empty());
         }},
        {"FontFile", "Fonts/Pixel",
         [](const std::string& p) {
             auto f = Resources::Load<Font>(p);
             ASSERT_TRUE(f);
             EXPECT_EQ(std::filesystem::path(f->file).filename(), "Pixel.ttf");
             EXPECT_TRUE(std::filesystem::exists(f->file));
         }},
        {"Template", "Effects/Cookie Explosion (Blue)",
         [](const std::string& p) {
             auto t = Resources::Load<Template>(p);
             ASSERT_TRUE(t);
             // The count includes the root, so there is one further object in this template.
             EXPECT_EQ(t->objectCount(), 2u);
             EXPECT_EQ(t->rootName(), "Cookie Explosion (Blue)");
         }},
        {"SettingsAsset", "Keys/TestKey",
         [](const std::string& p) {
             auto k = Resources::Load<TestKeyRecord>(p);
             ASSERT_TRUE(k);
             EXPECT_EQ(k->key, "0123456789abcdef");
             EXPECT_EQ(k->iv, "fedcba9876543210");
             EXPECT_EQ(k->rounds, 3);
         }},
    };
}

// Joins the folder setup with the list of cases, so each case runs as a test of its own with a
// fresh harness and log.
class TypedLoads : public ResourcesTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedLoads, LoadFromTheFixtureFolderWithoutALogLine) {
    GetParam().check(GetParam().path);
    // A successful load must be silent as well. This is checked after each case, also when its
    // lambda stopped early.
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

INSTANTIATE_TEST_SUITE_P(Kinds, TypedLoads, ::testing::ValuesIn(TypedCases()),
                         [](const ::testing::TestParamInfo<TypedCase>& info) {
                             // Names the tests after their cases in place of running numbers, so a
                             // failure tells which kind broke.
                             return std::string(info.param.name);
                         });

TEST_F(ResourcesTest, TheAskedTypePicksAmongFilesOfOnePath) {
    auto tmpl = Resources::Load<Template>("Prefabs/Cookies/blue");
    auto tex = Resources::Load<Texture2D>("Prefabs/Cookies/blue");
    ASSERT_TRUE(tmpl);
    ASSERT_TRUE(tex);
    EXPECT_EQ(tmpl->rootName(), "blue");
    // An untyped load takes the first registered kind that has a file: the template.
    EXPECT_EQ(Resources::Load<Asset>("Prefabs/Cookies/blue"), std::static_pointer_cast<Asset>(tmpl));
    // The atlas path has a picture too, yet the untyped load gives the atlas.
    EXPECT_EQ(std::dynamic_pointer_cast<SpriteAtlas>(Resources::Load<Asset>("Atlases/Loading")),
              Resources::Load<SpriteAtlas>("Atlases/Loading"));
    // The template's own sprite reference went through the database: the same texture object.
    GameObject* go = Instantiate(tmpl);
    // Holds because tex is still alive here; the sprite in the new object points to that same
    // texture.
    EXPECT_EQ(go->GetComponent<Piece>()->sprite->texture, tex);
}

TEST_F(ResourcesTest, MissingPathsGiveNullWithoutALogLine) {
    // The type is a run-time value here, so the table can mix kinds and use the untemplated Load
    // and Exists.
    struct Case {
        std::string path;
        std::type_index type;
    } cases[] = {
        {"Texts/nothing", typeid(TextAsset)},
        {"Texts/hello", typeid(Texture2D)},           // a text, not a picture
        {"Prefabs/Cookies/blue", typeid(AudioClip)},  // a picture and a template, no sound
        {"Prefabs/Cookies", typeid(Asset)},           // a folder
        {"texts/hello", typeid(TextAsset)},           // paths are exact, case included
        {"Texts/hello ", typeid(TextAsset)},
        {"Keys/TestKey", typeid(Texture2D)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Resources::Load(c.path, c.type), nullptr) << c.path;
        // Exists must agree with Load on each row, or a caller checking first would be misled.
        EXPECT_FALSE(Resources::Exists(c.path, c.type)) << c.path;
    }
    EXPECT_TRUE(Resources::Exists("Texts/hello", typeid(TextAsset)));
    // Counts entries of every level, so a warning would fail this as well: a missing asset is an
    // ordinary answer.
    EXPECT_EQ(h.log().Entries().size(), 0u) << h.log().Dump();
}

TEST_F(ResourcesTest, PathsThatLeaveTheFolderAreRefusedWithOneError) {
    // These are refused for their form and not for being missing, which is why they log an error
    // where a missing path logs none. The first would even lead back into the resources folder.
    // The last is given with its length of 12 (8 + 1 + 3), since a plain literal would end at the
    // zero and become "Texts/he".
    const std::string paths[] = {"../Resources/Texts/hello",
                                 "/etc/hostname",
                                 "Texts/./hello",
                                 "Texts//hello",
                                 "Texts\\hello",
                                 "",
                                 "Texts/hello/..",
                                 std::string("Texts/he\0llo", 12)};
    for (const std::string& path : paths) {
        // Each path must log its own error, so the log starts empty each time.
        h.log().Clear();
        EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr) << path;
        EXPECT_EQ(h.log().ErrorCount(), 1) << path << "\n" << h.log().Dump();
    }
}

TEST_F(ResourcesTest, BadFilesGiveNullAndOneErrorNamingTheFile) {
    struct Case {
        std::string path;
        // The common return type lets rows with different asset kinds share one table; a null of
        // any of them converts to a null Asset.
        std::function<std::shared_ptr<Asset>(const std::string&)> load;
        std::string message;
    } cases[] = {
        {"Broken/notapng", [](const std::string& p) { return Resources::Load<Texture2D>(p); },
         "Broken/notapng.png: not a PNG file"},
        {"Broken/notapng", [](const std::string& p) { return Resources::Load<Sprite>(p); },
         "Broken/notapng.png: not a PNG file"},
        {"Keys/TestKey", [](const std::string& p) { return Resources::Load<OtherRecord>(p); },
         "Keys/TestKey.asset.json: holds TestKeyRecord, not OtherRecord"},
    };
    for (const Case& c : cases) {
        h.log().Clear();
        EXPECT_EQ(c.load(c.path), nullptr) << c.message;
        // Loading the sprite goes through the broken picture as well, and that must still give one
        // line and not one for each step.
        EXPECT_EQ(h.log().ErrorCount(), 1) << h.log().Dump();
        EXPECT_TRUE(h.log().Contains(c.message, LogLevel::Error)) << h.log().Dump();
    }
}

TEST_F(ResourcesTest, SameObjectWhileHeldAndReleasedWhenNobodyHoldsIt) {
    auto a = Resources::Load<TextAsset>("Texts/hello");
    EXPECT_EQ(a, Resources::Load<TextAsset>("Texts/hello"));
    // A weak pointer watches the asset without owning it, so the reset below gives up the last
    // reference held in this test.
    std::weak_ptr<TextAsset> weak = a;
    a.reset();
    EXPECT_TRUE(weak.expired()) << "the database does not keep assets alive";
    // An expired entry must not get in the way: the file is simply loaded again.
    EXPECT_TRUE(Resources::Load<TextAsset>("Texts/hello"));
}

TEST_F(ResourcesTest, RetainingKeepsLoadedAssetsUntilTurnedOff) {
    EXPECT_FALSE(Resources::RetainsLoaded());
    Resources::SetRetainLoaded(true);
    EXPECT_TRUE(Resources::RetainsLoaded());
    // The shared pointer returned by Load is gone at the end of this statement, so from here on
    // only the database can be keeping the asset alive.
    std::weak_ptr<TextAsset> weak = Resources::Load<TextAsset>("Texts/hello");
    EXPECT_FALSE(weak.expired()) << "the database holds what it loads while retaining";
    EXPECT_EQ(weak.lock(), Resources::Load<TextAsset>("Texts/hello")) << "and gives the same object again";
    // Turning it off is the subject of the next check and also the cleanup: the switch is not tied
    // to this fixture, and TearDown doesn't reset it.
    Resources::SetRetainLoaded(false);
    EXPECT_TRUE(weak.expired()) << "turning it off lets go";
}

TEST_F(ResourcesTest, AsynchronousLoadsCompleteInALaterFrameInRequestOrder) {
    std::vector<std::string> order;
    auto text = Resources::LoadAsync<TextAsset>("Texts/hello", [&](std::shared_ptr<TextAsset> t) {
        order.push_back(t ? "text:" + t->text.substr(0, 5) : "text:null");
    });
    // A missing asset still calls back, with null, and keeps its place in the order. The nested
    // request is made inside this callback to show that a frame doesn't pick up work added while
    // it is completing requests.
    auto missing = Resources::LoadAsync<TextAsset>("Texts/nothing", [&](std::shared_ptr<TextAsset> t) {
        order.push_back(t ? "missing:found" : "missing:null");
        // A request made from a callback completes in the frame after.
        Resources::LoadAsync<AudioClip>("Sounds/click", [&](std::shared_ptr<AudioClip> c) {
            order.push_back(c ? "nested" : "nested:null");
        });
    });
    auto sprite = Resources::LoadAsync<Sprite>("Prefabs/Cookies/blue", [&](std::shared_ptr<Sprite> s) {
        order.push_back(s ? "sprite" : "sprite:null");
    });
    EXPECT_FALSE(text->isDone());
    EXPECT_TRUE(order.empty()) << "nothing completes before a frame runs";
    h.Step();
    // "nested" must not be in the list yet, although it was requested during this Step.
    EXPECT_EQ(order, (std::vector<std::string>{"text:Hello", "missing:null", "sprite"}));
    EXPECT_TRUE(text->isDone() && missing->isDone() && sprite->isDone());
    EXPECT_TRUE(text->Get<TextAsset>());
    // Done means finished and not found: the request has completed and its asset is null.
    EXPECT_FALSE(missing->asset());
    h.Step();
    EXPECT_EQ(order.back(), "nested");
}

TEST_F(ResourcesTest, AFileReachingItselfThroughReferencesIsRefused) {
    auto dir = h.dataDir() / "CycleResources";
    std::filesystem::create_directories(dir / "Prefabs");
    // Writes a template of one object whose "spawn" field names another template. Called for A
    // with B and for B with A, it makes loading A need B, which needs A again; without a check
    // that would never end.
    auto write = [&](const std::string& name, const std::string& other) {
        std::ofstream(dir / "Prefabs" / (name + ".prefab.json"))
            << R"({"objects": [{"name": ")" << name
            << R"(", "components": [{"type": "Piece", "fields": {"spawn": "Prefabs/)" << other
            << R"("}}]}]})";
    };
    write("A", "B");
    write("B", "A");
    Application::SetResourcesPath(dir.string());
    // The refusal reaches the outermost load, so no half-filled template comes back.
    EXPECT_EQ(Resources::Load<Template>("Prefabs/A"), nullptr);
    EXPECT_TRUE(h.log().Contains("refers to itself", LogLevel::Error)) << h.log().Dump();
}

// A kind added by another engine part, through the registry alone.
struct Counter : Asset {
    int lines = 0;
};

TEST_F(ResourcesTest, OtherPartsAddAssetKindsByExtension) {
    // The loader stays in the registry after this test, since nothing takes it out, so the
    // extension should be one that no fixture file uses.
    AssetLoaders::Register<Counter>(".lines.txt", "Counter",
                                    [](const AssetSource& s) -> std::shared_ptr<Asset> {
                                        auto c = std::make_shared<Counter>();
                                        // The comparison counts as 0 or 1, so this adds up the
                                        // line ends; "one\ntwo\nthree\n" has 3.
                                        for (uint8_t b : *s.bytes) c->lines += b == '\n';
                                        return c;
                                    });
    auto dir = h.dataDir() / "KindResources";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "poem.lines.txt") << "one\ntwo\nthree\n";
    Application::SetResourcesPath(dir.string());
    auto c = Resources::Load<Counter>("poem");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->lines, 3);
    // ".txt" would fit the end of this name too, but the longer registered extension has to win,
    // or the path would come out as "Dir/poem.lines".
    EXPECT_EQ(AssetLoaders::Split("Dir/poem.lines.txt"),
              (std::pair<std::string, std::string>{"Dir/poem", ".lines.txt"}));
    EXPECT_EQ(Resources::Load<TextAsset>("poem"), nullptr) << "the text kind knows no \".lines.txt\" files";
}

TEST_F(ResourcesTest, StreamingAssetsAreFilesByNameInsideTheirFolder) {
    // The result is optional, so a missing file can be told from an empty one.
    EXPECT_EQ(StreamingAssets::ReadAllText("language.txt"), std::optional<std::string>("en\n"));
    EXPECT_TRUE(StreamingAssets::Exists("language.txt"));
    EXPECT_FALSE(StreamingAssets::ReadAllBytes("missing.txt"));
    // The path leaves the streaming folder for the resources folder next to it, so it gives
    // nothing.
    EXPECT_FALSE(StreamingAssets::ReadAllBytes("../Resources/Texts/hello.txt"));
    // An empty string is the answer for a refused name, so callers have to check for it before
    // using the path.
    EXPECT_TRUE(StreamingAssets::PathOf("../x").empty());
}

// ---- decoders
// ------------------------------------------------------------------------------------------------

std::vector<uint8_t> Wav(int channels, int rate, int bits, uint32_t dataBytes, size_t actualBytes,
                         bool extraChunk = false) {
    // Builds a wave file by hand. The size written in the data chunk and the number of bytes that
    // really follow are separate arguments, so a file can claim more than it holds.
    std::vector<uint8_t> b;
    auto put = [&](uint64_t v, int n) {
        // Writes the lowest byte first, as wave files do: put(8000, 4) gives 40 1F 00 00.
        for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    tag("RIFF");
    // The overall size is left at 0, so the cases that must decode also show that the reader
    // doesn't depend on it.
    put(0, 4);
    tag("WAVE");
    if (extraChunk) {
        // A chunk of 3 bytes is followed by one padding byte, because chunks start at even
        // positions. A reader that skips only the 3 would look for "fmt " one byte too early.
        tag("LIST");
        put(3, 4);
        put(0, 3);
        put(0, 1);  // padding of the odd-sized chunk
    }
    tag("fmt ");
    put(16, 4);
    // Format 1 is plain PCM.
    put(1, 2);
    put(static_cast<uint64_t>(channels), 2);
    put(static_cast<uint64_t>(rate), 4);
    // Bytes per second, the value that turns a data size into a length: 44100 * 2 * 16 / 8 =
    // 176400.
    put(static_cast<uint64_t>(rate * channels * bits / 8), 4);
    put(static_cast<uint64_t>(channels * bits / 8), 2);
    put(static_cast<uint64_t>(bits), 2);
    tag("data");
    put(dataBytes, 4);
    // The samples are zeros, that is, filler: the tests look at the header and the byte count.
    b.resize(b.size() + actualBytes, 0);
    return b;
}

TEST(AudioClipHeaders, LengthRateAndChannelsComeFromTheWaveHeader) {
    // Lengths are data bytes divided by bytes per second: 16000 / 16000 = 1, 11025 / 22050 = 0.5
    // and 17640 / 176400 = 0.1. Where the header claims 0xFFFFFFFF bytes, the 250 really there
    // count: 250 / 1000 = 0.25. A rate of 0 has to be refused, as it would be the divisor.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool ok;
        int channels, frequency;
        float length;
    } cases[] = {
        {"Mono16", Wav(1, 8000, 16, 16000, 16000), true, 1, 8000, 1.0f},
        {"Stereo8", Wav(2, 11025, 8, 11025, 11025), true, 2, 11025, 0.5f},
        {"OddChunkBeforeFormat", Wav(2, 44100, 16, 17640, 17640, true), true, 2, 44100, 0.1f},
        {"ClaimsMoreThanItHolds", Wav(1, 1000, 8, 0xFFFFFFFFu, 250), true, 1, 1000, 0.25f},
        {"NoDataChunk",
         [] {
             auto b = Wav(1, 8000, 8, 0, 0);
             // With no samples the data chunk is just its tag and size, 8 bytes at the very end,
             // so this cuts off exactly that chunk.
             b.resize(b.size() - 8);
             return b;
         }(),
         false, 0, 0, 0},
        {"ZeroRate", Wav(1, 0, 8, 10, 10), false, 0, 0, 0},
        {"NotRiff", std::vector<uint8_t>(64, 'x'), false, 0, 0, 0},
        {"Empty", {}, false, 0, 0, 0},
        {"HeaderOnly",
         [] {
             auto b = Wav(1, 8000, 8, 0, 0);
             // Twenty bytes are the 12 of the file header plus the tag and size of "fmt ", so the
             // input ends right where the format values should begin.
             b.resize(20);
             return b;
         }(),
         false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::string error;
        auto clip = AudioClip::Decode(c.bytes, "wav", &error);
        // The cast is needed because a smart pointer converts to bool only explicitly. A wrong
        // outcome ends the whole test, so the lines below can rely on the expected one.
        ASSERT_EQ(static_cast<bool>(clip), c.ok) << c.name << ": " << error;
        if (!clip) {
            // Each refusal has to give a reason, whatever its wording.
            EXPECT_FALSE(error.empty()) << c.name;
            continue;
        }
        EXPECT_EQ(clip->channels, c.channels) << c.name;
        EXPECT_EQ(clip->frequency, c.frequency) << c.name;
        EXPECT_NEAR(clip->length, c.length, 1e-5) << c.name;
        EXPECT_EQ(clip->data, c.bytes) << c.name;
    }
}

TEST(AudioClipHeaders, OggOfAnotherCodecKeepsItsBytesWithUnknownLength) {
    std::vector<uint8_t> b = {'O', 'g', 'g', 'S'};
    // Only the "OggS" mark is real; the zeros after it name no codec, so rate and length can't be
    // worked out.
    b.resize(80, 0);
    std::string error;
    auto clip = AudioClip::Decode(b, "ogg", &error);
    ASSERT_TRUE(clip) << error;
    // A length of 0 stands for unknown here and is no error, so code that uses clip lengths must
    // allow for it.
    EXPECT_EQ(clip->length, 0);
    EXPECT_EQ(clip->data, b);
    // Without the "OggS" mark the bytes are not an Ogg file at all and are refused.
    EXPECT_FALSE(AudioClip::Decode(std::vector<uint8_t>(40, 'x'), "ogg", &error));
}

TEST(TextureDecoding, PicturesDeclaringHugeSizesAreRefusedBeforeDecoding) {
    // A PNG header of 100000 x 1 pixels, without any picture data after it.
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0,    0, 0,
                                13,   'I', 'H', 'D', 'R',  0,    1,    0x86, 0xA0, 0, 0,
                                0,    1,   8,   6,   0,    0,    0,    0,    0,    0, 0};
    // The width is given in inches. At the usual 96 pixels per inch, 100in makes 9600 pixels, so
    // the limit has to be applied after units are converted and not to the bare number 100.
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100in" height="10"></svg>)";
    // TruncatedPng has the right signature but ends after 20 bytes, within the header fields, and
    // must count as no PNG. UnknownFormat is turned down for its format name, whatever its bytes
    // are.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* format;
        const char* message;
    } cases[] = {
        {"HugePng", png, "png", "refused"},
        {"HugeSvg", std::vector<uint8_t>(svg.begin(), svg.end()), "svg", "refused"},
        {"Garbage", std::vector<uint8_t>(100, 7), "png", "not a PNG"},
        {"TruncatedPng", std::vector<uint8_t>(png.begin(), png.begin() + 20), "png", "not a PNG"},
        {"UnknownFormat", std::vector<uint8_t>(10, 0), "gif", "unknown picture format"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Texture2D::Decode(c.bytes, c.format, &error)) << c.name;
        // The message tells a picture refused for its size from one that merely failed to decode,
        // which the missing result alone would not.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    }
}

}  // namespace

namespace {

TEST_F(ResourcesTest, ASpriteTakesPivotAndBorderFromItsSidecar) {
    auto plain = Resources::Load<Sprite>("Sprites/star");
    auto framed = Resources::Load<Sprite>("Sprites/panel");
    ASSERT_TRUE(plain);
    ASSERT_TRUE(framed);
    // The star shows the defaults, a centred pivot and no border, against which the panel's values
    // stand out.
    EXPECT_EQ(plain->pivot, (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(plain->border[0] + plain->border[1] + plain->border[2] + plain->border[3], 0.0f);
    EXPECT_EQ(framed->pivot, (Vector2{0.5f, 0.0f}));
    // Four different numbers, so that sides read in the wrong order would be noticed.
    const float expected[4] = {10, 12, 14, 16};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(framed->border[k], expected[k]) << k;
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

TEST_F(ResourcesTest, ABadSidecarIsOneErrorAndTheSpriteKeepsItsDefaults) {
    auto sprite = Resources::Load<Sprite>("Broken/badborder");
    // A broken sidecar costs only the extra settings. The sprite still loads, with a border of 0
    // and one error naming the sidecar file.
    ASSERT_TRUE(sprite) << "the picture itself is fine";
    EXPECT_EQ(sprite->border[0], 0.0f);
    EXPECT_EQ(h.log().Count("badborder.sprite.json", LogLevel::Error), 1) << h.log().Dump();
}

}  // namespace

// Avatars: a number gives the atlas sprite at once; an address is downloaded once (from the loopback server)
// and kept, for the run or until cleanAvatars; a failed download or a reply that is no picture gives the
// default avatar; an image destroyed before its picture arrives is left alone; other references are logged.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "client/services/AvatarManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterUiTypes.h"
#include "framework/json/JArray.h"
#include "framework/json/JObject.h"
#include "framework/json/JValue.h"
#include "framework/resources/UResources.h"
#include "tests/client/ClientFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/RealTimeWait.h"
#include "ui/RegisterUiTypes.h"
#include "ui/widgets/Atlas.h"

namespace clienttest {
namespace {

namespace fs = std::filesystem;
using GameClient::AvatarManager;
using Tessel::Data::Json::JToken;
using testsupport::ScriptedReply;

// A picture small enough to keep in the source. Its width of 24 is what the download test looks
// for in the finished texture.
constexpr const char* kPicture =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="16" viewBox="0 0 24 16">)"
    R"(<rect x="0" y="0" width="24" height="16" fill="#4A90E2"/></svg>)";

// The environment variable wins over the path built into the program, so the tests can also run
// against a source tree in another place.
fs::path SourceResources() {
    const char* dir = std::getenv("TESSEL_SOURCE_DIR");
    return fs::path(dir ? dir : TESSEL_SOURCE_DIR_BUILT) / "assets" / "Resources";
}

// Runs against a real server on the loopback address, with two good pictures and two kinds of
// failure. The two caches are static and outlive a test, so they are emptied both before and after
// it; a picture left behind would save a later test its download.
class AvatarManagerTest : public ClientTest {
protected:
    AvatarManagerTest() {
        // The types are registered before any test loads the atlas or creates an image.
        engine::RegisterUiTypes();
        ::RegisterUiTypes();
        // Puts the atlas where UResources::Load looks for "Avatars". copy_file throws when a
        // source is missing or the target already exists, which fails the test during setup.
        for (const char* file : {"Avatars.svg", "Avatars.atlas.json"})
            fs::copy_file(SourceResources() / file, keys.dir() / file);
        EXPECT_TRUE(server.Start());
        ScriptedReply picture;
        picture.body = kPicture;
        picture.contentType = "image/svg+xml";
        server.Reply("/a.svg", picture);
        server.Reply("/b.svg", picture);
        ScriptedReply missing;
        missing.status = 404;
        missing.body = "no";
        server.Reply("/missing.png", missing);
        // Unlike the 404 above, this reply leaves the status alone; its body is what cannot be
        // turned into a picture.
        ScriptedReply text;
        text.body = "not a picture";
        server.Reply("/text.png", text);
        Clear();
    }
    ~AvatarManagerTest() override {
        server.Stop();
        Clear();
    }
    static void Clear() {
        AvatarManager::keepAvatars.clear();
        AvatarManager::cleanableAvatars.clear();
    }
    /// The atlas sprite of `name`; each load of the atlas gives sprites of its own, so they compare by place.
    std::shared_ptr<engine::Sprite> Atlas(const std::string& name) {
        return UResources::Load<TesselUI::Atlas>("Avatars")->GetSprite(name);
    }
    // Describes a sprite by its left edge and the width of its texture, as pointers from two loads
    // of the atlas would differ. The vertical position is left out, so sprites that differ only in
    // height above the edge look the same.
    static std::string Place(const std::shared_ptr<engine::Sprite>& s) {
        if (!s) return "none";
        return "atlas " + std::to_string(static_cast<int>(s->rect.x)) + " of " +
               std::to_string(s->texture ? s->texture->width : 0);
    }
    /// Asks for the avatar of `url` and runs until it arrives; counts the calls into `calls`.
    std::shared_ptr<engine::Sprite> Fetch(const std::string& url, bool keep, int* calls = nullptr) {
        std::shared_ptr<engine::Sprite> got;
        bool done = false;
        // The callback writes to locals of this method, so the method keeps running frames until
        // the answer is there.
        AvatarManager::GetAvatar(
            JToken(server.Url(url)),
            [&](const std::shared_ptr<engine::Sprite>& s) {
                got = s;
                done = true;
                if (calls) ++*calls;
            },
            keep);
        // A download takes real time, which stepping the harness clock alone does not provide.
        // EXPECT is used because ASSERT cannot return from a function that has a result.
        EXPECT_TRUE(testsupport::RunUntilReal(h, [&] { return done; })) << url;
        return got;
    }
    // Asks the server rather than the manager, so it shows whether an answer really came from the
    // cache.
    size_t RequestsTo(const std::string& path) {
        size_t n = 0;
        for (const auto& r : server.Requests()) n += r.path == path;
        return n;
    }
    testsupport::LoopbackHttpServer server;
};

TEST_F(AvatarManagerTest, ANumberGivesItsAtlasSpriteAtOnce) {
    for (int n : {0, 3}) {
        std::shared_ptr<engine::Sprite> got;
        AvatarManager::GetAvatar(
            JToken(n), [&](const std::shared_ptr<engine::Sprite>& s) { got = s; }, false);
        // No frame has been run since the request, so the sprite must have been handed over within
        // the call.
        ASSERT_TRUE(got) << n;
        EXPECT_EQ(Place(got), Place(Atlas(std::to_string(n))));
    }
    EXPECT_EQ(Place(AvatarManager::DefaultAvatar()), Place(Atlas("0")));
    // Guards the comparisons above: if both sprites had the same place, a wrong one would go
    // unnoticed.
    EXPECT_NE(Place(Atlas("0")), Place(Atlas("3")));
}

TEST_F(AvatarManagerTest, AnAddressIsDownloadedOnceAndAnsweredFromTheCacheAfterwards) {
    auto first = Fetch("/a.svg", false);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->texture->width, 24);
    EXPECT_EQ(first->pivot.x, 0.5f);
    int calls = 0;
    std::shared_ptr<engine::Sprite> again;
    // Calls GetAvatar directly instead of Fetch, which would run frames and hide whether the
    // cached picture is answered at once.
    AvatarManager::GetAvatar(
        JToken(server.Url("/a.svg")),
        [&](const std::shared_ptr<engine::Sprite>& s) {
            again = s;
            ++calls;
        },
        false);
    EXPECT_EQ(calls, 1) << "answered at once";
    // Compares pointers: the second caller gets the same sprite, not a second one made from the
    // same bytes.
    EXPECT_EQ(again, first);
    EXPECT_EQ(RequestsTo("/a.svg"), 1u);
    EXPECT_EQ(AvatarManager::TryGetAvatar(server.Url("/a.svg")), first);
}

TEST_F(AvatarManagerTest, CleaningDropsOnlyThePicturesNotKept) {
    // The last argument decides which of the two caches receives the picture: true for the kept
    // ones, false for those cleanAvatars drops.
    auto kept = Fetch("/a.svg", true);
    auto cleanable = Fetch("/b.svg", false);
    ASSERT_TRUE(kept && cleanable);
    EXPECT_EQ(AvatarManager::keepAvatars.size(), 1u);
    EXPECT_EQ(AvatarManager::cleanableAvatars.size(), 1u);
    AvatarManager::cleanAvatars();
    EXPECT_TRUE(AvatarManager::cleanableAvatars.empty());
    EXPECT_EQ(AvatarManager::TryGetAvatar(server.Url("/b.svg")), nullptr);
    EXPECT_EQ(AvatarManager::TryGetAvatar(server.Url("/a.svg")), kept);
    // Asks for both again; the request counts below show which of the two had to go back to the
    // server.
    Fetch("/a.svg", true);
    Fetch("/b.svg", false);
    EXPECT_EQ(RequestsTo("/a.svg"), 1u) << "kept: not downloaded again";
    EXPECT_EQ(RequestsTo("/b.svg"), 2u) << "cleaned: downloaded again";
}

TEST_F(AvatarManagerTest, AFailedDownloadGivesTheDefaultAvatarAndCachesNothing) {
    // One path fails by its status, the other only when its body is decoded. Both must end in a
    // single call with the default avatar, and neither may be cached, so a later request can try
    // again.
    for (const char* path : {"/missing.png", "/text.png"}) {
        SCOPED_TRACE(path);
        int calls = 0;
        EXPECT_EQ(Place(Fetch(path, false, &calls)), Place(Atlas("0")));
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(AvatarManager::TryGetAvatar(server.Url(path)), nullptr);
    }
    // No server at all.
    const std::string closed = server.Url("/a.svg");
    // The address was taken while the server was still running, and this test has not fetched it
    // before, so no cached picture can answer in place of the failed connection.
    server.Stop();
    bool done = false;
    std::shared_ptr<engine::Sprite> got;
    AvatarManager::GetAvatar(
        JToken(closed),
        [&](const std::shared_ptr<engine::Sprite>& s) {
            got = s;
            done = true;
        },
        false);
    ASSERT_TRUE(testsupport::RunUntilReal(h, [&] { return done; }));
    EXPECT_EQ(Place(got), Place(Atlas("0")));
}

TEST_F(AvatarManagerTest, OtherReferencesAreLoggedAndAnswerNothing) {
    int calls = 0;
    // A bool, an object and a null token. Unlike a failed download, these do not even give the
    // default avatar; each leaves one line in the log.
    for (const JToken& bad : {JToken(true), JToken(Tessel::Data::Json::JObject()), JToken()}) {
        AvatarManager::GetAvatar(
            bad, [&](const std::shared_ptr<engine::Sprite>&) { ++calls; }, false);
    }
    // Frames are run so that an answer arriving late would be counted as well.
    h.Step(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(h.log().Count("参数只能是整数或url:"), 3);
}

TEST_F(AvatarManagerTest, AnImageShowsTheDefaultAtOnceThenItsPictureIfItStillExists) {
    engine::GameObject* kept = engine::GameObject::CreateWith<engine::RectTransform>("Kept");
    auto* image = kept->AddComponent<engine::Image>();
    engine::GameObject* gone = engine::GameObject::CreateWith<engine::RectTransform>("Gone");
    auto* lost = gone->AddComponent<engine::Image>();
    bool called = false;
    AvatarManager::SetAvatarForImage(
        image, JToken(server.Url("/a.svg")), [&] { called = true; }, false);
    AvatarManager::SetAvatarForImage(
        lost, JToken(server.Url("/b.svg")), [&] { called = true; }, false);
    EXPECT_EQ(Place(image->sprite), Place(Atlas("0"))) << "the default at once";
    EXPECT_EQ(Place(lost->sprite), Place(Atlas("0")));
    // Destroyed while its download is still under way, so the picture arrives for an image that no
    // longer exists.
    engine::Destroy(gone);
    // Waits on the cache because onDone gives no signal here. The picture for the destroyed image
    // is cached as well, so the download is finished even when nobody can show it.
    ASSERT_TRUE(testsupport::RunUntilReal(h, [&] {
        return AvatarManager::TryGetAvatar(server.Url("/a.svg")) &&
               AvatarManager::TryGetAvatar(server.Url("/b.svg"));
    }));
    // One more frame, so the image has its picture even if the cache was filled first.
    h.Step();
    EXPECT_EQ(image->sprite, AvatarManager::TryGetAvatar(server.Url("/a.svg")));
    EXPECT_FALSE(called) << "onDone is not called";
    AvatarManager::SetAvatarForImage(image, JToken(2), {}, false);
    EXPECT_EQ(Place(image->sprite), Place(Atlas("2"))) << "a number: at once";
}

}  // namespace
}  // namespace clienttest

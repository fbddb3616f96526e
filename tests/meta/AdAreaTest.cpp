// An advert area shows the host's floating or native advert over its rectangle once its wait is over, hides
// it whenever it goes, and an area of the other kind, or one without a camera, never asks the host.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "client/Client.h"
#include "client/bridge/DesktopHost.h"
#include "client/bridge/NativeModule.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "meta/map/ShowFloatNativeAds.h"
#include "tests/meta/MetaFixture.h"

namespace {

using metatest::MetaTest;

// Puts a recording host behind the native bridge and checks which calls an advert area sends to
// it. Make builds the area under a canvas with a wait of 0.5 s, Camera adds the main camera that
// the area needs, and Calls counts how often the host was asked for something by name. Time only
// passes through the harness, so the wait can be tested on both sides. The host is set before the
// client starts and taken out again in the destructor, because the bridge holds it globally.
class AdArea : public MetaTest {
protected:
    AdArea() {
        GameClient::NativeModule::SetHost(host);
        GameClient::Client::Create()->Init(nullptr);
        h.Step();
    }
    ~AdArea() override { GameClient::NativeModule::SetHost(nullptr); }
    // Counts over the host's whole life, not since the last check. The two rows below can both
    // start from 0 only because their names differ.
    int Calls(const std::string& name) const {
        return static_cast<int>(std::count(host->calls.begin(), host->calls.end(), name));
    }
    ShowFloatNativeAds* Make(NativeAdsType type) {
        engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* area = engine::GameObject::CreateWith<engine::RectTransform>("AdArea");
        area->transform()->SetParent(canvas->transform(), false);
        auto* ads = area->AddComponent<ShowFloatNativeAds>();
        ads->type = type;
        // Set after AddComponent but before the next frame, so the wait already has this length
        // when time starts to run.
        ads->waitTime = 0.5f;
        return ads;
    }
    void Camera() {
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        // The tag is what makes it the main camera; a camera component alone would not be found as
        // such.
        camera->tag = "MainCamera";
        camera->AddComponent<engine::Camera>();
    }
    // Declared last, yet ready in the constructor's body, since members are initialised before it
    // runs. It is shared with the bridge, so the test can go on reading the calls.
    std::shared_ptr<GameClient::DesktopHost> host = std::make_shared<GameClient::DesktopHost>();
};

TEST_F(AdArea, ShowsItsKindAfterItsWaitAndHidesItWhenItGoes) {
    struct Row {
        NativeAdsType type;
        const char* show;
        const char* hide;
    } rows[] = {{NativeAdsType::FloatAds, "showFloatAds", "hideFloatAds"},
                {NativeAdsType::NativeAds, "showNativeAds", "hideNativeAds"}};
    Camera();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.show);
        ShowFloatNativeAds* ads = Make(r.type);
        // 0.4 s is short of the wait of 0.5 s; the 0.2 s that follow bring it to 0.6 s.
        h.RunFor(0.4);
        EXPECT_EQ(Calls(r.show), 0) << "not before its wait";
        h.RunFor(0.2);
        EXPECT_EQ(Calls(r.show), 1);
        ads->gameObject()->SetActive(false);
        EXPECT_EQ(Calls(r.hide), 1);
        // Switched on again so that destroying it is a second way of going: the count of hides
        // must rise from 1 to 2.
        ads->gameObject()->SetActive(true);
        engine::DestroyImmediate(ads->gameObject());
        EXPECT_EQ(Calls(r.hide), 2) << "also when destroyed";
    }
}

TEST_F(AdArea, AnAreaOfTheOtherKindOrWithoutACameraNeverShows) {
    // Starting the client may already have called the host, so only calls from here on are
    // examined.
    const size_t before = host->calls.size();
    ShowFloatNativeAds* other = Make(NativeAdsType::Other);
    h.RunFor(1);
    engine::DestroyImmediate(other->gameObject());
    Make(NativeAdsType::FloatAds);
    h.RunFor(1);
    EXPECT_EQ(Calls("showFloatAds"), 0) << "no main camera";
    // Searching for a part of the name covers show and hide of both kinds at once, which the count
    // of one name above does not.
    for (size_t i = before; i < host->calls.size(); ++i)
        EXPECT_EQ(host->calls[i].find("Ads"), std::string::npos) << host->calls[i];
}

}  // namespace

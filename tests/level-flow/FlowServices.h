#pragma once
// Stand-ins for the client host and the meta-game as the level screens reach them through GameServices:
// ads that record the banner calls, a VIP switch, action points, the interstitial service, the map's locks.
// A test registers the ones it needs; each unregisters itself when it goes.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game-data/services/GameServices.h"

namespace screens {

struct RecordingAds : IAdsModule {
    std::vector<std::string> calls;  // "show:<placement>", "hide"
    void ShowBanner(const std::string& placement) override { calls.push_back("show:" + placement); }
    void HideBanner() override { calls.push_back("hide"); }
};

struct FakeClient : IClientHost {
    RecordingAds ads;
    IAdsModule& Ads() override { return ads; }
    FakeClient() { GameServices::Register<IClientHost>(this); }
    ~FakeClient() override { GameServices::Unregister<IClientHost>(this); }
};

struct FakeVIP : IVIPManager {
    bool vip = false;
    bool isVip() const override { return vip; }
    FakeVIP() { GameServices::Register<IVIPManager>(this); }
    ~FakeVIP() override { GameServices::Unregister<IVIPManager>(this); }
};

struct FakeActionPoints : IActionPointManager {
    int points = 30;
    bool infinite = false;
    int64_t modTime = 77;
    int adds = 0;  // AddAP calls
    int cuts = 0;  // of them with the period restarted (iscutfrom30)
    bool IsInfiniteAP() const override { return infinite; }
    int CurrentAP() const override { return points; }
    int64_t ModTime() const override { return modTime; }
    void SetModTime(int64_t seconds) override { modTime = seconds; }
    void AddAP(bool isLimit, int point, bool iscutfrom30) override {
        ++adds;
        EXPECT_FALSE(isLimit);
        if (iscutfrom30) {
            ++cuts;
            modTime = 0;
        }
        points = std::max(0, std::min(1000, points + point));
    }
    FakeActionPoints() { GameServices::Register<IActionPointManager>(this); }
    ~FakeActionPoints() override { GameServices::Unregister<IActionPointManager>(this); }
};

struct FakeCommonService : ICommonService {
    std::vector<std::string> inters;  // placements asked for
    void ShowInter(const std::string& placement, std::function<void()>, std::function<void()>) override {
        inters.push_back(placement);
    }
    FakeCommonService() { GameServices::Register<ICommonService>(this); }
    ~FakeCommonService() override { GameServices::Unregister<ICommonService>(this); }
};

struct FakeMap : IMapScene {
    std::set<int> locked;  // entries of the 30-level lock list that are set
    engine::Ref<engine::GameObject> person;
    bool IsLOCK30Level(int index) const override { return locked.count(index) > 0; }
    engine::GameObject* Person() const override { return person.Get(); }
    FakeMap() { GameServices::Register<IMapScene>(this); }
    ~FakeMap() override { GameServices::Unregister<IMapScene>(this); }
};

}  // namespace screens

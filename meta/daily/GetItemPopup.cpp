#include "meta/daily/GetItemPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game-data/progress/GameData.h"
#include "game-data/services/GameServices.h"

using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JToken;

namespace {
class ItemPopupService : public IGetItemPopup {
public:
    void Show(const JArray& re, bool showAd, std::function<void()> closeCb) override {
        GetItemPopup::Show(re, showAd, std::move(closeCb));
    }
};
ItemPopupService gService;
}  // namespace

void GetItemPopup::RegisterService() {
    GameServices::Register<IGetItemPopup>(&gService);
}

void GetItemPopup::Show(const JArray& re, bool showAd, std::function<void()> closeCb) {
    _rewards = re;
    _showAd = showAd;
    _closeCb = std::move(closeCb);
    GameData* data = GameData::Ins();
    IPopupOpener* opener = data ? data->getItemPopup.Get() : nullptr;
    if (opener) {
        opener->OpenPopup(false, false);
        return;
    }
    engine::Debug::LogError("GetItemPopup: no reward popup to open; the reward is credited without it");
    Credit(_rewards);
    if (auto cb = _closeCb) cb();
}

int GetItemPopup::Credit(const JArray& rewards) {
    GameData* data = GameData::Ins();
    if (!data || rewards == nullptr) return 0;
    int credited = 0;
    for (JToken entry : rewards) {
        int type = entry["itemId"].OptInt(-1);
        if (!IsRewardType(type)) {
            engine::Debug::LogError("GetItemPopup: no item of kind " + entry["itemId"].ToString());
            continue;
        }
        data->ChangeItem(static_cast<RewardType>(type), entry["amount"].OptInt(0));
        ++credited;
    }
    return credited;
}

void GetItemPopup::Start() {
    _count = Credit(_rewards);
}

void GetItemPopup::CloseClick() {
    engine::Destroy(gameObject());
    if (auto cb = _closeCb) cb();
}

void GetItemPopup::Describe(engine::Reflect<GetItemPopup>& r) {
    r.Base<engine::Behaviour>();
    r.Method("CloseClick", &GetItemPopup::CloseClick);
}

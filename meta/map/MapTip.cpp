/*
 * Toggles a map marker as the map scrolls and passes its level and picture to MapTipPopup on a
 * tap. Start subscribes to MapChange and OnDestroy unsubscribes, so the handler also runs while
 * the marker is inactive, which is how it can switch itself back on.
 */
#include "meta/map/MapTip.h"

#include "game-data/events/EventManager.h"
#include "game-data/progress/GameData.h"
#include "meta/map/MapTipPopup.h"

bool MapTip::IsShow() const {
    const GameData* data = GameData::Ins();
    return level >= (data ? data->GetOpendedLevel() : 1);
}

void MapTip::OnClick() {
    const engine::Image* image = icon.Get();
    MapTipPopup::Show(level, image ? image->sprite : nullptr);
}

void MapTip::OnMapChange(float y) {
    if (!IsShow()) return;
    const float t = transform()->localPosition().y;
    // Same as |y + t| < kShowRange: a tip at t = 3000 shows for y between -4000 and -2000, both
    // ends excluded.
    gameObject()->SetActive(-kShowRange - t < y && y < kShowRange - t);
}

void MapTip::Start() {
    gameObject()->SetActive(false);
    // The handler holds a Ref, not a raw pointer, and checks it on each event before touching the
    // tip.
    engine::Ref<MapTip> self(this);
    listener_ = EventManager::MapChange().Register([self](GameClient::ClientEvent&, const auto& args) {
        MapTip* tip = self.Get();
        if (!tip || args.empty()) return;
        tip->OnMapChange(static_cast<float>(args[0].AsFloat()));
    });
}

void MapTip::OnDestroy() {
    if (listener_ != 0) EventManager::MapChange().Remove(listener_);
    listener_ = 0;
}

void MapTip::Describe(engine::Reflect<MapTip>& r) {
    r.Base<engine::Behaviour>();
    r.Field("level", &MapTip::level).Field("icon", &MapTip::icon);
    r.Method("OnClick", &MapTip::OnClick);
}

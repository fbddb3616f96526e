/*
 * Hands a tip's level and picture to a popup through static fields, because Show runs before the
 * popup's own Start can read them.
 */
#include "meta/map/MapTipPopup.h"

#include <string>

#include "framework/localisation/LocalizedUtil.h"
#include "meta/map/MapScene.h"

using Tessel::Localization::LocalizedUtil;

void MapTipPopup::Show(int tipLevel, std::shared_ptr<engine::Sprite> tipSprite) {
    // Both values must be stored before OpenPopup, as Start fills the widgets from them; a later
    // Show overwrites them.
    level = tipLevel;
    sprite = std::move(tipSprite);
    if (MapScene* map = MapScene::Ins())
        if (IPopupOpener* opener = map->mapTipPopup.Get()) opener->OpenPopup(true, true);
}

void MapTipPopup::Start() {
    if (engine::Image* image = icon.Get()) image->sprite = sprite;
    // Level 12 looks up "MapTipPopup_Title12", so each tip level needs its own pair of text keys.
    if (engine::Text* t = title.Get())
        t->text = LocalizedUtil::t("MapTipPopup_Title" + std::to_string(level));
    if (engine::Text* t = des.Get()) t->text = LocalizedUtil::t("MapTipPopup_Des" + std::to_string(level));
}

void MapTipPopup::Describe(engine::Reflect<MapTipPopup>& r) {
    r.Base<engine::Behaviour>();
    r.Field("title", &MapTipPopup::title).Field("icon", &MapTipPopup::icon).Field("des", &MapTipPopup::des);
}

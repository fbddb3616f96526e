/*
 * Both pointer handlers end the scroll tween that MapScene keeps in tw, if a map exists.
 */
#include "meta/map/MapClick.h"

#include "meta/map/MapScene.h"

namespace {
void StopScroll() {
    if (MapScene* map = MapScene::Ins()) map->tw.Kill(false);
}
}  // namespace

void MapClick::OnPointerDown(engine::PointerEventData&) {
    StopScroll();
}

void MapClick::OnPointerClick(engine::PointerEventData&) {
    StopScroll();
}

/*
 * Switches two pictures and a list of objects between a covered and a normal look. Both handlers
 * go through Apply, which sets fixed values, so repeated calls do no harm and the last one
 * decides.
 */
#include "client/services/MainBGManager.h"

#include "engine/core/GameObject.h"

namespace GameClient {

void MainBGManager::onMainBoardCover() {
    Apply(0.58f, false);
}

void MainBGManager::onMainBoardResume() {
    Apply(1, true);
}

void MainBGManager::Apply(float alpha, bool shown) {
    // The whole colour is replaced, so a tint set elsewhere on these pictures is lost.
    for (engine::Image* image : {flower.Get(), word.Get()})
        if (image) image->color = engine::Color{1, 1, 1, alpha};
    for (const auto& item : hide)
        if (engine::GameObject* go = item.Get()) go->SetActive(shown);
}

void MainBGManager::Describe(engine::Reflect<MainBGManager>& r) {
    r.Base<engine::Behaviour>();
    r.Field("flower", &MainBGManager::flower)
        .Field("word", &MainBGManager::word)
        .Field("hide", &MainBGManager::hide);
    r.Method("onMainBoardCover", &MainBGManager::onMainBoardCover)
        .Method("onMainBoardResume", &MainBGManager::onMainBoardResume);
}

}  // namespace GameClient

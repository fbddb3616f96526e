#pragma once
// The level map's controller, a per-scene singleton (MapScene::Ins()). In this first form it works out the
// 30-level locks when the map starts and holds the player's marker; the level buttons and the pre-level
// popup read both through GameServices::Map().

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "framework/Singleton.h"
#include "game-data/services/IMapScene.h"

class MapScene : public Singleton<MapScene>, public IMapScene {
public:
    static constexpr int kLockCount = 14;

    /// Entry i: the i-th block of thirty levels after the first is locked (its three groups of ten
    /// before hold fewer than 85 stars).
    std::array<bool, kLockCount> isLOCK30Level{};
    engine::Ref<engine::GameObject> person;  // the player's marker

    bool IsLOCK30Level(int index) const override;
    engine::GameObject* Person() const override { return person.Get(); }
    /// Recomputes the lock table from the star groups of the saved progress.
    void Every30LevelLock();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Describe(engine::Reflect<MapScene>& r);
};

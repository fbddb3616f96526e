// What the explosions share on the board: effects from the pool.

#include "board/Board.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/world/EffectPool.h"

engine::GameObject* Board::SpawnEffect(const std::string& path, engine::Vector3 worldPosition) {
    auto prefab = LoadTemplate(path);
    if (!prefab) return nullptr;
    engine::GameObject* effect = engine::EffectPool::Shared().Spawn(
        path, [prefab] { return engine::Instantiate(prefab, nullptr, false); });
    if (effect) effect->transform()->SetPosition(worldPosition);
    return effect;
}

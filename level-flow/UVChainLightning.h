#pragma once
// UVChainLightning: the bolt between two pieces while a rainbow changes a colour ("Prefabs/ChainLightning").
// The rainbow combo sets `target` (the rainbow) and `start` (the piece being changed) and calls Destroy()
// 0.2 s later. Every frame the line gets a new jagged path: the straight line is halved again and again,
// each middle point pushed off by up to half the current displacement, until the displacement falls below
// `detail`. The jitter draws from the look stream.

#include <vector>

#include "board/services/IUVChainLightning.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/world/LineRenderer.h"

class UVChainLightning : public IUVChainLightning {
public:
    float detail = 1;
    float displacement = 15;
    float yOffset = 0;  // both ends stand this far above their pieces
    engine::Ref<engine::LineRenderer> _lineRender;
    std::vector<engine::Vector3> _linePosList;

    void Awake() override;
    /// Draws a new bolt (not while the game is paused).
    void Update() override;
    /// Appends the points of the bolt from `a` toward `b`, without `b` itself.
    void CollectLinPos(engine::Vector3 a, engine::Vector3 b, float d);
    void Destroy() override;

    static void Describe(engine::Reflect<UVChainLightning>& r);

private:
    static constexpr int kMaxDepth = 10;
    void Collect(engine::Vector3 a, engine::Vector3 b, float d, int depth);
};

/*
 * Draws a jagged bolt between two transforms by splitting the line in halves and shifting each
 * midpoint at random. Update rebuilds the points each frame, so the bolt flickers and follows its
 * ends.
 */
#include "level-flow/UVChainLightning.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {
// An unset end falls back to the world origin, without the offset.
engine::Vector3 EndOf(const engine::Ref<engine::Transform>& end, float yOffset) {
    const engine::Transform* t = end.Get();
    return t ? t->position() + engine::Vector3::up() * yOffset : engine::Vector3::zero();
}
}  // namespace

void UVChainLightning::Awake() {
    _lineRender = GetComponent<engine::LineRenderer>();
    _linePosList.clear();
}

void UVChainLightning::Update() {
    // While the game is paused the last bolt stays as drawn.
    if (engine::Time::timeScale() == 0) return;
    _linePosList.clear();
    engine::Vector3 to = EndOf(target, yOffset);
    engine::Vector3 from = EndOf(start, yOffset);
    CollectLinPos(from, to, displacement);
    // Collect adds only the start of each segment, so the final end is added here.
    _linePosList.push_back(to);
    if (engine::LineRenderer* line = _lineRender.Get()) line->SetPositions(_linePosList);
}

void UVChainLightning::CollectLinPos(engine::Vector3 a, engine::Vector3 b, float d) {
    Collect(a, b, d, 0);
}

void UVChainLightning::Collect(engine::Vector3 a, engine::Vector3 b, float d, int depth) {
    // A template's detail of 0 or a huge displacement would halve without end: such a bolt stops at
    // kMaxDepth halvings (1024 segments), far finer than a screen shows.
    if (!(d >= detail) || depth >= kMaxDepth) {
        _linePosList.push_back(a);
        return;
    }
    engine::Random& look = engine::Random::Look();
    engine::Vector3 mid = (a + b) * 0.5f;
    mid.x += (look.value() - 0.5f) * d;
    mid.y += (look.value() - 0.5f) * d;
    mid.z += (look.value() - 0.5f) * d;
    // The first half goes before the second to keep the points in order. With displacement 4 and
    // detail 1 the shifts use 4, 2 and 1, giving 8 segments.
    Collect(a, mid, d / 2, depth + 1);
    Collect(mid, b, d / 2, depth + 1);
}

void UVChainLightning::Destroy() {
    // Qualified, because the member of the same name would hide the engine's function.
    engine::Destroy(gameObject());
}

void UVChainLightning::Describe(engine::Reflect<UVChainLightning>& r) {
    r.Base<IUVChainLightning>();
    r.Field("detail", &UVChainLightning::detail).Field("displacement", &UVChainLightning::displacement);
    r.Field("yOffset", &UVChainLightning::yOffset).Field("_lineRender", &UVChainLightning::_lineRender);
}

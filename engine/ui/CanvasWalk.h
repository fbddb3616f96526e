#pragma once
// The walk over one sorting canvas that both drawing and hit tests use: its graphics in hierarchy order
// (sibling order is draw order), each with the clip of the masks above it, the alpha of its canvas groups
// and whether those groups let touches hit it. Inactive objects and disabled graphics are left out;
// nested canvases that sort on their own are walked separately.

#include <optional>
#include <vector>

#include "engine/render/RenderQueue.h"

namespace engine {

class Canvas;
class Graphic;

struct CanvasEntry {
    Graphic* graphic = nullptr;
    std::optional<ClipRect> clip;  // queue pixels (origin top left)
    float alpha = 1;
    bool blocksRaycasts = true;
    bool drawn = true;  // false for a hidden mask graphic
};

/// Collects the entries of `canvas` (a sorting canvas) for a queue `queueHeight` pixels tall.
std::vector<CanvasEntry> WalkCanvas(const Canvas& canvas, int queueHeight);

}  // namespace engine

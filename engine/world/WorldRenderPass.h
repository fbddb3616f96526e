#pragma once
// The world's part of the frame's drawing: for every enabled camera, by depth, the visible sprites, lines
// and particles of the current World in draw order (sorting layer, order in layer, hierarchy), projected to
// queue pixels. Whatever lies wholly outside a camera's part of the screen is left out. The first camera's
// background colour is the queue's clear colour.

#include "engine/render/RenderQueue.h"

namespace engine {

class WorldRenderPass {
public:
    /// Registers the pass with the Renderer at Renderer::kWorldPassOrder; later calls do nothing.
    static void Attach();
    static void Detach();
    static bool attached();
    /// Adds the world to `queue` (what the registered pass does each frame).
    static void Build(RenderQueue& queue);
};

}  // namespace engine

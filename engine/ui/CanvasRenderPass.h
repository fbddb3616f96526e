#pragma once
// The canvas pass of the renderer: after the world pass it draws every active sorting canvas of the
// current World (UiSystem order) and, in each, its graphics in hierarchy order, in queue pixels with the
// masks' clip rects and the canvas groups' alpha. It runs the canvas update first if the frame has not.

#include "engine/render/RenderQueue.h"

namespace engine {

class CanvasRenderPass {
public:
    /// Adds the pass to the Renderer (once per process; it always draws the current World).
    static void Register();
    /// Draws the current World's canvases into `queue`.
    static void Draw(RenderQueue& queue);
};

}  // namespace engine

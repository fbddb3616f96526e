#pragma once
// The frame's drawing: in the World's render phase the Renderer asks every registered pass, in order, to
// add its commands to the queue (world sprites through cameras first, then UI canvases), and hands the
// queue to the active back end. With no back end (plain headless runs) the passes are not even asked.

#include <memory>

#include "engine/render/RenderQueue.h"

namespace engine {

/// Draws a finished queue. Implementations: an SDL window, an offscreen surface (screenshots), a recorder.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    virtual void Draw(const RenderQueue& queue) = 0;
};

class Renderer {
public:
    /// Pass orders used by the engine's own passes.
    static constexpr int kWorldPassOrder = 100;
    static constexpr int kCanvasPassOrder = 200;

    /// Adds a pass; lower orders draw first. Returns an id for RemovePass.
    static int AddPass(int order, RenderPass pass);
    static void RemovePass(int id);
    /// Fills `queue` from every pass (width and height are taken from the Screen).
    static void BuildQueue(RenderQueue& queue);

    /// The back end that draws each frame; null draws nothing.
    static void SetBackend(std::shared_ptr<IRenderBackend> backend);
    static IRenderBackend* backend();
    /// Hooks the renderer into the current World's render phase (once per World).
    static void Attach();
    /// Builds and draws one frame now (screenshots).
    static void RenderNow();
};

}  // namespace engine

/*
 * Feeds canvas graphics to the render queue when the renderer runs the pass: the canvases are
 * updated, then walked one by one, and each visible entry fills the queue through its own
 * CanvasDraw.
 */
#include "engine/ui/CanvasRenderPass.h"

#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void CanvasRenderPass::Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Renderer::AddPass(Renderer::kCanvasPassOrder, [](RenderQueue& queue) {
        if (World::HasCurrent()) Draw(queue);
    });
}

void CanvasRenderPass::Draw(RenderQueue& queue) {
    UiSystem& ui = UiSystem::Get();
    // Runs first so that the walk below reads updated canvases.
    ui.UpdateCanvases();
    for (Canvas* canvas : ui.SortingCanvases()) {
        for (const CanvasEntry& e : WalkCanvas(*canvas, queue.height)) {
            // The walk also serves hit tests, so it lists hidden mask graphics and fully
            // transparent entries that must not be drawn.
            if (!e.drawn || e.alpha <= 0) continue;
            CanvasDraw draw(queue, *canvas, *e.graphic->transform(), e.clip, e.alpha);
            draw.SetGrey(e.graphic->materialForRendering()->grey());
            World::Guard("draw", e.graphic->name(), [&] { e.graphic->Populate(draw); });
        }
    }
}

}  // namespace engine

/*
 * Fills a new render queue from the renderer, draws it into an offscreen target made for this one
 * call, and returns what the save reports.
 */
#include "app/Screenshot.h"

#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderBackend.h"

namespace tessel {

bool SaveScreenshotPng(const std::string& path, std::string* error) {
    auto shot =
        engine::SdlRenderBackend::CreateOffscreen(engine::Screen::width(), engine::Screen::height(), error);
    if (!shot) return false;
    engine::RenderQueue queue;
    engine::Renderer::BuildQueue(queue);
    shot->Draw(queue);
    return shot->SavePng(path, error);
}

}  // namespace tessel

#pragma once
// The SDL2 back end: draws a RenderQueue with SDL_RenderGeometry (textured and coloured triangles), clip
// rectangles for masks, and text through FontService. It targets either a window, letterboxing the
// queue's logical size into the window's drawable size each frame (so resizing keeps the picture right),
// or an offscreen software surface for headless screenshots (no video device needed).
//
// Textures are uploaded from Texture2D on first use and again when its `version` changes; the cache holds
// them weakly (by pointer, checked against a weak_ptr) and frees an upload once its Texture2D is gone.
// Laid-out text is cached as white coverage textures, tinted per draw, and dropped when unused a while.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Letterbox.h"
#include "engine/render/Renderer.h"

struct SDL_Window;

namespace engine {

class SdlRenderBackend : public IRenderBackend {
public:
    /// Draws into an offscreen surface of `width` x `height` pixels. Null (with `error` set) on failure.
    static std::shared_ptr<SdlRenderBackend> CreateOffscreen(int width, int height,
                                                             std::string* error = nullptr);
    /// Draws into `window` (not owned; it must outlive the back end) and presents each frame.
    static std::shared_ptr<SdlRenderBackend> CreateForWindow(SDL_Window* window, bool vsync,
                                                             std::string* error = nullptr);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    void Draw(const RenderQueue& queue) override;

    /// On the software renderer, axis-aligned quads of one colour are blitted instead of filled as
    /// triangles, and offscreen the clear is our own fill (the default; the picture is the same). Off draws
    /// every quad as triangles and clears through SDL, to compare.
    void SetQuadBlits(bool on);

    bool offscreen() const;
    /// Offscreen: writes the last drawn frame as a PNG file. False, with the reason in `error`, on failure.
    bool SavePng(const std::string& path, std::string* error = nullptr) const;
    /// Offscreen: a pixel of the last frame as 0xRRGGBBAA (0 outside the surface or for a window).
    uint32_t ReadPixel(int x, int y) const;
    /// Where the last frame's picture sat in the output.
    const Letterbox& letterbox() const;

    struct Stats {
        uint64_t frames = 0;
        uint64_t textureUploads = 0;  // creations and re-uploads of Texture2D pixels
        uint64_t textBuilds = 0;      // text textures laid out and rasterised
        uint64_t batches = 0;         // geometry submissions of the last frame
        size_t cachedTextures = 0;
        size_t cachedTexts = 0;
    };
    const Stats& stats() const;

private:
    struct Impl;
    explicit SdlRenderBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

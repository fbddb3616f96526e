/*
 * Builds small render queues and measures what an offscreen back end drew from them. A test takes
 * a queue from Queue, adds rectangles with Box, has the back end draw it, then reads single pixels
 * or lets Scan fold the matching ones into an Ink. Colours are compared as packed 0xRRGGBBAA
 * words, which Rgba makes and Channel takes apart. Queue and InkIn share kClear by default, so
 * what differs from it counts as drawn.
 */
#pragma once
// Small helpers for drawing queues offscreen and reading the result.

#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/RenderQueue.h"
#include "engine/render/SdlRenderBackend.h"

namespace rendertest {

inline constexpr engine::Color kClear{0.1f, 0.1f, 0.1f, 1};

inline engine::RenderQueue Queue(int w, int h) {
    engine::RenderQueue q;
    q.width = w;
    q.height = h;
    q.clearColor = kClear;
    return q;
}

// Corners and uvs pair up by index, clockwise from the top left with y growing downwards.
inline void Box(engine::RenderQueue& q, float x, float y, float w, float h, engine::Color c,
                std::optional<engine::ClipRect> clip = std::nullopt,
                std::shared_ptr<engine::Texture2D> texture = nullptr) {
    const engine::Vector2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    const engine::Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    q.Quad(std::move(texture), corners, uvs, c, clip);
}

/// A parameterised test's name from its case's `name`: letters and digits kept, the rest underscores.
struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    }
};

// Clamping comes first, so a value above 1 can't spill into the next channel's bits. 0.5 gives
// 127.5, which lround takes to 128.
inline uint32_t Rgba(engine::Color c) {
    auto b = [](float v) { return static_cast<uint32_t>(std::lround(engine::Mathf::Clamp01(v) * 255)); };
    return (b(c.r) << 24) | (b(c.g) << 16) | (b(c.b) << 8) | b(c.a);
}

// i runs from 0 (red, shifted by 24) to 3 (alpha, shifted by 0).
inline int Channel(uint32_t rgba, int i) {
    return static_cast<int>((rgba >> (24 - 8 * i)) & 0xFF);
}

/// Every colour channel within `tolerance` of the other's.
inline bool Near(uint32_t a, uint32_t b, int tolerance = 8) {
    for (int i = 0; i < 4; ++i)
        if (std::abs(Channel(a, i) - Channel(b, i)) > tolerance) return false;
    return true;
}

/// Pixels differing from the clear colour inside [x0, x1) x [y0, y1).
struct Ink {
    int count = 0;
    // Without ink these stay at their start values, so check count before using them.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    double sumX = 0, sumY = 0;
    double cx() const { return count ? sumX / count : 0; }
    double cy() const { return count ? sumY / count : 0; }
};

// x1 and y1 are exclusive, but the resulting maxX and maxY are inclusive.
template <class Pred>
Ink Scan(const engine::SdlRenderBackend& b, int x0, int y0, int x1, int y1, Pred pred) {
    Ink ink;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (pred(b.ReadPixel(x, y))) {
                ++ink.count;
                ink.minX = std::min(ink.minX, x);
                ink.maxX = std::max(ink.maxX, x);
                ink.minY = std::min(ink.minY, y);
                ink.maxY = std::max(ink.maxY, y);
                ink.sumX += x;
                ink.sumY += y;
            }
    return ink;
}

inline Ink InkIn(const engine::SdlRenderBackend& b, int x0, int y0, int x1, int y1,
                 engine::Color background = kClear) {
    uint32_t bg = Rgba(background);
    return Scan(b, x0, y0, x1, y1, [bg](uint32_t p) { return !Near(p, bg, 2); });
}

}  // namespace rendertest

#pragma once
// Screenshots of scene tests: the current frame drawn offscreen, kept as an artefact in the build tree
// (artefacts/screenshots) and checked to be a picture: not one colour, and some variety of colours.
// The including test target defines TESSEL_BINARY_DIR_BUILT (TESSEL_BINARY_DIR can move it).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderBackend.h"

namespace testsupport {

inline std::filesystem::path ScreenshotDir() {
    const char* build = std::getenv("TESSEL_BINARY_DIR");
    std::filesystem::path root =
        build && *build ? std::filesystem::path(build) : std::filesystem::path(TESSEL_BINARY_DIR_BUILT);
    std::filesystem::path dir = root / "artefacts" / "screenshots";
    std::filesystem::create_directories(dir);
    return dir;
}

/// Draws the frame at `width` x `height`, saves it as `name`.png and checks it is no blank picture.
inline void ShootAndCheck(const std::string& name, int width = 1080, int height = 1920) {
    SCOPED_TRACE("screenshot " + name);
    std::string error;
    auto shot = engine::SdlRenderBackend::CreateOffscreen(width, height, &error);
    ASSERT_TRUE(shot) << error;
    engine::RenderQueue queue;
    engine::Renderer::BuildQueue(queue);
    shot->Draw(queue);
    const std::filesystem::path file = ScreenshotDir() / (name + ".png");
    ASSERT_TRUE(shot->SavePng(file.string(), &error)) << error;
    std::map<uint32_t, int> colours;
    int samples = 0;
    for (int y = 5; y < height; y += 24)
        for (int x = 5; x < width; x += 24, ++samples) colours[shot->ReadPixel(x, y) | 0xFF]++;
    int commonest = 0;
    for (const auto& entry : colours) commonest = std::max(commonest, entry.second);
    EXPECT_GE(colours.size(), 12u) << file;
    EXPECT_LT(commonest, samples * 9 / 10) << file << ": one colour fills the screen";
}

}  // namespace testsupport

// The renderer's frame hook and the recording back end: every World gets drawn, once per frame.

#include <gtest/gtest.h>

#include <optional>

#include "engine/render/RecordingRenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

TEST(Renderer, EveryNewWorldIsDrawnOncePerFrame) {
    auto rec = std::make_shared<RecordingRenderBackend>();
    Renderer::SetBackend(rec);
    int frame = 0;
    int pass = Renderer::AddPass(Renderer::kCanvasPassOrder, [&](RenderQueue& q) {
        DrawText t;
        t.text = "frame " + std::to_string(++frame);
        q.Text(t);
    });
    // Worlds made one after another can take the same address (here always: the same storage); each
    // must still be hooked.
    std::optional<World> world;
    for (int round = 0; round < 3; ++round) {
        world.reset();
        world.emplace();
        Renderer::Attach();
        Renderer::Attach();  // a second attach in the same world adds nothing
        int before = rec->frames();
        world->Step();
        world->Step();
        EXPECT_EQ(rec->frames() - before, 2) << "world " << round;
    }
    world.reset();
    EXPECT_EQ(rec->Texts(), std::vector<std::string>{"frame 6"});
    Renderer::RemovePass(pass);
    Renderer::SetBackend(nullptr);
}

TEST(Renderer, WithoutABackEndThePassesAreNotAsked) {
    engine::testing::Harness h;
    Renderer::SetBackend(nullptr);
    int asked = 0;
    int pass = Renderer::AddPass(0, [&](RenderQueue&) { ++asked; });
    Renderer::Attach();
    h.Step(3);
    EXPECT_EQ(asked, 0);
    RenderQueue q;
    Renderer::BuildQueue(q);  // a screenshot still can
    EXPECT_EQ(asked, 1);
    Renderer::RemovePass(pass);
}

}  // namespace

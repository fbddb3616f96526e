#pragma once
// A back end that draws nothing and keeps the last frame's queue, so tests can read what a pass emitted.

#include "engine/render/Renderer.h"

namespace engine {

class RecordingRenderBackend : public IRenderBackend {
public:
    void Draw(const RenderQueue& queue) override {
        last_ = queue;
        ++frames_;
    }
    /// The queue of the last drawn frame (empty before the first).
    const RenderQueue& last() const { return last_; }
    int frames() const { return frames_; }
    /// Texts of the last frame's text commands, in draw order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (auto& c : last_.commands)
            if (c.text) out.push_back(c.text->text);
        return out;
    }

private:
    RenderQueue last_;
    int frames_ = 0;
};

}  // namespace engine

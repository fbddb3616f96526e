/*
 * Appends commands to the frame's list, each with its own optional clip and either triangles or a
 * text.
 */
#include "engine/render/RenderQueue.h"

namespace engine {

void RenderQueue::Quad(std::shared_ptr<Texture2D> texture, const Vector2 corners[4], const Vector2 uvs[4],
                       Color color, std::optional<ClipRect> clip) {
    RenderCommand cmd;
    cmd.clip = clip;
    DrawTriangles tri;
    tri.texture = std::move(texture);
    // Two triangles sharing the diagonal from top left to bottom right; corners 0 and 2 are stored
    // twice, six vertices in all.
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order) tri.vertices.push_back({corners[i], uvs[i], color});
    cmd.triangles = std::move(tri);
    commands.push_back(std::move(cmd));
}

void RenderQueue::Text(DrawText text, std::optional<ClipRect> clip) {
    RenderCommand cmd;
    cmd.clip = clip;
    cmd.text = std::move(text);
    commands.push_back(std::move(cmd));
}

}  // namespace engine

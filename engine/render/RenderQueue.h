#pragma once
// What a frame draws, as a flat list of commands in screen pixels (origin top left, y down). The scene
// passes (world sprites, UI canvases) fill it; a back end (SDL window, offscreen surface, or none) draws it.
// Commands are drawn in list order.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Font.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Math.h"

namespace engine {

struct RenderVertex {
    Vector2 position;  // screen pixels
    Vector2 uv;        // 0..1 over the texture, (0,0) top left
    Color color;       // multiplied with the texture (or the colour itself when untextured)
};

/// Clip rectangle in screen pixels (masks).
struct ClipRect {
    float x = 0, y = 0, width = 0, height = 0;
};

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// Looks drawn around a text. Offsets are in screen pixels with y up, as UI data writes them ((1, -1) is
/// right and down). Effect colours' alpha is multiplied by the text colour's alpha, so a fading text fades
/// whole; gradient colours are multiplied by the text colour.
struct TextEffects {
    bool outline = false;
    Color outlineColor = Color::black();
    float outlineWidth = 1;
    bool shadow = false;
    Color shadowColor{0, 0, 0, 0.5f};
    Vector2 shadowOffset{1, -1};
    bool gradient = false;
    Color gradientTop = Color::white();
    Color gradientBottom = Color::white();
    /// A raised look: the light copy drawn at -bevelOffset, the dark one at +bevelOffset, under the text.
    bool bevel = false;
    Color bevelLight{1, 1, 1, 0.6f};
    Color bevelDark{0, 0, 0, 0.6f};
    Vector2 bevelOffset{1, -1};
};

struct DrawTriangles {
    std::shared_ptr<Texture2D> texture;  // null: untextured
    std::vector<RenderVertex> vertices;  // three per triangle
    bool grey = false;                   // draw the texture's luminance (vertex colours come grey already)
    bool blend = true;                   // false: written over what lies below, alpha ignored
};

struct DrawText {
    std::string text;            // UTF-8; "\n" breaks lines
    std::shared_ptr<Font> font;  // null: the default font
    float size = 32;             // pixel height on screen
    Color color = Color::white();
    Rect rect;  // layout box in screen pixels, top left origin
    TextAlign align = TextAlign::UpperLeft;
    float lineSpacing = 1;
    bool wrap = true;
    float rotation = 0;  // degrees, counter-clockwise on screen, about the box centre
    TextEffects effects;
};

struct RenderCommand {
    std::optional<ClipRect> clip;
    // Exactly one of these is set.
    std::optional<DrawTriangles> triangles;
    std::optional<DrawText> text;
};

class RenderQueue {
public:
    int width = 1080;  // target size in pixels
    int height = 1920;
    Color clearColor{0.1f, 0.1f, 0.15f, 1};
    std::vector<RenderCommand> commands;

    void Clear() { commands.clear(); }
    /// A textured or coloured quad from four corners (top left, top right, bottom right, bottom left).
    void Quad(std::shared_ptr<Texture2D> texture, const Vector2 corners[4], const Vector2 uvs[4], Color color,
              std::optional<ClipRect> clip = std::nullopt);
    void Text(DrawText text, std::optional<ClipRect> clip = std::nullopt);
};

/// A pass adds a part of the scene to the queue (world sprites by camera, then canvases).
using RenderPass = std::function<void(RenderQueue&)>;

}  // namespace engine

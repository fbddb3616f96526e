#pragma once
// The engine's widget demonstration scene, built in code: a coloured button with a label, an image filled
// half way, and a world sprite seen by a camera. Tests draw it offscreen and read its pixels; the render
// benchmark uses its pieces. Everything is placed in screen pixels (origin bottom left) on the 1080 x 1920
// screen.

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/FontTextMeasurer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldRenderPass.h"
#include "engine/world/WorldTypes.h"

namespace rendertest {

struct DemoScene {
    // Where things are, in screen pixels (origin bottom left).
    static constexpr engine::Rect kButton{340, 1300, 400, 200};
    static constexpr engine::Rect kFill{340, 900, 400, 100};
    static constexpr engine::Vector2 kSpriteCentre{540, 400};  // 200 x 200 pixels
    static constexpr engine::Color kButtonColor{0.9f, 0.45f, 0.1f, 1};
    static constexpr engine::Color kFillColor{0.1f, 0.8f, 0.3f, 1};
    static constexpr engine::Color kSpriteColor{0.2f, 0.3f, 0.95f, 1};
    static constexpr engine::Color kBackground{0.05f, 0.05f, 0.1f, 1};

    engine::Canvas* canvas = nullptr;
    engine::Button* button = nullptr;
    engine::Text* label = nullptr;
    engine::Image* fill = nullptr;
    engine::SpriteRenderer* sprite = nullptr;

    /// Builds the scene in the current World.
    void Build() {
        using namespace engine;
        RegisterUiTypes();
        RegisterWorldTypes();
        UseFontMeasurer();
        Screen::SetSize(1080, 1920);
        WorldRenderPass::Attach();

        // Camera: 1920 pixels show 19.2 units, so a sprite at 100 pixels per unit shows at its pixel size.
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        Camera* camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 9.6f;
        camera->backgroundColor = kBackground;

        GameObject* spriteObject = GameObject::Create("Cookie");
        spriteObject->transform()->SetPosition(
            {(kSpriteCentre.x - 540) / 100, (kSpriteCentre.y - 960) / 100, 0});
        sprite = spriteObject->AddComponent<SpriteRenderer>();
        sprite->sprite = Sprite::FromTexture(Texture2D::Solid(200, 200, 0xFFFFFFFF), 100);
        sprite->color = kSpriteColor;

        GameObject* c = GameObject::CreateWith<RectTransform>("Canvas");
        canvas = c->AddComponent<Canvas>();

        GameObject* b = Node("Play Button", kButton, c->transform());
        Image* face = b->AddComponent<Image>();
        face->color = kButtonColor;
        button = b->AddComponent<Button>();
        button->targetGraphic = face;

        GameObject* l = Node("Label", kButton, b->transform());
        label = l->AddComponent<Text>();
        label->text = "Play";
        label->fontSize = 56;
        label->alignment = TextAnchor::LowerCenter;
        label->color = Color::white();

        GameObject* f = Node("Progress", kFill, c->transform());
        fill = f->AddComponent<Image>();
        fill->color = kFillColor;
        fill->type = Image::Type::Filled;
        fill->fillMethod = Image::FillMethod::Horizontal;
        fill->fillOrigin = static_cast<int>(Image::OriginHorizontal::Left);
        fill->fillAmount = 0.5f;
    }

    static engine::GameObject* Node(const std::string& name, engine::Rect r, engine::Transform* parent) {
        using namespace engine;
        GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->SetSizeDelta({r.width, r.height});
        rt->SetPosition({r.x + r.width / 2, r.y + r.height / 2, 0});
        return go;
    }
};

}  // namespace rendertest

// The world components are creatable by name with the fields templates and tweens address, and sorting
// layers keep their declared order.

#include <gtest/gtest.h>

#include "engine/core/Reflect.h"
#include "engine/testing/Harness.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SortingLayer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldTypes.h"

using namespace engine;

namespace {

// Checks that the world components can be found and created by name, and that sorting layers keep
// their order. The first test runs a table of types, fields and kinds through TypeRegistry, then
// writes a colour through a field's address and reads it from a live component. RegisterWorldTypes
// comes before the lookups, which depend on it. The second test works on the shared layer list and
// resets it at the end.
TEST(WorldTypesTest, ComponentsAreCreatableByNameWithTheirFields) {
    RegisterWorldTypes();
    struct Case {
        const char* type;
        const char* field;
        FieldKind kind;
    };
    const Case cases[] = {
        {"SpriteRenderer", "color", FieldKind::Color},
        {"SpriteRenderer", "sprite", FieldKind::Asset},
        {"SpriteRenderer", "sortingOrder", FieldKind::Int},
        {"SpriteRenderer", "drawMode", FieldKind::Enum},
        {"LineRenderer", "positions", FieldKind::List},
        {"LineRenderer", "sortingLayerName", FieldKind::String},
        {"ParticleSystem", "bursts", FieldKind::List},
        {"ParticleSystem", "startLifetime", FieldKind::Struct},
        {"ParticleSystem", "shape", FieldKind::Enum},
        {"Camera", "orthographicSize", FieldKind::Float},
        {"BoxCollider2D", "size", FieldKind::Vector2},
        {"BoxCollider2D", "offset", FieldKind::Vector2},
        {"CircleCollider2D", "radius", FieldKind::Float},
        {"CircleCollider2D", "isTrigger", FieldKind::Bool},
    };
    for (const Case& c : cases) {
        const TypeInfo* info = TypeRegistry::Find(c.type);
        ASSERT_NE(info, nullptr) << c.type;
        ASSERT_TRUE(info->create) << c.type;
        const FieldInfo* field = info->FindField(c.field);
        ASSERT_NE(field, nullptr) << c.type << "." << c.field;
        EXPECT_EQ(field->type->kind, c.kind) << c.type << "." << c.field;
    }
    const FieldInfo* mode = TypeRegistry::Find("SpriteRenderer")->FindField("drawMode");
    EXPECT_EQ(mode->type->enumNames.size(), 2u);
    EXPECT_NE(TypeRegistry::Find("ParticleSystem")->FindMethod("Play"), nullptr);

    // A field written by name reaches the component.
    engine::testing::Harness h;
    auto* sr = GameObject::Create("s")->AddComponent<SpriteRenderer>();
    // The address is worked out from a Component pointer, so the renderer is cast to that base
    // first. The result carries no type and has to be cast to the one the field really has, here
    // Color.
    const FieldInfo* color = TypeRegistry::Find("SpriteRenderer")->FindField("color");
    *static_cast<Color*>(color->address(static_cast<Component*>(sr))) = Color{0, 0, 0, 0.5f};
    EXPECT_EQ(sr->color, (Color{0, 0, 0, 0.5f}));
    // The element type of the bursts list is registered under its own name, so its fields can be
    // found too.
    const FieldInfo* burstCount = TypeRegistry::Find("ParticleBurst")->FindField("count");
    ASSERT_NE(burstCount, nullptr);
}

TEST(WorldTypesTest, SortingLayersKeepTheDeclaredOrderAndAlwaysHoldDefault) {
    engine::testing::Harness h;
    // Default is missing here and is put in front; the second "Item" is dropped and the first
    // keeps its place.
    SortingLayer::SetLayers({"Background", "Item", "Effect", "Item"});
    EXPECT_EQ(SortingLayer::layers(), (std::vector<std::string>{"Default", "Background", "Item", "Effect"}));
    // Once Default is listed it stays where it was declared, here at index 1, so Background can
    // lie behind it.
    SortingLayer::SetLayers({"Background", "Default", "Item", "Effect", "UI"});
    EXPECT_LT(SortingLayer::GetLayerValueFromName("Background"),
              SortingLayer::GetLayerValueFromName("Default"));
    EXPECT_LT(SortingLayer::GetLayerValueFromName("Effect"), SortingLayer::GetLayerValueFromName("UI"));
    // An unknown name falls back to Default's value. It is looked up twice here, yet the warning
    // is logged a single time.
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Nope"), SortingLayer::GetLayerValueFromName("Default"));
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Nope"), 1);
    EXPECT_EQ(h.log().Count("Nope", LogLevel::Warning), 1);  // once
    SortingLayer::Reset();
    EXPECT_EQ(SortingLayer::layers(), (std::vector<std::string>{"Default"}));
}

}  // namespace

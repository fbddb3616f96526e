/*
 * Looks up a registered field by name and kind and binds it to a component handle; a failed lookup
 * gives an absent field, not an error. The alpha helpers build on this, treating a float and a
 * colour's alpha alike.
 */
#include "engine/tween/ReflectedField.h"

#include "engine/core/GameObject.h"

namespace engine {

ReflectedField ReflectedField::On(Component* component, const std::string& name, FieldKind kind) {
    ReflectedField f;
    if (!component) return f;
    const TypeInfo* type = TypeRegistry::OfObject(*component);
    const FieldInfo* info = type ? type->FindField(name) : nullptr;
    if (!info || info->type->kind != kind) return f;
    f.owner_ = Ref<Component>(component);
    f.info_ = info;
    return f;
}

ReflectedField ReflectedField::Find(const GameObject* object, const std::string& name, FieldKind kind) {
    if (!object) return {};
    // A component whose field has the right name but another kind does not end the search.
    for (size_t i = 0; i < object->ComponentCount(); ++i)
        if (ReflectedField f = On(object->ComponentAt(i), name, kind); f.IsValid()) return f;
    return {};
}

ReflectedField ReflectedField::Alpha(Component* component) {
    ReflectedField f = On(component, "alpha", FieldKind::Float);
    return f.IsValid() ? f : On(component, "color", FieldKind::Color);
}

ReflectedField ReflectedField::FindAlpha(const GameObject* object) {
    ReflectedField f = Find(object, "alpha", FieldKind::Float);
    // All components are tried for "alpha" before any "color", so a later component's "alpha"
    // beats an earlier one's "color".
    return f.IsValid() ? f : Find(object, "color", FieldKind::Color);
}

float ReflectedField::GetAlpha() const {
    if (float* a = Get<float>()) return *a;
    if (Color* c = Get<Color>()) return c->a;
    return 0;
}

// Leaves red, green and blue untouched; an absent field ignores the write.
void ReflectedField::SetAlpha(float alpha) const {
    if (float* a = Get<float>())
        *a = alpha;
    else if (Color* c = Get<Color>())
        c->a = alpha;
}

}  // namespace engine

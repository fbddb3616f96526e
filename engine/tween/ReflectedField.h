#pragma once
// A field of a live component reached by its registered name (a canvas group's "alpha", a graphic's
// "color", a rect transform's "sizeDelta"), so tweens and animations can drive components of the layers
// above without including them. Holds a handle: it reads as absent once the component is gone.

#include <string>

#include "engine/core/Reflect.h"

namespace engine {

class ReflectedField {
public:
    ReflectedField() = default;

    /// Field `name` of kind `kind` on `component`, or an absent field.
    static ReflectedField On(Component* component, const std::string& name, FieldKind kind);
    /// The first component of `object` (in component order) with such a field.
    static ReflectedField Find(const GameObject* object, const std::string& name, FieldKind kind);
    /// The alpha of `component`: its "alpha" float field, else the alpha of its "color" field.
    static ReflectedField Alpha(Component* component);
    /// The first component of `object` that has an alpha in the sense above (canvas groups before graphics).
    static ReflectedField FindAlpha(const GameObject* object);

    bool IsValid() const { return info_ && owner_.IsValid(); }
    Component* owner() const { return owner_.Get(); }
    FieldKind kind() const { return info_ ? info_->type->kind : FieldKind::Bool; }

    /// The field's storage, or null when absent or of another C++ type.
    template <class T>
    T* Get() const {
        Component* c = owner_.Get();
        if (!c || !info_ || info_->type->cpp != std::type_index(typeid(T))) return nullptr;
        return static_cast<T*>(info_->address(static_cast<void*>(c)));
    }
    /// For alpha fields: reads the float or the colour's alpha (0 when absent).
    float GetAlpha() const;
    void SetAlpha(float alpha) const;

private:
    Ref<Component> owner_;
    const FieldInfo* info_ = nullptr;
};

}  // namespace engine

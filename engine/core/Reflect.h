#pragma once
// Calls by name and template data. Each component type lists its fields and methods in one place:
//
//   static void Describe(engine::Reflect<Board>& r) {
//       r.Base<engine::Behaviour>();
//       r.Field("moveLeft", &Board::moveLeft).Field("winPopup", &Board::winPopup);
//       r.Method("OnCompleteSwap", &Board::OnCompleteSwap);
//   }
//
// and is registered once, at start-up, with `TypeRegistry::Register<Board>("Board")`. Methods take no
// argument or one int, float, bool, string, object or parameter table, and may return a Coroutine (then
// StartCoroutine can start them by name). Fields carry a declarative FieldType that the template loader
// reads; later libraries add field kinds by specialising `FieldTraits`.
//
// Sections: field types, fields and methods, TypeInfo and the registry, Reflect<T>.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/CallList.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace engine {

class Component;
class GameObject;
struct FieldInfo;

// ---- Field types -------------------------------------------------------------------------------------------

enum class FieldKind {
    Bool,
    Int,
    Float,
    Double,
    Int64,
    String,
    Enum,
    Vector2,
    Vector3,
    Color,
    Rect,
    List,          // std::vector<E>
    ObjectRef,     // Ref<GameObject>
    ComponentRef,  // Ref<C> for a component type C
    Asset,         // std::shared_ptr<A> for an asset type A
    Struct,        // a plain record with its own Describe
    Params,        // engine::Params
    Calls,         // engine::CallList (bindings of buttons, pointer events, value changes)
};

/// Describes one C++ field type for the loaders. Kind-specific members are set only for their kind.
struct FieldType {
    FieldType(FieldKind k, std::type_index t, std::string n) : kind(k), cpp(t), cppName(std::move(n)) {}

    FieldKind kind;
    std::type_index cpp;
    std::string cppName;
    // Enum: width of the underlying type and the optional member names (value, name).
    size_t enumBytes = 0;
    std::vector<std::pair<long long, std::string>> enumNames;
    // List: element type and element access.
    const FieldType* element = nullptr;
    std::function<size_t(const void*)> listSize;
    std::function<void(void*, size_t)> listResize;
    std::function<void*(void*, size_t)> listAt;
    // References and assets: the target type and access to the stored value.
    std::type_index target = typeid(void);
    std::function<void(void*, Object*)> setRef;         // ObjectRef, ComponentRef (null clears)
    std::function<Object*(const void*)> getRef;
    std::function<bool(void*, std::shared_ptr<Asset>)> setAsset;  // false when of another type
    std::function<std::shared_ptr<Asset>(const void*)> getAsset;
    // Struct: its fields.
    const std::vector<FieldInfo>* structFields = nullptr;
    /// Assigns the whole value at `src` to `dst` (both of this type); null for types that cannot be copied.
    /// Instancing a live object uses it; references inside are remapped separately.
    std::function<void(void* dst, const void* src)> copy;
};

/// Member names of an enum for data files; specialise to let templates write "COOKIE_1" for a value.
template <class E>
struct EnumNames {
    static std::vector<std::pair<long long, std::string>> Get() { return {}; }
};

template <class T, class = void>
struct FieldTraits;  // defined below for the built-in kinds

template <class T>
const FieldType* FieldTypeOf() {
    static const FieldType type = FieldTraits<T>::Make();
    return &type;
}

// ---- Fields and methods ------------------------------------------------------------------------------------

struct FieldInfo {
    std::string name;
    const FieldType* type;
    /// Address of the field inside its owner. `self` is the owner: a `Component*` (as void*) for component
    /// fields, the record's own address for fields of a plain record.
    std::function<void*(void* self)> address;
};

enum class ArgKind { None, Int, Float, Bool, String, Object, Params };

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    bool returnsCoroutine = false;
    /// Calls the method on `self` (a component of the owning type). Returns the task when it is one.
    std::function<std::optional<Coroutine>(Component* self, const Value& arg)> call;
};

// ---- TypeInfo and the registry -----------------------------------------------------------------------------

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    const TypeInfo* base = nullptr;
    bool isComponent = false;
    std::function<std::unique_ptr<Component>()> create;  // components only
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    /// Looks in this type, then its bases.
    const MethodInfo* FindMethod(const std::string& method) const;
    const FieldInfo* FindField(const std::string& field) const;
    /// All fields, bases first.
    std::vector<const FieldInfo*> AllFields() const;
    bool IsA(const TypeInfo& other) const;
};

template <class T>
class Reflect;

class TypeRegistry {
public:
    /// Registers a component type under its data name and runs its Describe. Registering twice is harmless.
    template <class T>
    static const TypeInfo& Register(const std::string& name);
    /// Registers a plain record (a Struct field kind).
    template <class T>
    static const TypeInfo& RegisterStruct(const std::string& name);

    static const TypeInfo* Find(const std::string& name);
    static const TypeInfo* Of(std::type_index type);
    template <class T>
    static const TypeInfo* Of() {
        return Of(std::type_index(typeid(T)));
    }
    /// The registered type of a live component (its dynamic type), or null.
    static const TypeInfo* OfObject(const Component& c);
    static std::vector<const TypeInfo*> All();

private:
    static TypeInfo* Insert(const std::string& name, std::type_index type, bool* inserted);
};

// ---- Argument conversion ------------------------------------------------------------------------------------

namespace detail {
template <class A>
struct ArgOf {
    static constexpr ArgKind kind = ArgKind::None;
};
template <>
struct ArgOf<int> {
    static constexpr ArgKind kind = ArgKind::Int;
    static int From(const Value& v) { return v.AsInt(); }
};
template <>
struct ArgOf<float> {
    static constexpr ArgKind kind = ArgKind::Float;
    static float From(const Value& v) { return v.AsFloat(); }
};
template <>
struct ArgOf<bool> {
    static constexpr ArgKind kind = ArgKind::Bool;
    static bool From(const Value& v) { return v.AsBool(); }
};
template <>
struct ArgOf<std::string> {
    static constexpr ArgKind kind = ArgKind::String;
    static std::string From(const Value& v) { return v.AsString(); }
};
template <>
struct ArgOf<Params> {
    static constexpr ArgKind kind = ArgKind::Params;
    static const Params& From(const Value& v) { return v.AsParams(); }
};
template <class T>
struct ArgOf<Ref<T>> {
    static constexpr ArgKind kind = ArgKind::Object;
    static Ref<T> From(const Value& v) { return v.AsRef<T>(); }
};
template <class T>
struct ArgOf<T*> {
    static constexpr ArgKind kind = ArgKind::Object;
    static T* From(const Value& v) {
        Object* o = v.AsObject();
        return o ? dynamic_cast<T*>(o) : nullptr;
    }
};

template <class R>
std::optional<Coroutine> Wrap(R&& r) {
    if constexpr (std::is_same_v<std::decay_t<R>, Coroutine>) return std::optional<Coroutine>(std::move(r));
    return std::nullopt;
}
}  // namespace detail

// ---- Reflect<T> ----------------------------------------------------------------------------------------------

template <class T>
class Reflect {
public:
    explicit Reflect(TypeInfo& info) : info_(info) {}

    /// Declares the registered base whose fields and methods T inherits.
    template <class B>
    Reflect& Base() {
        static_assert(std::is_base_of_v<B, T>);
        info_.base = TypeRegistry::Of<B>();
        return *this;
    }

    /// As Field, calling `touched` on the owner whenever the field's address is taken (before every read and
    /// write by name), for an owner that keeps state following from its fields. Components only.
    template <class M>
    Reflect& Field(const std::string& name, M T::*member, void (*touched)(T&)) {
        static_assert(std::is_base_of_v<Component, T>);
        info_.fields.push_back(FieldInfo{name, FieldTypeOf<M>(), [member, touched](void* self) -> void* {
                                             auto* owner = static_cast<T*>(static_cast<Component*>(self));
                                             touched(*owner);
                                             return &(owner->*member);
                                         }});
        return *this;
    }

    template <class M>
    Reflect& Field(const std::string& name, M T::*member) {
        info_.fields.push_back(FieldInfo{name, FieldTypeOf<M>(), [member](void* self) -> void* {
                                             if constexpr (std::is_base_of_v<Component, T>)
                                                 return &(static_cast<T*>(static_cast<Component*>(self))->*member);
                                             else
                                                 return &(static_cast<T*>(self)->*member);
                                         }});
        return *this;
    }

    template <class R>
    Reflect& Method(const std::string& name, R (T::*fn)()) {
        info_.methods.push_back(MethodInfo{name, ArgKind::None, std::is_same_v<R, Coroutine>,
                                           [fn](Component* c, const Value&) -> std::optional<Coroutine> {
                                               T* self = static_cast<T*>(c);
                                               if constexpr (std::is_void_v<R>) {
                                                   (self->*fn)();
                                                   return std::nullopt;
                                               } else {
                                                   return detail::Wrap((self->*fn)());
                                               }
                                           }});
        return *this;
    }

    template <class R, class A>
    Reflect& Method(const std::string& name, R (T::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        static_assert(detail::ArgOf<Arg>::kind != ArgKind::None, "unsupported argument type for a call by name");
        info_.methods.push_back(MethodInfo{name, detail::ArgOf<Arg>::kind, std::is_same_v<R, Coroutine>,
                                           [fn](Component* c, const Value& v) -> std::optional<Coroutine> {
                                               T* self = static_cast<T*>(c);
                                               if constexpr (std::is_void_v<R>) {
                                                   (self->*fn)(detail::ArgOf<Arg>::From(v));
                                                   return std::nullopt;
                                               } else {
                                                   return detail::Wrap((self->*fn)(detail::ArgOf<Arg>::From(v)));
                                               }
                                           }});
        return *this;
    }

    TypeInfo& info() { return info_; }

private:
    TypeInfo& info_;
};

namespace detail {
template <class T>
concept HasDescribe = requires(Reflect<T>& r) { T::Describe(r); };
}

template <class T>
const TypeInfo& TypeRegistry::Register(const std::string& name) {
    static_assert(std::is_base_of_v<Component, T>, "Register is for components; use RegisterStruct for records");
    bool inserted = false;
    TypeInfo* info = Insert(name, std::type_index(typeid(T)), &inserted);
    if (!inserted) return *info;
    info->isComponent = true;
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        info->create = [] { return std::unique_ptr<Component>(new T()); };
    Reflect<T> r(*info);
    if constexpr (detail::HasDescribe<T>) T::Describe(r);
    return *info;
}

template <class T>
const TypeInfo& TypeRegistry::RegisterStruct(const std::string& name) {
    bool inserted = false;
    TypeInfo* info = Insert(name, std::type_index(typeid(T)), &inserted);
    if (!inserted) return *info;
    Reflect<T> r(*info);
    if constexpr (detail::HasDescribe<T>) T::Describe(r);
    return *info;
}

// ---- Built-in field traits -------------------------------------------------------------------------------------

namespace detail {
template <class T>
void SetCopy(FieldType& f) {
    if constexpr (std::is_copy_assignable_v<T>)
        f.copy = [](void* dst, const void* src) { *static_cast<T*>(dst) = *static_cast<const T*>(src); };
}

template <class T>
FieldType Simple(FieldKind kind, const char* cppName) {
    FieldType f(kind, std::type_index(typeid(T)), cppName);
    SetCopy<T>(f);
    return f;
}
}  // namespace detail

template <>
struct FieldTraits<bool> {
    static FieldType Make() { return detail::Simple<bool>(FieldKind::Bool, "bool"); }
};
template <>
struct FieldTraits<int> {
    static FieldType Make() { return detail::Simple<int>(FieldKind::Int, "int"); }
};
template <>
struct FieldTraits<long long> {
    static FieldType Make() { return detail::Simple<long long>(FieldKind::Int64, "long"); }
};
template <>
struct FieldTraits<long> {
    static FieldType Make() { return detail::Simple<long>(FieldKind::Int64, "long"); }
};
template <>
struct FieldTraits<float> {
    static FieldType Make() { return detail::Simple<float>(FieldKind::Float, "float"); }
};
template <>
struct FieldTraits<double> {
    static FieldType Make() { return detail::Simple<double>(FieldKind::Double, "double"); }
};
template <>
struct FieldTraits<std::string> {
    static FieldType Make() { return detail::Simple<std::string>(FieldKind::String, "string"); }
};
template <>
struct FieldTraits<Vector2> {
    static FieldType Make() { return detail::Simple<Vector2>(FieldKind::Vector2, "Vector2"); }
};
template <>
struct FieldTraits<Vector3> {
    static FieldType Make() { return detail::Simple<Vector3>(FieldKind::Vector3, "Vector3"); }
};
template <>
struct FieldTraits<Color> {
    static FieldType Make() { return detail::Simple<Color>(FieldKind::Color, "Color"); }
};
template <>
struct FieldTraits<Rect> {
    static FieldType Make() { return detail::Simple<Rect>(FieldKind::Rect, "Rect"); }
};
template <>
struct FieldTraits<Params> {
    static FieldType Make() { return detail::Simple<Params>(FieldKind::Params, "Params"); }
};

template <>
struct FieldTraits<CallList> {
    static FieldType Make() { return detail::Simple<CallList>(FieldKind::Calls, "CallList"); }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static FieldType Make() {
        FieldType f(FieldKind::Enum, std::type_index(typeid(E)), "enum");
        f.enumBytes = sizeof(E);
        f.enumNames = EnumNames<E>::Get();
        detail::SetCopy<E>(f);
        return f;
    }
};

template <class E>
struct FieldTraits<std::vector<E>> {
    static FieldType Make() {
        FieldType f(FieldKind::List, std::type_index(typeid(std::vector<E>)), "List");
        f.element = FieldTypeOf<E>();
        f.listSize = [](const void* v) { return static_cast<const std::vector<E>*>(v)->size(); };
        f.listResize = [](void* v, size_t n) { static_cast<std::vector<E>*>(v)->resize(n); };
        f.listAt = [](void* v, size_t i) -> void* { return &(*static_cast<std::vector<E>*>(v))[i]; };
        detail::SetCopy<std::vector<E>>(f);
        return f;
    }
};

template <class C>
struct FieldTraits<Ref<C>> {
    static FieldType Make() {
        constexpr bool isObject = std::is_same_v<C, GameObject>;
        FieldType f(isObject ? FieldKind::ObjectRef : FieldKind::ComponentRef, std::type_index(typeid(Ref<C>)),
                    "Ref");
        f.target = std::type_index(typeid(C));
        f.setRef = [](void* field, Object* o) {
            C* typed = o ? dynamic_cast<C*>(o) : nullptr;
            *static_cast<Ref<C>*>(field) = Ref<C>(typed);
        };
        f.getRef = [](const void* field) -> Object* { return static_cast<const Ref<C>*>(field)->Get(); };
        detail::SetCopy<Ref<C>>(f);
        return f;
    }
};

template <class A>
struct FieldTraits<std::shared_ptr<A>> {
    static FieldType Make() {
        FieldType f(FieldKind::Asset, std::type_index(typeid(std::shared_ptr<A>)), "Asset");
        f.target = std::type_index(typeid(A));
        f.setAsset = [](void* field, std::shared_ptr<Asset> a) {
            auto typed = std::dynamic_pointer_cast<A>(a);
            if (a && !typed) return false;
            *static_cast<std::shared_ptr<A>*>(field) = typed;
            return true;
        };
        f.getAsset = [](const void* field) -> std::shared_ptr<Asset> {
            return *static_cast<const std::shared_ptr<A>*>(field);
        };
        detail::SetCopy<std::shared_ptr<A>>(f);
        return f;
    }
};

/// A plain record registered with RegisterStruct and described by its own Describe.
template <class S>
    requires(detail::HasDescribe<S> && !std::is_base_of_v<Component, S>)
struct FieldTraits<S> {
    static FieldType Make() {
        FieldType f(FieldKind::Struct, std::type_index(typeid(S)), "Struct");
        const TypeInfo* info = TypeRegistry::Of<S>();
        if (!info) info = &TypeRegistry::RegisterStruct<S>(typeid(S).name());
        f.structFields = &info->fields;
        detail::SetCopy<S>(f);
        return f;
    }
};

}  // namespace engine

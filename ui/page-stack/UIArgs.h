#pragma once
// Open arguments of a page-stack group: a list of dynamically typed values (texts, numbers, booleans,
// callbacks, objects). The stack never looks into them; it hands the same list to every receiver.
//
// Objects travel as `engine::Ref<engine::Object>`, so a receiver that keeps one holds a handle, never a
// pointer. `MakeArgs` builds such a list: it turns string literals into std::string and any object pointer
// or handle into a `Ref<Object>`; everything else is stored as it is (wrap lambdas in a std::function).
//
//   stack->Overlay({black, dialog}, MakeArgs(123, "args", gameObject()));

#include <any>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace TesselUI {

using UIArgs = std::vector<std::any>;

namespace detail {
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<engine::Ref<T>> : std::true_type {};
}  // namespace detail

/// One open argument, normalised as described above.
template <class A>
std::any MakeArg(A&& value) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
        const char* text = value;
        return text ? std::any(std::string(text)) : std::any(engine::Ref<engine::Object>());
    } else if constexpr (std::is_pointer_v<D> &&
                         std::is_base_of_v<engine::Object, std::remove_pointer_t<D>>) {
        return engine::Ref<engine::Object>(static_cast<engine::Object*>(value));
    } else if constexpr (detail::IsRef<D>::value) {
        return engine::Ref<engine::Object>(static_cast<engine::Object*>(value.Get()));
    } else if constexpr (std::is_same_v<D, std::nullptr_t>) {
        return engine::Ref<engine::Object>();
    } else {
        return std::any(std::forward<A>(value));
    }
}

template <class... A>
UIArgs MakeArgs(A&&... values) {
    return UIArgs{MakeArg(std::forward<A>(values))...};
}

/// When the value is an object (a handle or pointer of the engine's object kinds), the object, null when
/// it is gone; nullopt for a value of another kind.
std::optional<engine::Object*> ObjectArg(const std::any& value);

/// The text form of a value for logs: texts as they are, numbers in their shortest form ("12", "45",
/// "4.5"), booleans "True"/"False", an object as its name ("null" once gone), no value as "".
std::string ArgText(const std::any& value);

/// The kind of a value for messages ("int", "string", "object", ...).
std::string ArgKindName(const std::any& value);

}  // namespace TesselUI

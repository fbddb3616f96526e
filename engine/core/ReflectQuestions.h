#pragma once
// Questions by name: methods without argument whose answer (bool, int, float or string) a caller reads by
// name, as a screen asks a component whether to show something. A component lists them in its Describe
// next to its other methods; each is also an ordinary method there, so a call by name still finds it.
//
//   static void Describe(engine::Reflect<Shop>& r) { engine::Question(r, "HasOffer", &Shop::HasOffer); }
//   engine::Value answer = engine::Ask(component, "HasOffer");   // none when `HasOffer` is no question

#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Reflect.h"
#include "engine/core/Value.h"

namespace engine {

namespace detail {
using Answer = std::function<Value(Component* self)>;
void AddQuestion(const TypeInfo& type, const std::string& name, Answer answer);

template <class R>
inline constexpr bool kAnswers = std::is_same_v<R, bool> || std::is_same_v<R, int> ||
                                 std::is_same_v<R, float> || std::is_same_v<R, std::string>;
}  // namespace detail

/// Lists `fn` as a method and as a question of T.
template <class T, class R>
requires detail::kAnswers<R>
void Question(Reflect<T>& r, const std::string& name, R (T::*fn)()) {
    r.Method(name, fn);
    detail::AddQuestion(r.info(), name, [fn](Component* c) { return Value((static_cast<T*>(c)->*fn)()); });
}
template <class T, class R>
requires detail::kAnswers<R>
void Question(Reflect<T>& r, const std::string& name, R (T::*fn)() const) {
    r.info().methods.push_back(
        MethodInfo{name, ArgKind::None, false, [fn](Component* c, const Value&) -> std::optional<Coroutine> {
                       (void)(static_cast<T*>(c)->*fn)();
                       return std::nullopt;
                   }});
    detail::AddQuestion(r.info(), name, [fn](Component* c) { return Value((static_cast<T*>(c)->*fn)()); });
}

/// Whether `type` (or a base) lists a question `name`.
bool HasQuestion(const TypeInfo& type, const std::string& name);
/// The answer of question `name` of the component's registered type; none when it is no question.
Value Ask(Component* component, const std::string& name);

}  // namespace engine

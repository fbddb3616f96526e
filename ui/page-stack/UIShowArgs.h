#pragma once
// Typed argument receivers: a page-stack behaviour that wants its open arguments as typed parameters
// declares a method named OnUIShowArgs, public or not, and names it in its Describe:
//
//   class QRCodeDialog : public TesselUI::UIBehaviour {
//       void OnUIShowArgs(const std::string& url);
//   public:
//       static void Describe(engine::Reflect<QRCodeDialog>& r) {
//           r.Base<TesselUI::UIBehaviour>();
//           TesselUI::UIShowArgs::Declare(r, &QRCodeDialog::OnUIShowArgs);
//       }
//   };
//
// Right after a behaviour's OnUIShow(args) the stack delivers args[0] to the first parameter, args[1] to the
// second and so on. The count must equal the parameter count and each value must be of its parameter's
// type: exact, or a widening of numbers (int to float or double, float to double), a text for a
// std::string, an object of the parameter's class (or none) for a `Ref<T>` or `T*`; a `std::any` parameter
// takes any value. A list that does not fit is logged with the class and that receiver is skipped.
//
// The receiver is looked up on the behaviour's own class, then on its registered bases.

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "ui/page-stack/UIArgs.h"

namespace TesselUI {

namespace detail {

/// Converts one open argument to a parameter type, or nullopt when it does not fit.
template <class P, class = void>
struct ArgFit {
    static std::optional<P> From(const std::any& a) {
        if (const auto* p = std::any_cast<P>(&a)) return *p;
        return std::nullopt;
    }
};
template <>
struct ArgFit<std::any> {
    static std::optional<std::any> From(const std::any& a) { return a; }
};
template <>
struct ArgFit<std::string> {
    static std::optional<std::string> From(const std::any& a) {
        if (const auto* s = std::any_cast<std::string>(&a)) return *s;
        if (const auto* c = std::any_cast<const char*>(&a); c && *c) return std::string(*c);
        return std::nullopt;
    }
};
template <>
struct ArgFit<float> {
    static std::optional<float> From(const std::any& a) {
        if (const auto* f = std::any_cast<float>(&a)) return *f;
        if (const auto* i = std::any_cast<int>(&a)) return static_cast<float>(*i);
        return std::nullopt;
    }
};
template <>
struct ArgFit<double> {
    static std::optional<double> From(const std::any& a) {
        if (const auto* d = std::any_cast<double>(&a)) return *d;
        if (const auto* f = std::any_cast<float>(&a)) return static_cast<double>(*f);
        if (const auto* i = std::any_cast<int>(&a)) return static_cast<double>(*i);
        return std::nullopt;
    }
};
template <class T>
struct ArgFit<engine::Ref<T>> {
    static std::optional<engine::Ref<T>> From(const std::any& a) {
        if (const auto* same = std::any_cast<engine::Ref<T>>(&a)) return *same;
        auto object = ObjectArg(a);
        if (!object) return std::nullopt;
        if (!*object) return engine::Ref<T>();  // none fits any object parameter
        T* typed = dynamic_cast<T*>(*object);
        if (!typed) return std::nullopt;
        return engine::Ref<T>(typed);
    }
};
template <class T>
struct ArgFit<T*, std::enable_if_t<std::is_base_of_v<engine::Object, T>>> {
    static std::optional<T*> From(const std::any& a) {
        if (const auto* same = std::any_cast<T*>(&a)) return *same;
        auto object = ObjectArg(a);
        if (!object) return std::nullopt;
        if (!*object) return static_cast<T*>(nullptr);
        T* typed = dynamic_cast<T*>(*object);
        if (!typed) return std::nullopt;
        return typed;
    }
};

}  // namespace detail

class UIShowArgs {
public:
    /// Calls the receiver on `self` with `args`; false with `why` filled when they do not fit (nothing is
    /// called then).
    using Invoker = std::function<bool(engine::Component* self, const UIArgs& args, std::string& why)>;

    /// Declares T's receiver; call it from T's Describe. Declaring again replaces the receiver.
    template <class T, class... P>
    static void Declare(engine::Reflect<T>& r, void (T::*fn)(P...)) {
        static_assert(std::is_base_of_v<engine::Component, T>, "receivers belong to components");
        Add(std::type_index(typeid(T)), r.info().name,
            [fn](engine::Component* self, const UIArgs& args, std::string& why) {
                return Spread<T, P...>(static_cast<T*>(self), fn, args, why, std::index_sequence_for<P...>{});
            });
    }

    /// Whether the class of `behaviour` (or a registered base) declares a receiver.
    static bool Has(const engine::Component& behaviour);
    /// Delivers `args` to the receiver of `behaviour`, if it has one. Arguments that do not fit are logged
    /// with the class ("<class>.OnUIShowArgs: ...") and the receiver is skipped; returns false then.
    static bool Deliver(engine::Component& behaviour, const UIArgs& args);

private:
    static void Add(std::type_index type, const std::string& className, Invoker invoke);

    template <class T, class... P, size_t... I>
    static bool Spread(T* self, void (T::*fn)(P...), const UIArgs& args, std::string& why,
                       std::index_sequence<I...>) {
        if (args.size() != sizeof...(P)) {
            why = std::to_string(args.size()) + " arguments for " + std::to_string(sizeof...(P)) +
                  " parameters";
            return false;
        }
        // All arguments are converted before the call: a misfit anywhere calls nothing.
        std::tuple<std::optional<std::remove_cvref_t<P>>...> values{
            detail::ArgFit<std::remove_cvref_t<P>>::From(args[I])...};
        bool fits = true;
        ((fits = fits && CheckOne(std::get<I>(values).has_value(), I, args[I], why)), ...);
        if (!fits) return false;
        (self->*fn)(std::forward<P>(*std::get<I>(values))...);
        return true;
    }
    static bool CheckOne(bool fits, size_t index, const std::any& value, std::string& why);
};

}  // namespace TesselUI

/*
 * Turns dynamically typed page-stack arguments into log text and kind names. ArgText and
 * ArgKindName test the value against fixed lists of types and rely on ObjectArg to recognise
 * engine objects; what ArgText cannot print, it passes to ArgKindName. A std::any matches only the
 * exact type it was stored with, so a type on none of the lists comes out as "value".
 */
#include "ui/page-stack/UIArgs.h"

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/json/NumberText.h"

namespace TesselUI {

using Tessel::Data::Json::NumberText;

namespace {

// Accepts T as a handle or a raw pointer and writes out only on a match. A handle whose object is
// gone still matches and leaves a null pointer in out.
template <class T>
bool Take(const std::any& value, std::optional<engine::Object*>& out) {
    if (const auto* ref = std::any_cast<engine::Ref<T>>(&value)) {
        out = ref->Get();
        return true;
    }
    if (const auto* ptr = std::any_cast<T*>(&value)) {
        // Raw pointers are taken as they are: good for the delivery they are passed to, nothing later.
        out = *ptr;
        return true;
    }
    return false;
}

}  // namespace

std::optional<engine::Object*> ObjectArg(const std::any& value) {
    std::optional<engine::Object*> out;
    // Derived kinds do not match: a Ref to Text is refused here, while MakeArg stores it as a Ref
    // to Object, which the first test takes.
    if (Take<engine::Object>(value, out) || Take<engine::GameObject>(value, out) ||
        Take<engine::Component>(value, out) || Take<engine::Behaviour>(value, out))
        return out;
    // An engaged optional holding null, to be kept apart from nullopt, the answer for a value that
    // is no object.
    if (value.type() == typeid(std::nullptr_t)) return static_cast<engine::Object*>(nullptr);
    return std::nullopt;
}

std::string ArgText(const std::any& value) {
    if (!value.has_value()) return "";
    if (const auto* s = std::any_cast<std::string>(&value)) return *s;
    if (const auto* c = std::any_cast<const char*>(&value)) return *c ? *c : "";
    if (const auto* i = std::any_cast<int>(&value)) return NumberText::Format(static_cast<int32_t>(*i));
    // long and long long are distinct types to std::any even where both have 64 bits, so each
    // needs its own cast.
    if (const auto* l = std::any_cast<long>(&value)) return NumberText::Format(static_cast<int64_t>(*l));
    if (const auto* ll = std::any_cast<long long>(&value))
        return NumberText::Format(static_cast<int64_t>(*ll));
    if (const auto* f = std::any_cast<float>(&value)) return NumberText::Format(*f);
    if (const auto* d = std::any_cast<double>(&value)) return NumberText::Format(*d);
    if (const auto* b = std::any_cast<bool>(&value)) return NumberText::Format(*b);
    if (auto object = ObjectArg(value)) {
        engine::Object* o = *object;
        if (!o) return "null";
        if (auto* go = dynamic_cast<engine::GameObject*>(o)) return go->name;
        if (auto* c = dynamic_cast<engine::Component*>(o)) return c->name();
        return "Object";
    }
    return ArgKindName(value);
}

std::string ArgKindName(const std::any& value) {
    if (!value.has_value()) return "none";
    if (value.type() == typeid(std::string) || value.type() == typeid(const char*)) return "string";
    if (value.type() == typeid(int)) return "int";
    if (value.type() == typeid(long) || value.type() == typeid(long long)) return "long";
    if (value.type() == typeid(float)) return "float";
    if (value.type() == typeid(double)) return "double";
    if (value.type() == typeid(bool)) return "bool";
    if (ObjectArg(value)) return "object";
    if (value.type() == typeid(std::function<void()>) || value.type() == typeid(std::function<void(bool)>))
        return "callback";
    return "value";
}

}  // namespace TesselUI

/*
 * Reads a tagged value back as the kind a caller asks for, giving a fallback instead of failing
 * when the stored kind does not fit. Objects are held by id and parameter tables by shared
 * pointer, so copying a Value copies neither.
 */
#include "engine/core/Value.h"

namespace engine {

Value::Value(const Params& p) : v_(std::make_shared<const Params>(p)) {}

bool Value::AsBool(bool fallback) const {
    if (auto* b = std::get_if<bool>(&v_)) return *b;
    if (auto* i = std::get_if<int>(&v_)) return *i != 0;
    return fallback;
}

int Value::AsInt(int fallback) const {
    if (auto* i = std::get_if<int>(&v_)) return *i;
    // The cast cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto* f = std::get_if<float>(&v_)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
    return fallback;
}

float Value::AsFloat(float fallback) const {
    if (auto* f = std::get_if<float>(&v_)) return *f;
    if (auto* i = std::get_if<int>(&v_)) return static_cast<float>(*i);
    return fallback;
}

std::string Value::AsString(const std::string& fallback) const {
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
    return fallback;
}

Vector3 Value::AsVector(Vector3 fallback) const {
    if (auto* v = std::get_if<Vector3>(&v_)) return *v;
    return fallback;
}

Object* Value::AsObject() const {
    if (auto* id = std::get_if<ObjectId>(&v_)) return ObjectRegistry::Resolve(*id);
    return nullptr;
}

const Params& Value::AsParams() const {
    static const Params empty;
    if (auto* p = std::get_if<std::shared_ptr<const Params>>(&v_)) return **p;
    return empty;
}

const Value& Params::Get(const std::string& key) const {
    // Static, so a missing key can also return a reference; typed reads on it give their
    // fallbacks.
    static const Value none;
    auto it = map_.find(key);
    return it == map_.end() ? none : it->second;
}

}  // namespace engine

#pragma once
// Value: the argument of a call by name (button bindings, SendMessage, Invoke, tween completions).
// Params: the parameter table that tween start and completion calls receive.

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Params;

class Value {
public:
    using Storage = std::variant<std::monostate, bool, int, float, std::string, Vector3, ObjectId,
                                 std::shared_ptr<const Params>>;

    Value() = default;
    Value(bool v) : v_(v) {}                       // NOLINT
    Value(int v) : v_(v) {}                        // NOLINT
    Value(float v) : v_(v) {}                      // NOLINT
    Value(double v) : v_(static_cast<float>(v)) {} // NOLINT
    Value(const char* v) : v_(std::string(v)) {}   // NOLINT
    Value(std::string v) : v_(std::move(v)) {}     // NOLINT
    Value(Vector3 v) : v_(v) {}                    // NOLINT
    Value(const Object* o) : v_(o ? o->GetInstanceID() : ObjectId{}) {}  // NOLINT
    template <class T>
    Value(const Ref<T>& r) : v_(r.Id()) {}  // NOLINT
    Value(const Params& p);                 // NOLINT

    bool IsNone() const { return std::holds_alternative<std::monostate>(v_); }
    bool IsBool() const { return std::holds_alternative<bool>(v_); }
    bool IsInt() const { return std::holds_alternative<int>(v_); }
    bool IsFloat() const { return std::holds_alternative<float>(v_); }
    bool IsNumber() const { return IsInt() || IsFloat(); }
    bool IsString() const { return std::holds_alternative<std::string>(v_); }
    bool IsVector() const { return std::holds_alternative<Vector3>(v_); }
    bool IsObject() const { return std::holds_alternative<ObjectId>(v_); }
    bool IsParams() const { return std::holds_alternative<std::shared_ptr<const Params>>(v_); }

    /// Typed reads; a value of another kind gives the fallback (numbers convert between int and float).
    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    std::string AsString(const std::string& fallback = {}) const;
    Vector3 AsVector(Vector3 fallback = {}) const;
    Object* AsObject() const;
    template <class T>
    Ref<T> AsRef() const {
        Object* o = AsObject();
        return Ref<T>(o ? dynamic_cast<T*>(o) : nullptr);
    }
    const Params& AsParams() const;

    const Storage& storage() const { return v_; }

private:
    Storage v_;
};

/// An ordered name-to-value table (the "Hashtable" of the game's tween calls).
class Params {
public:
    Params() = default;
    Params(std::initializer_list<std::pair<const std::string, Value>> init) : map_(init) {}

    Params& Set(const std::string& key, Value v) {
        map_[key] = std::move(v);
        return *this;
    }
    bool Has(const std::string& key) const { return map_.count(key) > 0; }
    const Value& Get(const std::string& key) const;
    const Value& operator[](const std::string& key) const { return Get(key); }
    size_t size() const { return map_.size(); }
    auto begin() const { return map_.begin(); }
    auto end() const { return map_.end(); }

private:
    std::map<std::string, Value> map_;
};

}  // namespace engine

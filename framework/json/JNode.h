#pragma once
// The nodes behind the JSON handles. Internal to framework/json: game code holds JToken handles only.
// A node's concrete class (JClass) decides every answer; the handle classes only narrow what a handle may
// point at.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tessel::Data::Json::detail {

enum class JClass : uint8_t { None, Null, Bool, Int, Long, Float, Double, String, Object, Array };

struct JNode;
using JNodePtr = std::shared_ptr<JNode>;

/// Nodes are many and small: the name's presence sits in the header's padding beside the class, not in an
/// optional of its own.
struct JNode {
    explicit JNode(JClass c) : cls(c) {}
    JClass cls;
    bool named = false;
    /// The member name under which the node was last stored in an object (absent for fresh nodes).
    std::string name;

    std::optional<std::string> Name() const {
        return named ? std::optional<std::string>(name) : std::nullopt;
    }
    void SetName(std::string_view n) {
        name.assign(n.data(), n.size());
        named = true;
    }
};

struct JBoolNode : JNode {
    explicit JBoolNode(bool v) : JNode(JClass::Bool), value(v) {}
    bool value;
};
struct JIntNode : JNode {
    explicit JIntNode(int32_t v) : JNode(JClass::Int), value(v) {}
    int32_t value;
};
struct JLongNode : JNode {
    explicit JLongNode(int64_t v) : JNode(JClass::Long), value(v) {}
    int64_t value;
};
struct JFloatNode : JNode {
    explicit JFloatNode(float v) : JNode(JClass::Float), value(v) {}
    float value;
};
struct JDoubleNode : JNode {
    explicit JDoubleNode(double v) : JNode(JClass::Double), value(v) {}
    double value;
};
struct JStringNode : JNode {
    explicit JStringNode(std::optional<std::string> v) : JNode(JClass::String), value(std::move(v)) {}
    std::optional<std::string> value;  // absent only when made from an absent text
};

struct JMember {
    std::string key;
    JNodePtr node;
};

/// Members in insertion order with lookup by key. Small objects are searched in place; larger ones keep
/// a hash index, made on the first lookup that needs it and rebuilt after a removal. The index sits behind
/// a pointer so that the many small objects stay small.
class JMembers {
public:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Index = std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>>;
    /// Objects from this many members on are looked up through the index.
    static constexpr size_t kIndexFrom = 12;

    size_t size() const { return entries_.size(); }
    const std::vector<JMember>& entries() const { return entries_; }
    /// Takes members with distinct keys, and their index when one was made for them.
    void Adopt(std::vector<JMember> entries, std::unique_ptr<Index> index);
    /// The node stored under `key`, or null.
    JNodePtr Find(std::string_view key) const;
    /// Replaces the node of an existing key in place, else appends.
    void Set(std::string_view key, JNodePtr node);
    void Remove(std::string_view key);
    void Clear();

private:
    long IndexOf(std::string_view key) const;
    void Reindex() const;

    std::vector<JMember> entries_;
    mutable std::unique_ptr<Index> index_;
};

struct JObjectNode : JNode {
    JObjectNode() : JNode(JClass::Object) {}
    JMembers members;
};
struct JArrayNode : JNode {
    JArrayNode() : JNode(JClass::Array) {}
    std::vector<JNodePtr> items;
};

JNodePtr NewNull();
JNodePtr NewNone(std::optional<std::string> name);
/// Null for an absent node pointer, as every store does.
inline JNodePtr OrNull(JNodePtr n) {
    return n ? std::move(n) : NewNull();
}

template <class T>
T& As(const JNodePtr& n) {
    return static_cast<T&>(*n);
}

}  // namespace Tessel::Data::Json::detail

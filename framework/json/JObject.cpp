/*
 * Implements the object handle over a shared JObjectNode, whose members keep insertion order.
 * Reads and removals go straight to that member table, while Add and Merge store through Set.
 * Merge recurses into matching objects and hands matching arrays to JArray::Merge, so one call can
 * work down through a mixed tree.
 */
#include "framework/json/JObject.h"

#include "framework/json/JNode.h"

namespace Tessel::Data::Json {

using detail::As;
using detail::JClass;

JObject::JObject() : JCollection(std::make_shared<detail::JObjectNode>(), detail::Adopt{}) {}

JObject::JObject(std::initializer_list<std::pair<std::string, JToken>> members) : JObject() {
    for (const auto& [name, value] : members) Add(name, value);
}

bool JObject::Accepts(const detail::JNode& n) {
    return n.cls == JClass::Object;
}

void JObject::Add(std::string_view name, const JToken& value) const {
    Node("Add");
    Set(name, value);
}

void JObject::Remove(std::string_view name) const {
    Node("Remove");
    As<detail::JObjectNode>(node_).members.Remove(name);
}

void JObject::Clear() const {
    Node("Clear");
    As<detail::JObjectNode>(node_).members.Clear();
}

std::vector<std::string> JObject::Keys() const {
    Node("Keys");
    std::vector<std::string> keys;
    // The names are copied out, so a caller can remove members while looping over the result.
    for (const auto& m : As<detail::JObjectNode>(node_).members.entries()) keys.push_back(m.key);
    return keys;
}

JObject JObject::Copy() const {
    return JObject(JToken::Copy().node(), detail::Adopt{});
}

// Members found only in this object stay: {a:1, b:{x:1}} merged with {a:2, b:{y:2}, c:3} gives
// {a:2, b:{x:1, y:2}, c:3}. A null in the other object overwrites the member here; it does not
// remove it.
JObject JObject::Merge(const JObject& other) const {
    Node("Merge");
    if (other.node() == node_) return *this;
    // A snapshot: merging may reach `other` itself when it sits inside this object.
    const std::vector<detail::JMember> theirs = As<detail::JObjectNode>(other.node()).members.entries();
    auto& mine = As<detail::JObjectNode>(node_).members;
    for (const auto& m : theirs) {
        // A shared pointer of its own, so the child stays alive while it is being merged.
        detail::JNodePtr current = mine.Find(m.key);
        if (current && current->cls == JClass::Object && m.node->cls == JClass::Object) {
            JObject(current, detail::Adopt{}).Merge(JObject(m.node, detail::Adopt{}));
        } else if (current && current->cls == JClass::Array && m.node->cls == JClass::Array) {
            JArray(current, detail::Adopt{}).Merge(JArray(m.node, detail::Adopt{}));
        } else {
            // Reached for a new key, a plain value or two different kinds, such as an object
            // meeting an array. Storing a copy keeps this object from holding the other's node.
            Set(m.key, JToken(m.node, detail::Adopt{}).Copy());
        }
    }
    return *this;
}

JObject JObject::Parse(std::string_view text) {
    return JToken::Parse(text).TryCast<JObject>();
}

JObject JObject::OptParse(std::string_view text, const JObject& def) {
    try {
        JObject root = Parse(text);
        // An absent root gives the default too, so the default is not reserved for text that fails
        // to parse.
        return root == nullptr ? def : root;
    } catch (...) {
        return def;
    }
}

JObject JObject::OptParse(std::string_view text) {
    return OptParse(text, JObject());
}

}  // namespace Tessel::Data::Json

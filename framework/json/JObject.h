// A JSON object: members by name, in insertion order (replacing a member keeps its place; a member added
// after a removal goes last).

// JToken.h includes this file at its end; the guard (not #pragma once) lets any of the model's headers
// be included first.
#include "framework/json/JToken.h"

#ifndef TESSEL_FRAMEWORK_JSON_JOBJECT_H
#define TESSEL_FRAMEWORK_JSON_JOBJECT_H

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tessel::Data::Json {

/// Records that can be written as a JSON object (client configuration, house ads, RPC messages).
class IToJson {
public:
    virtual ~IToJson() = default;
    virtual JObject ToJson() const = 0;
};

class JObject : public JCollection {
public:
    /// A new empty object.
    JObject();
    JObject(std::nullptr_t) {}
    /// A new object with these members, in order: JObject{{"itemId", 8}, {"amount", 100}}.
    JObject(std::initializer_list<std::pair<std::string, JToken>> members);
    JObject(detail::JNodePtr node, detail::Adopt) : JCollection(std::move(node), detail::Adopt{}) {}
    static bool Accepts(const detail::JNode& n);

    /// Sets the member (an absent value as JNull), replacing an old one in place; the node's Name
    /// becomes `name`.
    void Add(std::string_view name, const JToken& value) const;
    /// Nothing happens when the name is missing.
    void Remove(std::string_view name) const;
    void Clear() const;
    /// Member names in member order.
    std::vector<std::string> Keys() const;

    JObject Copy() const;
    /// Deep-merges `other` into this object (objects by key, arrays by index, anything else replaced by a
    /// copy; members of `other` win) and gives this object.
    JObject Merge(const JObject& other) const;
    JObject ToJson() const { return *this; }

    /// JToken::Parse, then the root when it is an object, else absent.
    static JObject Parse(std::string_view text);
    /// The parsed root when it parses and is an object, else `def` (which may be absent).
    static JObject OptParse(std::string_view text, const JObject& def);
    /// The same with a new empty object as the default.
    static JObject OptParse(std::string_view text);
};

}  // namespace Tessel::Data::Json

#endif  // TESSEL_FRAMEWORK_JSON_JOBJECT_H

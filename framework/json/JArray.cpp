/*
 * Implements the array handle over a shared JArrayNode, whose items vector holds the element
 * nodes. The methods are const because they change that node and not the handle, so each handle on
 * the same node sees the change. Stores turn an absent element into a JNull node, which lets Merge
 * read an element's class without a null test. Removal by value is built on IndexOf and RemoveAt.
 */
#include "framework/json/JArray.h"

#include <stdexcept>

#include "framework/json/JNode.h"

namespace Tessel::Data::Json {

using detail::As;
using detail::JClass;

namespace {
std::vector<detail::JNodePtr>& Items(const detail::JNodePtr& n) {
    return As<detail::JArrayNode>(n).items;
}
}  // namespace

JArray::JArray() : JCollection(std::make_shared<detail::JArrayNode>(), detail::Adopt{}) {}

JArray::JArray(std::initializer_list<JToken> items) : JArray() {
    for (const auto& item : items) Add(item);
}

bool JArray::Accepts(const detail::JNode& n) {
    return n.cls == JClass::Array;
}

void JArray::Add(const JToken& item) const {
    Node("Add");
    // Stores the item's own node, not a copy: a later change made through the caller's handle
    // shows up in this array.
    Items(node_).push_back(detail::OrNull(item.node()));
}

void JArray::Insert(int index, const JToken& item) const {
    auto& items = Items(Checked("Insert"));
    // An index equal to the size is allowed and appends.
    if (index < 0 || static_cast<size_t>(index) > items.size()) throw JIndexOutOfRangeException(*this, index);
    items.insert(items.begin() + index, detail::OrNull(item.node()));
}

void JArray::RemoveAt(int index) const {
    Node("RemoveAt");
    auto& items = Items(node_);
    if (index < 0 || static_cast<size_t>(index) >= items.size())
        throw JIndexOutOfRangeException(*this, index);
    items.erase(items.begin() + index);
}

int JArray::IndexOf(const JToken& item) const {
    Node("IndexOf");
    const auto& items = Items(node_);
    for (size_t i = 0; i < items.size(); ++i)
        if (JToken(items[i], detail::Adopt{}) == item) return static_cast<int>(i);
    return -1;
}

bool JArray::Remove(const JToken& item) const {
    // Takes out the first match only: removing 1 from [1, 2, 1] leaves [2, 1].
    int i = IndexOf(item);
    if (i < 0) return false;
    RemoveAt(i);
    return true;
}

bool JArray::Contains(const JToken& item) const {
    return IndexOf(item) >= 0;
}

void JArray::Clear() const {
    Node("Clear");
    Items(node_).clear();
}

void JArray::CopyTo(std::span<JToken> array, int start) const {
    Node("CopyTo");
    const auto& items = Items(node_);
    // The start is checked against the size first, so the unsigned subtraction cannot wrap. Three
    // elements fit a span of 5 from start 2, but start 3 leaves two places and throws.
    if (start < 0 || static_cast<size_t>(start) > array.size() ||
        array.size() - static_cast<size_t>(start) < items.size())
        throw std::out_of_range("JArray::CopyTo: the target is too small");
    for (size_t i = 0; i < items.size(); ++i)
        array[static_cast<size_t>(start) + i] = JToken(items[i], detail::Adopt{});
}

JToken JArray::First() const {
    Node("First");
    const auto& items = Items(node_);
    return items.empty() ? JToken() : JToken(items.front(), detail::Adopt{});
}

JToken JArray::Last() const {
    Node("Last");
    const auto& items = Items(node_);
    return items.empty() ? JToken() : JToken(items.back(), detail::Adopt{});
}

JArray JArray::Copy() const {
    return JArray(JToken::Copy().node(), detail::Adopt{});
}

// Works position by position and keeps this array's tail when the other is shorter: [1, {a:1}, 5]
// merged with [2, {b:2}] gives [2, {a:1, b:2}, 5].
JArray JArray::Merge(const JArray& other) const {
    Node("Merge");
    if (other.node() == node_) return *this;
    // Copies the pointers, so the loop has a fixed length and live nodes even if a nested merge
    // changes the other array.
    const std::vector<detail::JNodePtr> theirs = Items(other.node());
    for (size_t i = 0; i < theirs.size(); ++i) {
        // Fetched again for each element, because a nested merge may have changed this vector.
        auto& items = Items(node_);
        const detail::JNodePtr& child = theirs[i];
        if (i >= items.size()) {
            items.push_back(JToken(child, detail::Adopt{}).Copy().node());
            continue;
        }
        // Holds its own reference, so the node outlives a replacement of its slot during the
        // nested merge.
        detail::JNodePtr current = items[i];
        if (current->cls == JClass::Object && child->cls == JClass::Object) {
            JObject(current, detail::Adopt{}).Merge(JObject(child, detail::Adopt{}));
        } else if (current->cls == JClass::Array && child->cls == JClass::Array) {
            JArray(current, detail::Adopt{}).Merge(JArray(child, detail::Adopt{}));
        } else {
            Items(node_)[i] = JToken(child, detail::Adopt{}).Copy().node();
        }
    }
    return *this;
}

JArray JArray::Parse(std::string_view text) {
    return JToken::Parse(text).TryCast<JArray>();
}

JArray JArray::OptParse(std::string_view text, const JArray& def) {
    try {
        JArray root = Parse(text);
        // A text that parses but comes back from TryCast as an absent handle also gives the
        // default.
        return root == nullptr ? def : root;
    } catch (...) {
        return def;
    }
}

JArray JArray::OptParse(std::string_view text) {
    // The fallback is a new empty array with a node of its own, so the caller can add to it.
    return OptParse(text, JArray());
}

}  // namespace Tessel::Data::Json

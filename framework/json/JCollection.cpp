/*
 * Enumerates objects and arrays through one iterator made of a shared node pointer and a position.
 * The pointer keeps the node alive for the whole loop, and end() is just an iterator without a
 * node.
 */
#include "framework/json/JToken.h"

#include "framework/json/JNode.h"

namespace Tessel::Data::Json {

using detail::As;
using detail::JClass;

namespace {
// Anything that is not an object is cast to an array node, so callers must pass a node that
// Accepts would admit.
size_t ChildCount(const detail::JNodePtr& n) {
    return n->cls == JClass::Object ? As<detail::JObjectNode>(n).members.size()
                                    : As<detail::JArrayNode>(n).items.size();
}
}  // namespace

bool JCollection::Accepts(const detail::JNode& n) {
    return n.cls == JClass::Object || n.cls == JClass::Array;
}

JCollection::iterator JCollection::begin() const {
    Node("enumeration");
    return iterator(node_, 0);
}

JCollection::iterator JCollection::end() const {
    return iterator(nullptr, 0);
}

bool JCollection::iterator::AtEnd() const {
    // The count is read afresh on each test. If the body removes the first of three children
    // during the first step, position 1 is then the old third child and the second is skipped.
    return !node_ || index_ >= ChildCount(node_);
}

bool JCollection::iterator::operator==(const iterator& other) const {
    if (!other.node_) return AtEnd();
    if (!node_) return other.AtEnd();
    return node_ == other.node_ && index_ == other.index_;
}

JToken JCollection::iterator::operator*() const {
    // Dereferencing past the end gives an absent token instead of reading outside the vector.
    if (AtEnd()) return {};
    if (node_->cls == JClass::Object)
        return JToken(As<detail::JObjectNode>(node_).members.entries()[index_].node, detail::Adopt{});
    return JToken(As<detail::JArrayNode>(node_).items[index_], detail::Adopt{});
}

}  // namespace Tessel::Data::Json

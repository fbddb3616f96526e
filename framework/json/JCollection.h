// The base of JObject and JArray: a node with children, enumerated in order (an object's members in member
// order).

// JToken.h includes this file at its end; the guard (not #pragma once) lets any of the model's headers
// be included first.
#include "framework/json/JToken.h"

#ifndef TESSEL_FRAMEWORK_JSON_JCOLLECTION_H
#define TESSEL_FRAMEWORK_JSON_JCOLLECTION_H

#include <cstddef>
#include <iterator>

namespace Tessel::Data::Json {

class JCollection : public JToken {
public:
    /// Walks the children by position and re-reads the collection at every step, so a body that adds or
    /// removes children never reads freed memory (it may skip or repeat a child).
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = JToken;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = JToken;

        iterator() = default;
        JToken operator*() const;
        iterator& operator++() {
            ++index_;
            return *this;
        }
        iterator operator++(int) {
            iterator old = *this;
            ++index_;
            return old;
        }
        /// Only the end sentinel is compared against in loops: a position is at the end once it passes
        /// the current count.
        bool operator==(const iterator& other) const;

    private:
        friend class JCollection;
        iterator(detail::JNodePtr node, size_t index) : node_(std::move(node)), index_(index) {}
        bool AtEnd() const;

        detail::JNodePtr node_;
        size_t index_ = 0;
    };

    /// An absent reference.
    JCollection() = default;
    JCollection(std::nullptr_t) {}
    JCollection(detail::JNodePtr node, detail::Adopt) : JToken(std::move(node), detail::Adopt{}) {}
    static bool Accepts(const detail::JNode& n);

    iterator begin() const;
    iterator end() const;
};

}  // namespace Tessel::Data::Json

#endif  // TESSEL_FRAMEWORK_JSON_JCOLLECTION_H

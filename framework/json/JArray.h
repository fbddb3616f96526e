// A JSON array: elements in order.

// JToken.h includes this file at its end; the guard (not #pragma once) lets any of the model's headers
// be included first.
#include "framework/json/JToken.h"

#ifndef TESSEL_FRAMEWORK_JSON_JARRAY_H
#define TESSEL_FRAMEWORK_JSON_JARRAY_H

#include <concepts>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <ranges>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tessel::Data::Json {

namespace detail {
template <class R>
concept ElementRange = std::ranges::input_range<R> && !std::is_convertible_v<const R&, JToken>;
}  // namespace detail

class JArray : public JCollection {
public:
    /// A new empty array.
    JArray();
    JArray(std::nullptr_t) {}
    /// A new array of these nodes: JArray{1, "two", 3.0}.
    JArray(std::initializer_list<JToken> items);
    /// A new array filled by AddRange(items).
    template <detail::ElementRange R>
    explicit JArray(const R& items) : JArray() {
        AddRange(items);
    }
    JArray(detail::JNodePtr node, detail::Adopt) : JCollection(std::move(node), detail::Adopt{}) {}
    static bool Accepts(const detail::JNode& n);

    /// Appends (an absent node as JNull).
    void Add(const JToken& item) const;
    /// 0 <= index <= Count, else JIndexOutOfRangeException.
    void Insert(int index, const JToken& item) const;
    /// Appends each element, converted by JToken::Create.
    template <detail::ElementRange R>
    void AddRange(const R& items) const {
        for (const auto& item : items) Add(JToken::Create(item));
    }
    /// JIndexOutOfRangeException outside 0..Count-1.
    void RemoveAt(int index) const;
    /// By node equality (Equals): the first equal element.
    bool Remove(const JToken& item) const;
    bool Contains(const JToken& item) const;
    int IndexOf(const JToken& item) const;
    void Clear() const;
    /// Copies the elements into `array` from `start`; std::out_of_range when they do not fit.
    void CopyTo(std::span<JToken> array, int start) const;
    /// Absent references (not JNone) for an empty array.
    JToken First() const;
    JToken Last() const;
    bool IsReadOnly() const { return false; }

    JArray Copy() const;
    /// Merges `other` by position: objects and arrays at the same index merged, anything else replaced by a
    /// copy, elements past this array's end appended. Gives this array.
    JArray Merge(const JArray& other) const;

    /// Count entries, entry i = func(element i); without a function, default values.
    template <class T>
    std::vector<T> ToArray(const std::function<T(const JToken&)>& func = nullptr) const {
        std::vector<T> out(static_cast<size_t>(Count()));
        if (func) {
            int i = 0;
            for (auto item : *this) out[static_cast<size_t>(i++)] = func(item);
        }
        return out;
    }
    /// func(element) of each element, in order; without a function, an empty list.
    template <class T>
    std::vector<T> ToList(const std::function<T(const JToken&)>& func = nullptr) const {
        std::vector<T> out;
        if (func)
            for (auto item : *this) out.push_back(func(item));
        return out;
    }
    /// A new array of element.ToJson() for each element.
    template <class R>
    static JArray From(const R& items) {
        JArray out;
        for (const auto& item : items) out.Add(item.ToJson());
        return out;
    }
    /// A new array of func(element) for each element.
    template <class R, class F>
    static JArray From(const R& items, F&& func) {
        JArray out;
        for (const auto& item : items) out.Add(func(item));
        return out;
    }

    static JArray Parse(std::string_view text);
    static JArray OptParse(std::string_view text, const JArray& def);
    static JArray OptParse(std::string_view text);
};

template <class T>
JToken JToken::Create(const T& value) {
    if constexpr (std::is_convertible_v<const T&, JToken>) {
        return JToken(value);
    } else if constexpr (std::ranges::input_range<T>) {
        JArray out;
        out.AddRange(value);
        return out;
    } else {
        static_assert(std::is_convertible_v<const T&, JToken>, "JToken::Create: no JSON form for this type");
        return {};
    }
}

}  // namespace Tessel::Data::Json

#endif  // TESSEL_FRAMEWORK_JSON_JARRAY_H

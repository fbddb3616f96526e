/*
 * Creates the null and none nodes and implements the ordered member table of objects. The entries
 * vector is the authority; the hash index only maps a key to its position there, and Find, Set and
 * Remove all locate keys through IndexOf.
 */
#include "framework/json/JNode.h"

namespace Tessel::Data::Json::detail {

JNodePtr NewNull() {
    return std::make_shared<JNode>(JClass::Null);
}

JNodePtr NewNone(std::optional<std::string> name) {
    auto n = std::make_shared<JNode>(JClass::None);
    if (name) {
        n->name = std::move(*name);
        n->named = true;
    }
    return n;
}

long JMembers::IndexOf(std::string_view key) const {
    if (entries_.size() < kIndexFrom) {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].key == key) return static_cast<long>(i);
        return -1;
    }
    // An index that differs in size from the entries is out of date and is rebuilt, even though
    // the lookup is const.
    if (!index_ || index_->size() != entries_.size()) Reindex();
    auto it = index_->find(key);
    return it == index_->end() ? -1 : static_cast<long>(it->second);
}

void JMembers::Reindex() const {
    if (!index_) index_ = std::make_unique<Index>();
    index_->clear();
    index_->reserve(entries_.size() * 2);
    for (size_t i = 0; i < entries_.size(); ++i) index_->emplace(entries_[i].key, i);
}

// Keys must be distinct: Reindex drops a repeated key, so the sizes would never match and each
// large lookup would rebuild the index.
void JMembers::Adopt(std::vector<JMember> entries, std::unique_ptr<Index> index) {
    entries_ = std::move(entries);
    index_ = std::move(index);
}

JNodePtr JMembers::Find(std::string_view key) const {
    long i = IndexOf(key);
    return i < 0 ? nullptr : entries_[static_cast<size_t>(i)].node;
}

void JMembers::Set(std::string_view key, JNodePtr node) {
    long i = IndexOf(key);
    if (i >= 0) {
        entries_[static_cast<size_t>(i)].node = std::move(node);
        return;
    }
    entries_.push_back({std::string(key), std::move(node)});
    // Keep an existing index in step; a missing one is built on the next large lookup.
    if (index_ && !index_->empty() && index_->size() + 1 == entries_.size())
        index_->emplace(entries_.back().key, entries_.size() - 1);
}

void JMembers::Remove(std::string_view key) {
    long i = IndexOf(key);
    if (i < 0) return;
    entries_.erase(entries_.begin() + i);
    if (!index_ || index_->empty()) return;
    if (auto it = index_->find(key); it != index_->end()) index_->erase(it);
    // Members behind the gap moved down by one. After removing position 3, the entry recorded at 4
    // must say 3.
    for (auto& entry : *index_)
        if (entry.second > static_cast<size_t>(i)) --entry.second;
}

void JMembers::Clear() {
    entries_.clear();
    index_.reset();
}

}  // namespace Tessel::Data::Json::detail

/*
 * Callbacks wait in one map until TakeCallback moves them out, while event handlers stay in
 * per-name chains until removed. One non-recursive mutex guards both, so no method runs a handler
 * or calls another locking method while holding it.
 */
#include "client/bridge/NativeDelegate.h"

#include <atomic>

using Tessel::Data::Json::JObject;

namespace GameClient {

namespace {
std::atomic<int> gLastCallbackId{0};
}  // namespace

int NativeDelegate::WrapCallback(Handler cb) {
    if (!cb) return -1;
    std::lock_guard lock(mutex_);
    cbID_ = ++gLastCallbackId;
    cbList_[cbID_] = std::move(cb);
    return cbID_;
}

NativeDelegate::Handler NativeDelegate::TakeCallback(int id) {
    std::lock_guard lock(mutex_);
    auto it = cbList_.find(id);
    if (it == cbList_.end()) return {};
    Handler h = std::move(it->second);
    cbList_.erase(it);
    return h;
}

int NativeDelegate::cbID() const {
    std::lock_guard lock(mutex_);
    return cbID_;
}

size_t NativeDelegate::PendingCallbacks() const {
    std::lock_guard lock(mutex_);
    return cbList_.size();
}

int NativeDelegate::RegisterEvent(const std::string& evt, Handler cb) {
    std::lock_guard lock(mutex_);
    evtList_[evt].emplace_back(++nextEventId_, std::move(cb));
    return nextEventId_;
}

void NativeDelegate::RemoveEvent(const std::string& evt, int id) {
    std::lock_guard lock(mutex_);
    auto it = evtList_.find(evt);
    if (it == evtList_.end()) return;
    auto& chain = it->second;
    for (auto h = chain.begin(); h != chain.end(); ++h)
        if (h->first == id) {
            // Erasing invalidates the loop's iterators, so the search ends here; ids are unique
            // within the registry.
            chain.erase(h);
            return;
        }
}

void NativeDelegate::OnEvent(const std::string& evt, const std::string& content) {
    std::vector<std::pair<int, Handler>> chain;
    {
        std::lock_guard lock(mutex_);
        auto it = evtList_.find(evt);
        if (it == evtList_.end()) return;
        // Works on a copy: a handler removed by an earlier one still runs for this event, and one
        // added now first runs at the next. Calling under the lock would deadlock a handler that
        // registers.
        chain = it->second;
    }
    JObject object = Read(content);
    for (auto& [id, handler] : chain) handler(object);
}

JObject NativeDelegate::Read(const std::string& content) {
    return JObject::OptParse(content, JObject(nullptr));
}

}  // namespace GameClient

#pragma once
// Event<Args...>: a multicast callback list. Handlers are removed by the id Add returned. Invoking walks
// a snapshot, so a handler may add or remove handlers; a removed handler is not called afterwards.

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler h) {
        int id = nextId_++;
        handlers_[id] = std::make_shared<Handler>(std::move(h));
        return id;
    }
    void Remove(int id) { handlers_.erase(id); }
    void Clear() { handlers_.clear(); }
    bool Empty() const { return handlers_.empty(); }
    size_t Count() const { return handlers_.size(); }

    /// Calls every handler in the order added. Exceptions propagate to the caller.
    void Invoke(Args... args) const {
        std::vector<std::pair<int, std::shared_ptr<Handler>>> snapshot(handlers_.begin(), handlers_.end());
        for (auto& [id, h] : snapshot)
            if (handlers_.count(id)) (*h)(args...);
    }

private:
    std::map<int, std::shared_ptr<Handler>> handlers_;
    int nextId_ = 1;
};

}  // namespace engine

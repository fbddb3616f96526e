#pragma once
// EffectPool: objects made often (explosions, rings) are reused in turn. Per key, the pool makes objects from
// a factory until it holds `capacity` of them, then hands out the oldest again. Handing out activates the
// object; one that was still active is switched off and on, so its particle systems start over. An object
// destroyed from outside (a scene change) is replaced by a new one in its turn.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class EffectPool {
public:
    /// Makes one new object for the pool; may return null (a missing template), then nothing is handed out.
    using Factory = std::function<GameObject*()>;

    explicit EffectPool(int capacity = 8) : capacity_(capacity > 0 ? capacity : 1) {}

    /// The process-wide pool the game uses.
    static EffectPool& Shared();

    /// The next object for `key`, active; null when the factory gave nothing. Keep it for this frame only.
    GameObject* Spawn(const std::string& key, const Factory& factory);
    /// Objects of `key` held now (destroyed ones not counted).
    int CountOf(const std::string& key) const;
    int capacity() const { return capacity_; }
    /// Applies to keys from their next hand-out; a pool above the new capacity shrinks as it cycles.
    void SetCapacity(int capacity) { capacity_ = capacity > 0 ? capacity : 1; }
    /// Forgets every object (does not destroy them).
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        std::vector<Ref<GameObject>> objects;  // in the order they are handed out
        size_t next = 0;
    };
    int capacity_;
    std::map<std::string, Entry> entries_;
};

}  // namespace engine

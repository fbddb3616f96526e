/*
 * Gives each constructed Object a slot in a process-wide table and takes it back on destruction,
 * so that a stored id can be turned into a pointer or recognised as stale. Freed indices are
 * reused, and the generation bump in Remove is what makes old ids fail in Resolve.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
struct Slots {
    std::vector<Slot> slots{Slot{}};  // index 0 stays null
    std::vector<uint32_t> free;
    size_t live = 0;
};
Slots& Table() {
    static Slots* t = new Slots();  // outlives static teardown of game singletons
    return *t;
}
}  // namespace

Object::Object() : id_(ObjectRegistry::Add(this)) {}

Object::~Object() { ObjectRegistry::Remove(id_); }

Object* ObjectRegistry::Resolve(ObjectId id) {
    if (id.index == 0) return nullptr;
    Slots& t = Table();
    if (id.index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[id.index];
    // If slot 5 was freed at generation 1 and then reused, the old id {5, 1} meets generation 2
    // and gives null.
    return s.generation == id.generation ? s.object : nullptr;
}

size_t ObjectRegistry::LiveCount() { return Table().live; }

ObjectId ObjectRegistry::Add(Object* object) {
    Slots& t = Table();
    uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    t.slots[index].object = object;
    ++t.live;
    return {index, t.slots[index].generation};
}

void ObjectRegistry::Remove(ObjectId id) {
    Slots& t = Table();
    if (id.index == 0 || id.index >= t.slots.size()) return;
    Slot& s = t.slots[id.index];
    if (s.generation != id.generation) return;
    s.object = nullptr;
    ++s.generation;
    // On wrap-around the count restarts at 1, so no slot carries the generation 0 of a default
    // ObjectId.
    if (s.generation == 0) s.generation = 1;
    t.free.push_back(id.index);
    --t.live;
}

}  // namespace engine

#pragma once
// Every scene object and component is an Object: it owns a slot in the object registry, whose
// generation-checked id is what `Ref<T>` stores. The slot is freed when the object is deleted (at the
// destroy flush), so a Ref reads absent from then on, even if the slot is reused.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

/// Generation-checked id: index 0 is null; a freed slot gets a new generation.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;

    constexpr bool IsNull() const { return index == 0; }
    friend constexpr bool operator==(ObjectId a, ObjectId b) { return a.index == b.index && a.generation == b.generation; }
    /// A single number for logs and dumps.
    constexpr uint64_t Packed() const { return (uint64_t{generation} << 32) | index; }
};

/// Raised when game code goes through a stale handle; caught and logged at frame-loop boundaries.
class MissingReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId GetInstanceID() const { return id_; }
    /// True once Destroy was called; the object stays usable until the end-of-frame flush.
    bool IsDestroying() const { return destroying_; }

protected:
    Object();

private:
    friend class World;
    ObjectId id_;
    bool destroying_ = false;
};

/// The slot table behind every ObjectId. Main thread only.
class ObjectRegistry {
public:
    static Object* Resolve(ObjectId id);
    /// Live objects (for leak checks in tests).
    static size_t LiveCount();

private:
    friend class Object;
    static ObjectId Add(Object* object);
    static void Remove(ObjectId id);
};

}  // namespace engine

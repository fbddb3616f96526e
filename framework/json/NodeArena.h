#pragma once
// Memory for the nodes of one parsed text. A parse makes a node for every value; made one by one, a large
// text costs as many heap blocks, spread over the heap, and as many frees when the tree goes. The arena
// carves the nodes, reference counts included, one after another from a few large blocks instead.
// Nodes stay shared and independent: each is destroyed when its last handle goes, like any other node. A
// block is given back when the last node carved from it has gone (a node kept from a large tree keeps its
// block, at most kMaxBlock bytes).
// Internal to framework/json.

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace Tessel::Data::Json::detail {

/// One block of node memory with the count of its live parts. Nodes may be released on any thread.
class NodeBlock {
public:
    /// A block with room for `bytes`, held once by its creator.
    static NodeBlock* Create(size_t bytes);
    /// Carved memory, or null when the rest of the block is too small. Only its creator calls this, before
    /// any node carved from it is shared.
    void* Take(size_t bytes, size_t align);
    size_t Room() const { return static_cast<size_t>(end_ - next_); }
    /// Takes back memory that Take gave, or heap memory given in its place.
    void Give(void* p, size_t bytes);
    /// Drops one hold (a carved part, or the creator's); the last frees the block.
    void Release();

private:
    explicit NodeBlock(char* end) : next_(Start()), end_(end) {}
    char* Start() { return reinterpret_cast<char*>(this + 1); }

    int live_ = 1;
    char* next_;
    char* end_;
};

/// The allocator of arena nodes: carves from its block, and falls back to the heap when the block is full.
template <class T>
struct NodeAllocator {
    using value_type = T;
    explicit NodeAllocator(NodeBlock* b) : block(b) {}
    template <class U>
    NodeAllocator(const NodeAllocator<U>& other) : block(other.block) {}  // NOLINT

    T* allocate(size_t n) {
        if (void* p = block->Take(n * sizeof(T), alignof(T))) return static_cast<T*>(p);
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) { block->Give(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const NodeAllocator<U>& other) const {
        return block == other.block;
    }

    NodeBlock* block;
};

/// The blocks of one parse: the current one, with larger ones as the text goes on.
class NodeArena {
public:
    static constexpr size_t kFirstBlock = 512;
    /// Below the heap's own threshold for mapping pages per block.
    static constexpr size_t kMaxBlock = 32 * 1024;

    NodeArena() = default;
    NodeArena(const NodeArena&) = delete;
    NodeArena& operator=(const NodeArena&) = delete;
    ~NodeArena();

    /// A new shared node of type T, carved from the arena.
    template <class T, class... Args>
    std::shared_ptr<T> Make(Args&&... args) {
        // The node's control block holds T, its counts, a virtual table pointer and the allocator.
        Reserve(sizeof(T) + 4 * sizeof(void*) + alignof(T));
        return std::allocate_shared<T>(NodeAllocator<T>(block_), std::forward<Args>(args)...);
    }

private:
    /// Makes sure the current block has room for `bytes`.
    void Reserve(size_t bytes);

    NodeBlock* block_ = nullptr;
    size_t nextSize_ = kFirstBlock;
};

}  // namespace Tessel::Data::Json::detail

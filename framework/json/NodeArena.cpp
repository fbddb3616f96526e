#include "framework/json/NodeArena.h"

#include <algorithm>

#if defined(__GLIBCXX__)
#include <ext/atomicity.h>
#endif
#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#endif
#ifndef ASAN_POISON_MEMORY_REGION
#define ASAN_POISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif

namespace Tessel::Data::Json::detail {

namespace {
// The last full-size block given back on this thread, kept for the next parse there: a program that parses
// one text after another then carves from memory it has already touched instead of asking the heap for new
// pages each time. The pointer has no destructor, so that nodes released late in the thread's exit (by
// static objects) find it still there; the guard frees the block and closes the slot.
NodeBlock* const kClosed = reinterpret_cast<NodeBlock*>(alignof(NodeBlock));
thread_local NodeBlock* spare = nullptr;
struct SpareGuard {
    bool armed = false;
    ~SpareGuard() {
        if (spare != kClosed) ::operator delete(static_cast<void*>(spare));
        spare = kClosed;
    }
};
thread_local SpareGuard spareGuard;
}  // namespace

NodeBlock* NodeBlock::Create(size_t bytes) {
    void* raw = ::operator new(sizeof(NodeBlock) + bytes);
    return new (raw) NodeBlock(static_cast<char*>(raw) + sizeof(NodeBlock) + bytes);
}

void* NodeBlock::Take(size_t bytes, size_t align) {
    const auto at = reinterpret_cast<uintptr_t>(next_);
    const uintptr_t aligned = (at + align - 1) & ~(static_cast<uintptr_t>(align) - 1);
    if (aligned + bytes > reinterpret_cast<uintptr_t>(end_)) return nullptr;
    next_ = reinterpret_cast<char*>(aligned + bytes);
    ++live_;  // the block is not shared yet: see the header
    return reinterpret_cast<void*>(aligned);
}

void NodeBlock::Give(void* p, size_t bytes) {
    const auto at = reinterpret_cast<uintptr_t>(p);
    if (at < reinterpret_cast<uintptr_t>(Start()) || at >= reinterpret_cast<uintptr_t>(end_)) {
        ::operator delete(p);
        return;
    }
    // Under the address checker a node's memory reads as freed once the node has gone, as a heap block's
    // would.
    ASAN_POISON_MEMORY_REGION(p, bytes);
    Release();
}

void NodeBlock::Release() {
#if defined(__GLIBCXX__)
    // As the library's shared pointers count: atomically only once the program has started a thread.
    const int before = __gnu_cxx::__exchange_and_add_dispatch(&live_, -1);
#else
    const int before = __atomic_fetch_sub(&live_, 1, __ATOMIC_ACQ_REL);
#endif
    if (before != 1) return;
    if (end_ - Start() == static_cast<std::ptrdiff_t>(NodeArena::kMaxBlock) && spare != kClosed) {
        spareGuard.armed = true;  // its destructor is registered on first use in the thread
        ::operator delete(static_cast<void*>(spare));
        ASAN_UNPOISON_MEMORY_REGION(Start(), NodeArena::kMaxBlock);
        next_ = Start();
        live_ = 1;
        spare = this;
        return;
    }
    ::operator delete(static_cast<void*>(this));
}

NodeArena::~NodeArena() {
    if (block_) block_->Release();
}

void NodeArena::Reserve(size_t bytes) {
    if (block_ && block_->Room() >= bytes) return;
    if (block_) block_->Release();
    if (spare && spare != kClosed && bytes <= kMaxBlock) {
        block_ = spare;
        spare = nullptr;
        nextSize_ = kMaxBlock;
        return;
    }
    const size_t size = std::max(nextSize_, bytes);
    block_ = NodeBlock::Create(size);
    nextSize_ = std::min(nextSize_ * 2, kMaxBlock);
}

}  // namespace Tessel::Data::Json::detail

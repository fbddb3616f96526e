#pragma once
// AsyncExt::ForEachAsync: runs an asynchronous step for each element of a sequence strictly one after
// another. The step gets the element and a continuation; the next element starts only when the step calls
// it, and `cb` runs after the last. A step that never calls its continuation stops the loop; one that calls
// it twice advances the loop twice. A continuation called inside the step runs the next element on the same
// call stack.
//
//   AsyncExt::ForEachAsync(modules, [](BaseModule* m, std::function<void()> next) { m->Init(next); },
//                          [] { /* every module started */ });

#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <type_traits>
#include <vector>

class AsyncExt {
public:
    template <std::ranges::input_range R, class T = std::ranges::range_value_t<R>>
    static void ForEachAsync(const R& list,
                             std::type_identity_t<std::function<void(const T&, std::function<void()>)>> block,
                             std::function<void()> cb) {
        // The steps may finish after the caller's sequence is gone: the loop keeps its own copy.
        auto state = std::make_shared<State<T>>();
        state->items.assign(std::ranges::begin(list), std::ranges::end(list));
        state->block = std::move(block);
        state->cb = std::move(cb);
        Advance(state);
    }

private:
    template <class T>
    struct State {
        std::vector<T> items;
        size_t next = 0;
        std::function<void(const T&, std::function<void()>)> block;
        std::function<void()> cb;
    };

    template <class T>
    static void Advance(const std::shared_ptr<State<T>>& state) {
        if (state->next >= state->items.size()) {
            if (state->cb) state->cb();
            return;
        }
        const T& item = state->items[state->next++];
        std::function<void()> next = [state] { Advance(state); };
        if (state->block)
            state->block(item, std::move(next));
        else
            next();  // no step to run: the element is passed over
    }
};

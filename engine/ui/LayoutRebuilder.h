#pragma once
// Runs layout over a subtree: sizes from the deepest up (groups calculate, fitters resize), then groups
// place their children from the top down; twice, so sizes that depend on a width set by a parent settle.

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    /// Lays out `root` and everything below it (the canvas update calls this for each root canvas).
    static void Rebuild(RectTransform* root);
    /// The same, for game code that needs the layout before the frame's canvas update.
    static void ForceRebuildLayoutImmediate(RectTransform* root) { Rebuild(root); }

    /// A member of every layout group and size fitter: while none is alive, a rebuild has nothing to do and
    /// skips walking the tree (most frames of a level have no layout at all).
    struct Tracked {
        Tracked() { ++live_; }
        Tracked(const Tracked&) { ++live_; }
        Tracked& operator=(const Tracked&) { return *this; }
        ~Tracked() { --live_; }
    };

private:
    static inline int live_ = 0;
};

}  // namespace engine

#pragma once
// Sorting layers: named bands of the world's draw order, back to front. Renderers name their layer; within
// a layer `sortingOrder` decides, then the hierarchy. The list always holds "Default"; the game declares its
// own list once at start-up, e.g. {"Background", "Default", "Item", "Effect", "UI"}.

#include <string>
#include <vector>

namespace engine {

class SortingLayer {
public:
    /// Declares the layers, back to front. "Default" is put first when the list lacks it; repeated names
    /// count once.
    static void SetLayers(const std::vector<std::string>& backToFront);
    static const std::vector<std::string>& layers();
    /// Position of the layer in the list (higher draws later). An unknown name ranks as "Default"; it is
    /// logged once.
    static int GetLayerValueFromName(const std::string& name);
    /// Back to the single "Default" layer (tests).
    static void Reset();
};

}  // namespace engine

#pragma once
// LayerUtility: object layers and layer masks (bit i of a mask stands for layer i).

#include <cstdint>

#include "engine/core/GameObject.h"

namespace BrindleUtility {

class LayerUtility {
public:
    /// The mask with only bit (index mod 32) set.
    static int32_t GetLayerMaskFromIndex(int index);
    /// The index of the highest set bit of the mask, read unsigned (bit 31 gives 31); for 0 logs the error
    /// and gives -1.
    static int GetLayerIndex(int32_t mask);
    /// Sets the object's layer to GetLayerIndex(mask); an empty mask leaves the layer as it is.
    static void SetLayer(engine::GameObject* obj, int32_t mask);
    /// The same for the object and all its descendants (inactive ones too), depth first.
    static void SetLayerRecursion(engine::GameObject* obj, int32_t mask);
    static void SetLayerRecursionByIndex(engine::GameObject* obj, int layer);
};

}  // namespace BrindleUtility

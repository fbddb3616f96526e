/*
 * Converts between layer indices and masks and writes layers onto objects. The setters that take a
 * mask resolve it through GetLayerIndex first, and the recursive one then passes the plain index
 * down the tree, so the mask is decoded once.
 */
#include "ui/utility/LayerUtility.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace BrindleUtility {

int32_t LayerUtility::GetLayerMaskFromIndex(int index) {
    // The second modulo folds negative remainders back into range: -1 gives -1, then 31, then 31.
    int bit = ((index % 32) + 32) % 32;
    return static_cast<int32_t>(uint32_t{1} << bit);
}

int LayerUtility::GetLayerIndex(int32_t mask) {
    // Unsigned, so the sign bit shifts like any other and gives layer 31.
    auto bits = static_cast<uint32_t>(mask);
    // Only the highest set bit leaves exactly 1 after the shift: mask 6 gives 6, 3, 1, so the
    // result is 2.
    for (int i = 0; i < 32; ++i)
        if ((bits >> i) == 1) return i;
    engine::Debug::LogError("获取layermask的序号时出错");
    return -1;
}

void LayerUtility::SetLayer(engine::GameObject* obj, int32_t mask) {
    if (!obj) return;
    int index = GetLayerIndex(mask);
    if (index >= 0) obj->layer = index;
}

void LayerUtility::SetLayerRecursion(engine::GameObject* obj, int32_t mask) {
    if (!obj) return;
    int index = GetLayerIndex(mask);
    if (index >= 0) SetLayerRecursionByIndex(obj, index);
}

void LayerUtility::SetLayerRecursionByIndex(engine::GameObject* obj, int layer) {
    if (!obj) return;
    obj->layer = layer;
    engine::Transform* t = obj->transform();
    for (int i = 0; i < t->childCount(); ++i) SetLayerRecursionByIndex(t->GetChild(i)->gameObject(), layer);
}

}  // namespace BrindleUtility

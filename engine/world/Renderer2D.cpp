#include "engine/world/Renderer2D.h"

#include "engine/world/SortingLayer.h"

namespace engine {

void Renderer2D::Describe(Reflect<Renderer2D>& r) {
    r.Field("sortingLayerName", &Renderer2D::sortingLayerName)
        .Field("sortingOrder", &Renderer2D::sortingOrder);
}

int Renderer2D::sortingLayerValue() const {
    return SortingLayer::GetLayerValueFromName(sortingLayerName);
}

}  // namespace engine

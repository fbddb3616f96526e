#pragma once
// Renderer2D: the base of everything the world pass draws (sprites, lines, particles). A renderer draws
// while its object is active and it is enabled, ordered by sorting layer, then `sortingOrder`, then its
// object's place in the hierarchy (depth first, later on top).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/render/RenderQueue.h"
#include "engine/world/ViewProjection.h"

namespace engine {

class Renderer2D : public Behaviour {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    static void Describe(Reflect<Renderer2D>& r);

    /// The layer's value in SortingLayer's list.
    int sortingLayerValue() const;
    /// Appends this renderer's triangles as seen through `view` (at most one command). Draws nothing when
    /// it has nothing to show.
    virtual void Draw(const ViewProjection& view, RenderQueue& queue) const = 0;
};

}  // namespace engine

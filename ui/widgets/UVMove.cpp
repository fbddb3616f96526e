/*
 * Builds up a texture offset frame by frame and writes it to the material of a mesh renderer,
 * taken from the same object in Awake unless one was already assigned.
 */
#include "ui/widgets/UVMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/world/MeshRenderer.h"

namespace TesselUI {

using namespace engine;

void UVMove::Describe(Reflect<UVMove>& r) {
    r.Base<Behaviour>();
    r.Field("Speed", &UVMove::Speed)
        .Field("PropertyName", &UVMove::PropertyName)
        .Field("Renderer", &UVMove::Renderer)
        .Field("SharedMaterial", &UVMove::SharedMaterial);
}

void UVMove::Awake() {
    if (!Renderer) Renderer = Ref<Renderer2D>(gameObject()->GetComponent<Renderer2D>());
}

void UVMove::Update() {
    // Scaling by frame time keeps the speed independent of frame rate: 0.5 over a 0.02 s frame
    // adds 0.01.
    _offset = _offset + Speed * Time::deltaTime();
    // Only mesh renderers carry a material.
    auto* mesh = Renderer ? Renderer->As<MeshRenderer>() : nullptr;
    if (!mesh) return;
    Material* m = SharedMaterial ? mesh->sharedMaterial.get() : mesh->material();
    if (m) m->SetTextureOffset(PropertyName, _offset);
}

}  // namespace TesselUI

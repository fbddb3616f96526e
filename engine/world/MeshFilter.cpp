/*
 * Copies the mesh before it is first handed out for editing; own_ records that sharedMesh already
 * belongs to this object.
 */
#include "engine/world/MeshFilter.h"

namespace engine {

void MeshFilter::Describe(Reflect<MeshFilter>& r) {
    r.Field("sharedMesh", &MeshFilter::sharedMesh);
}

Mesh* MeshFilter::mesh() {
    if (!own_) {
        sharedMesh = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
        own_ = true;
    }
    return sharedMesh.get();
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> m) {
    sharedMesh = std::move(m);
    // Passing null clears ownership, so the next mesh() call makes an empty mesh instead of
    // returning null.
    own_ = sharedMesh != nullptr;
}

}  // namespace engine

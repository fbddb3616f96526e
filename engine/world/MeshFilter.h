#pragma once
// MeshFilter: holds the mesh a MeshRenderer on the same object draws. `sharedMesh` may be an asset used by
// many objects; `mesh()` gives this object a copy of its own first, so whoever reshapes it leaves the asset
// and the other users alone.

#include <memory>

#include "engine/assets/Mesh.h"
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace engine {

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;

    static void Describe(Reflect<MeshFilter>& r);

    /// This object's own mesh: a copy of `sharedMesh` made on the first call (an empty mesh without one),
    /// then `sharedMesh` itself points at it. Valid while the filter lives.
    Mesh* mesh();
    /// Hands over a mesh this object owns from now on.
    void SetMesh(std::shared_ptr<Mesh> m);

private:
    bool own_ = false;
};

}  // namespace engine

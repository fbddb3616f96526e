#pragma once
// A component that reshapes the mesh of the UI graphic on its object. The graphic hands every modifier on
// its object, in component order, the mesh it has just built, before drawing it.

namespace engine {

class VertexHelper;

class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

}  // namespace engine

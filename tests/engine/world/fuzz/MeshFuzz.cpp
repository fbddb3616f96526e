// Feeds outside bytes to the mesh file reader, then draws what it accepts through a camera, so an accepted
// mesh can never index past its vertices. Nothing may crash or hang.

#include <cstdint>
#include <string_view>

#include "engine/assets/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderQueue.h"
#include "engine/world/MeshFilter.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ViewProjection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::World* world = [] {
        engine::Log::SetConsole(false);
        return new engine::World();
    }();
    (void)world;
    std::string error;
    auto mesh = engine::Mesh::Parse(std::string_view(reinterpret_cast<const char*>(data), size), &error);
    if (!mesh) return 0;
    static engine::GameObject* holder = [] {
        auto* go = engine::GameObject::Create("Mesh");
        go->AddComponent<engine::MeshFilter>();
        go->AddComponent<engine::MeshRenderer>();
        return go;
    }();
    holder->GetComponent<engine::MeshFilter>()->sharedMesh = mesh;
    engine::ViewProjection view{{0, 0}, {1, 0}, {0, 1}, {0, 0}, {0, 0, 100, 100}};
    engine::RenderQueue queue;
    holder->GetComponent<engine::MeshRenderer>()->Draw(view, queue);
    return 0;
}

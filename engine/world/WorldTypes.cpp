#include "engine/world/WorldTypes.h"

#include "engine/core/Reflect.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/CircleCollider2D.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/MeshFilter.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {

void RegisterWorldTypes() {
    // Records first: the particle system's fields refer to them.
    TypeRegistry::RegisterStruct<ParticleRange>("ParticleRange");
    TypeRegistry::RegisterStruct<ParticleBurst>("ParticleBurst");
    TypeRegistry::Register<Camera>("Camera");
    TypeRegistry::Register<Renderer2D>("Renderer2D");
    TypeRegistry::Register<SpriteRenderer>("SpriteRenderer");
    TypeRegistry::Register<LineRenderer>("LineRenderer");
    Material::RegisterLoader();
    TypeRegistry::Register<MeshFilter>("MeshFilter");
    TypeRegistry::Register<MeshRenderer>("MeshRenderer");
    TypeRegistry::Register<ParticleSystem>("ParticleSystem");
    TypeRegistry::Register<Collider2D>("Collider2D");
    TypeRegistry::Register<BoxCollider2D>("BoxCollider2D");
    TypeRegistry::Register<CircleCollider2D>("CircleCollider2D");
}

}  // namespace engine

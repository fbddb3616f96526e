#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"

namespace engine {

void RegisterAnimTypes() {
    TypeRegistry::Register<Animator>("Animator");
}

}  // namespace engine

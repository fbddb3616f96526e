/*
 * Registers the grass's type and cell by name for reflection.
 */
#include "board/Grass.h"

#include "board/Node.h"

void Grass::Describe(engine::Reflect<Grass>& r) {
    r.Base<engine::Behaviour>();
    r.Field("type", &Grass::type).Field("node", &Grass::node);
}

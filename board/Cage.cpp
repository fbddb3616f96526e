/*
 * Registers the cage's type and cell by name for reflection.
 */
#include "board/Cage.h"

#include "board/Node.h"

void Cage::Describe(engine::Reflect<Cage>& r) {
    r.Base<engine::Behaviour>();
    r.Field("type", &Cage::type).Field("node", &Cage::node);
}

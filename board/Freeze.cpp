/*
 * Registers the ice's type and cell by name for reflection.
 */
#include "board/Freeze.h"

#include "board/Node.h"

void Freeze::Describe(engine::Reflect<Freeze>& r) {
    r.Base<engine::Behaviour>();
    r.Field("type", &Freeze::type).Field("node", &Freeze::node);
}

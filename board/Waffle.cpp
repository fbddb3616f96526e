/*
 * Lists the waffle's layer type and its cell for reflection.
 */
#include "board/Waffle.h"

#include "board/Node.h"

void Waffle::Describe(engine::Reflect<Waffle>& r) {
    r.Base<engine::Behaviour>();
    r.Field("type", &Waffle::type).Field("node", &Waffle::node);
}

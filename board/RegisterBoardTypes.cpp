/*
 * Fills the type registry with the board's components and sets the sorting layers, in one
 * function. The service types go in first, then each concrete component under a string equal to
 * its class name, and the layer order comes last.
 */
#include "board/RegisterBoardTypes.h"

#include "board/Board.h"
#include "board/BoardSizeFit.h"
#include "board/Cage.h"
#include "board/Fence.h"
#include "board/Freeze.h"
#include "board/Grass.h"
#include "board/Item.h"
#include "board/ItemClick.h"
#include "board/Node.h"
#include "board/Tile.h"
#include "board/Waffle.h"
#include "board/services/JustForGetCamera.h"
#include "board/services/RegisterBoardServiceTypes.h"
#include "engine/core/Reflect.h"
#include "engine/world/SortingLayer.h"

void RegisterBoardTypes() {
    RegisterBoardServiceTypes();
    using engine::TypeRegistry;
    TypeRegistry::Register<Board>("Board");
    TypeRegistry::Register<Node>("Node");
    TypeRegistry::Register<Item>("Item");
    TypeRegistry::Register<ItemClick>("ItemClick");
    TypeRegistry::Register<Tile>("Tile");
    TypeRegistry::Register<Grass>("Grass");
    TypeRegistry::Register<Waffle>("Waffle");
    TypeRegistry::Register<Freeze>("Freeze");
    TypeRegistry::Register<Cage>("Cage");
    TypeRegistry::Register<Fence>("Fence");
    TypeRegistry::Register<BoardSizeFit>("BoardSizeFit");
    // Its header lies among the services, but it is a concrete component and not an interface, and
    // it is registered here.
    TypeRegistry::Register<JustForGetCamera>("JustForGetCamera");
    // Back to front: the floor, its layers, the pieces, effects over them, flights to the panel, the UI.
    engine::SortingLayer::SetLayers({"Background", "Default", "Tile", "Item", "Effect", "On Top UI", "UI"});
}

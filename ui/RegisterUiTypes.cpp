/*
 * Enters the UI library's types in the engine's type registry in one top-to-bottom pass and keeps
 * no state of its own. Types registered directly here get an explicit string name, while the
 * widget, focus and page-stack groups are handed to their own registration functions. The groups
 * run in order of dependence, so a new type belongs after the types it uses.
 */
#include "ui/RegisterUiTypes.h"

#include "engine/core/Reflect.h"
#include "ui/focus/RegisterFocusTypes.h"
#include "ui/page-stack/RegisterPageStackTypes.h"
#include "ui/utility/AutoDestroy.h"
#include "ui/utility/CameraLayerCull.h"
#include "ui/utility/CommonPlayerSetting.h"
#include "ui/utility/DestroyOnAwake.h"
#include "ui/utility/LoadPrefabOnAwake.h"
#include "ui/utility/Pool.h"
#include "ui/utility/SceneGizmos.h"
#include "ui/utility/ShowFPS.h"
#include "ui/utility/StaticBatchThis.h"
#include "ui/widgets/Atlas.h"
#include "ui/widgets/RegisterWidgetTypes.h"
#include "ui/widgets/SimpleCellView.h"
#include "ui/widgets/SimpleScroller.h"
#include "ui/widgets/UIGreyOut.h"

void RegisterUiTypes() {
    using engine::TypeRegistry;
    // These two register through static functions of their own, so no name is passed here.
    TesselUI::Atlas::Register();
    TesselUI::UIGreyOut::RegisterInit();

    // widgets
    TypeRegistry::Register<TesselUI::SimpleScroller>("SimpleScroller");
    // The name is passed without its namespace, so TesselUI and BrindleUtility types draw on one
    // set of names.
    TypeRegistry::Register<TesselUI::SimpleCellView>("SimpleCellView");
    TesselUI::RegisterWidgetTypes();

    // utility library
    TypeRegistry::RegisterStruct<BrindleUtility::LayerCullData>("LayerCullData");
    // The empty brackets pick the template's default argument; only that instantiation goes under
    // the plain name.
    TypeRegistry::Register<BrindleUtility::Pool<>>("Pool");
    TypeRegistry::Register<BrindleUtility::CameraLayerCull>("CameraLayerCull");
    TypeRegistry::Register<BrindleUtility::CommonPlayerSetting>("CommonPlayerSetting");
    TypeRegistry::Register<BrindleUtility::LoadPrefabOnAwake>("LoadPrefabOnAwake");
    TypeRegistry::Register<BrindleUtility::AutoDestroy>("AutoDestroy");
    TypeRegistry::Register<BrindleUtility::DestroyOnAwake>("DestroyOnAwake");
    TypeRegistry::Register<BrindleUtility::StaticBatchThis>("StaticBatchThis");
    TypeRegistry::Register<BrindleUtility::ShowFPS>("ShowFPS");
    TypeRegistry::Register<BrindleUtility::SphereGizmos>("SphereGizmos");
    TypeRegistry::Register<BrindleUtility::CubeGizmos>("CubeGizmos");

    // focus navigation (after the grid list its cells use)
    Tessel::Focus::RegisterFocusTypes();

    // page stack, modules and the demonstration screens (after the widgets they use)
    TesselUI::RegisterPageStackTypes();
}

#include "framework/RegisterFrameworkTypes.h"

#include "engine/core/Reflect.h"
#include "framework/http/HttpManager.h"
#include "framework/localisation/ImageSpriteReassign.h"
#include "framework/localisation/ShowByLang.h"
#include "framework/localisation/TextFontFix.h"
#include "framework/localisation/TextFontReassign.h"
#include "framework/localisation/TextLocalizedHelper.h"
#include "framework/resources/ResManager.h"
#include "framework/update/UpdateManager.h"

void RegisterFrameworkTypes() {
    // Every framework component that a template or scene may name goes here.
    using namespace Tessel::Localization;
    engine::TypeRegistry::Register<TextLocalizedHelper>("TextLocalizedHelper");
    engine::TypeRegistry::Register<ShowByLang>("ShowByLang");
    engine::TypeRegistry::Register<ImageSpriteReassign>("ImageSpriteReassign");
    engine::TypeRegistry::Register<TextFontReassign>("TextFontReassign");
    engine::TypeRegistry::Register<TextFontFix>("TextFontFix");
    // The managers make their own persistent objects; registered so that they are known by name too.
    engine::TypeRegistry::Register<ResManager>("ResManager");
    engine::TypeRegistry::Register<Tessel::Http::HttpManager>("HttpManager");
    engine::TypeRegistry::Register<Tessel::Update::UpdateManager>("UpdateManager");
}

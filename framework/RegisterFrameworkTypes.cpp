#include "framework/RegisterFrameworkTypes.h"

#include "engine/core/Reflect.h"
#include "framework/localisation/ImageSpriteReassign.h"
#include "framework/localisation/ShowByLang.h"
#include "framework/localisation/TextFontFix.h"
#include "framework/localisation/TextFontReassign.h"
#include "framework/localisation/TextLocalizedHelper.h"

void RegisterFrameworkTypes() {
    // Every framework component that a template or scene may name goes here.
    using namespace Tessel::Localization;
    engine::TypeRegistry::Register<TextLocalizedHelper>("TextLocalizedHelper");
    engine::TypeRegistry::Register<ShowByLang>("ShowByLang");
    engine::TypeRegistry::Register<ImageSpriteReassign>("ImageSpriteReassign");
    engine::TypeRegistry::Register<TextFontReassign>("TextFontReassign");
    engine::TypeRegistry::Register<TextFontFix>("TextFontFix");
}

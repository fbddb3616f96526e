/*
 * Expands the key list of the header into an array and passes one table name per loader to the
 * shared LocalizedDict.
 */
#include "level-flow/LString.h"

#include "framework/localisation/LocalizedDict.h"

// The array is a static constant, so the returned reference and its views stay valid for the whole
// run.
const std::array<std::string_view, 201>& LString::AllKeys() {
// The comma belongs to the macro because the list has no separators; the one left after the last
// key is legal in a braced initialiser.
#define TESSEL_LSTRING_NAME(name) std::string_view(#name),
    static constexpr std::array<std::string_view, 201> keys = {TESSEL_LSTRING_KEYS(TESSEL_LSTRING_NAME)};
#undef TESSEL_LSTRING_NAME
    return keys;
}

void LString::Load_UIPrefabText() {
    Tessel::Localization::LocalizedDict::Ins().Load("UIPrefabText");
}

void LString::Load_ClientScriptText() {
    Tessel::Localization::LocalizedDict::Ins().Load("ClientScriptText");
}

void LString::Load_PalloText() {
    Tessel::Localization::LocalizedDict::Ins().Load("PalloText");
}

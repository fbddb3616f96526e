// A string table arrives with a downloaded patch, so its text is outside input: any table loads without
// throwing (bad members are skipped), any text formats or reports why not, and Check agrees with Format
// about which texts are well formed.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "framework/localisation/CompositeFormat.h"
#include "framework/localisation/LocalizedDict.h"

using namespace Tessel::Localization;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::Log::SetConsole(false);
        return true;
    }();
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);

    // The text as a table.
    LocalizedDict& dict = LocalizedDict::Ins();
    dict.UnLoad();
    dict.LoadJson("fuzz", text);
    const FormatArgs args = {1, "x", 2.5, -7, true};
    for (const auto& [key, value] : dict.Dict()) {
        (void)value;
        dict.Localized(key);
        dict.Localized(key, args);
    }
    dict.UnLoad();

    // The text as one table entry; whole numbers fit every number format, so only the shape decides.
    const FormatArgs numbers = {1, -22, 333, 0, 55555};
    int highest = 0;
    FormatResult checked = CompositeFormat::Check(text, &highest);
    FormatResult formatted = CompositeFormat::Format(text, numbers);
    if (formatted.ok && !checked.ok) std::abort();
    if (checked.ok && highest < static_cast<int>(numbers.size()) && !formatted.ok) std::abort();
    return 0;
}

// Level files and level assets come from downloaded patches: the readers must take any bytes without a
// crash, a hang or a read past their input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game-data/level/LevelAsset.h"
#include "game-data/level/LevelFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    LevelSettings settings;
    std::vector<LevelProblem> problems;
    bool ok = LevelFileReader::Read(text, 1, settings, &problems);
    if (ok) {
        // A level the reader accepts is whole: every required layer holds width x height cells.
        size_t cells = static_cast<size_t>(settings.column) * static_cast<size_t>(settings.row);
        if (settings.tileLayerData.size() != cells || settings.itemLayerData.size() != cells)
            __builtin_trap();
        if (settings.usingCookies.size() != settings.cookieWeight.size()) __builtin_trap();
    }
    std::string error;
    if (auto asset = LevelAsset::Parse(text, &error))
        for (const auto& level : asset->levelAsset) LevelFileReader::Read(level->text, 2, settings, nullptr);
    return 0;
}

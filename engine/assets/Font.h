#pragma once
// A font by family name or file. The render back end finds the file (fontconfig for families) and the
// glyphs; UI code only carries the asset.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

class Font : public Asset {
public:
    std::string family = "DejaVu Sans";  // looked up through fontconfig when `file` and `data` are empty
    std::string file;                    // a font file path, when the asset names one on disk
    std::vector<uint8_t> data;           // the font file itself, when it came from a bundle
};

}  // namespace engine

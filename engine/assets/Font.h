#pragma once
// A font by family name or file. The render back end finds the file (fontconfig for families) and the
// glyphs; UI code only carries the asset.

#include <string>

#include "engine/core/Asset.h"

namespace engine {

class Font : public Asset {
public:
    std::string family = "DejaVu Sans";  // looked up through fontconfig when `file` is empty
    std::string file;                    // a font file path, when the asset names one
};

}  // namespace engine

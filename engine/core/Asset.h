#pragma once
// Base of every loaded asset (text, sprite, clip, font, template, ...). Assets are shared values held by
// std::shared_ptr; they are not scene objects and need no handle.

#include <string>

namespace engine {

class Asset {
public:
    virtual ~Asset() = default;
    /// The asset's own name (the last component of its resource path).
    std::string name;
    /// The resource path it was loaded from, when it came from the asset database.
    std::string path;
};

}  // namespace engine

#pragma once
// The image names of the level file's tileset and the cell kinds they stand for, per layer. The item
// layer knows 79 names, one per kind but NONE, listed in the order of the kinds' values.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class LevelLayer { Tile, Waffle, Item, Cage, Grass, Freeze, Fence };
inline constexpr int kLevelLayerCount = 7;

struct LevelImages {
    /// "tile_layer", "waffle_layer", "item_layer", "cage_layer", "grass_layer", "freeze_layer",
    /// "fence_layer".
    static const char* LayerName(LevelLayer layer);
    /// The layer of an exact, case-sensitive layer name, or none.
    static std::optional<LevelLayer> LayerOf(std::string_view name);
    /// The kind number of `image` in `layer`; 0 when the layer does not know the name.
    static int KindOf(LevelLayer layer, std::string_view image);
    static bool Knows(LevelLayer layer, std::string_view image);
    /// The image name of a kind in `layer` (the reverse of KindOf); empty for 0 and unknown kinds.
    static std::string ImageOf(LevelLayer layer, int kind);
    /// The 79 item image names; entry i stands for kind i + 1.
    static const std::vector<std::string>& ItemNames();
    /// A tile's image name from its picture path: the part after the last "/", cut at its first "."
    /// ("../cookies/blue.png" gives "blue").
    static std::string ImageName(std::string_view path);
};

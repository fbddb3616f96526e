/*
 * Translates between the image names of a level file and the kind numbers of the game, with one
 * table per layer. The item table is built on first use and begins at kind 1, while the small
 * tables keep an unused entry 0 so that index and kind agree. Lookups in both directions read the
 * same tables. Kind 0 and the empty string are the answers for something not found.
 */
#include "game-data/level/LevelImages.h"

namespace {

const char* const kColourWords[] = {"blue", "green", "orange", "purple", "red", "yellow"};

// Colour families sit at scattered kind numbers, so each name is placed by its kind, not appended.
// The calls fill kinds 1 to 79 once each. Green has n = 2 and gets kinds 7 to 10, 30, 36, 43 and
// 49.
std::vector<std::string> BuildItemNames() {
    std::vector<std::string> names(79);
    auto put = [&](int kind, std::string name) { names[static_cast<size_t>(kind - 1)] = std::move(name); };
    put(1, "random_item");
    put(2, "rainbow");
    for (int n = 1; n <= 6; ++n) {
        std::string w = kColourWords[n - 1];
        put(4 * n - 1, w);
        put(4 * n, w + "_column_breaker");
        put(4 * n + 1, w + "_row_breaker");
        put(4 * n + 2, w + "_bomb_breaker");
        put(28 + n, w + "_gingerbread");
        put(34 + n, "chocolate_" + std::to_string(n));
        put(41 + n, w + "_rock_candy");
        put(47 + n, w + "_x_breaker");
    }
    put(27, "marshmallow");
    put(28, "generic_gingerbread");
    put(41, "generic_rock_candy");
    for (int k = 1; k <= 20; ++k) put(53 + k, "collectible_" + std::to_string(k));
    put(74, "pest");
    put(75, "pollution");
    for (int s = 1; s <= 3; ++s) put(75 + s, "magicbox_" + std::to_string(s));
    put(79, "add_5moves");
    return names;
}

// Image names of the small layers, entry i standing for kind i (entry 0 unused).
const std::vector<std::string>& SmallLayer(LevelLayer layer) {
    static const std::vector<std::string> tile = {"", "pass_through_tile", "light_tile", "dark_tile"};
    static const std::vector<std::string> waffle = {"", "waffle_1", "waffle_2", "waffle_3"};
    static const std::vector<std::string> cage = {"", "cage_1"};
    static const std::vector<std::string> grass = {"", "grass"};
    static const std::vector<std::string> freeze = {"", "freeze_1", "freeze_2", "freeze_3"};
    static const std::vector<std::string> fence = {"", "fence_top", "fence_bottom", "fence_left",
                                                   "fence_right"};
    switch (layer) {
        case LevelLayer::Tile:
            return tile;
        case LevelLayer::Waffle:
            return waffle;
        case LevelLayer::Cage:
            return cage;
        case LevelLayer::Grass:
            return grass;
        case LevelLayer::Freeze:
            return freeze;
        // Fence lands here, and Item would too, so callers must send Item to ItemNames first.
        default:
            return fence;
    }
}

// Must keep the order of LevelLayer: LayerName indexes by the enum value and LayerOf casts the
// index back.
const char* const kLayerNames[kLevelLayerCount] = {"tile_layer",  "waffle_layer", "item_layer", "cage_layer",
                                                   "grass_layer", "freeze_layer", "fence_layer"};

}  // namespace

const char* LevelImages::LayerName(LevelLayer layer) {
    return kLayerNames[static_cast<int>(layer)];
}

std::optional<LevelLayer> LevelImages::LayerOf(std::string_view name) {
    for (int i = 0; i < kLevelLayerCount; ++i)
        if (name == kLayerNames[i]) return static_cast<LevelLayer>(i);
    return std::nullopt;
}

const std::vector<std::string>& LevelImages::ItemNames() {
    static const std::vector<std::string> names = BuildItemNames();
    return names;
}

int LevelImages::KindOf(LevelLayer layer, std::string_view image) {
    if (layer == LevelLayer::Item) {
        const auto& names = ItemNames();
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == image) return static_cast<int>(i) + 1;
        return 0;
    }
    // The tile layer's "none_tile" stands for NONE, like an unknown name.
    const auto& names = SmallLayer(layer);
    for (size_t i = 1; i < names.size(); ++i)
        if (names[i] == image) return static_cast<int>(i);
    return 0;
}

bool LevelImages::Knows(LevelLayer layer, std::string_view image) {
    // "none_tile" has kind 0 just like an unknown name, so KindOf alone cannot tell them apart.
    return KindOf(layer, image) != 0 || (layer == LevelLayer::Tile && image == "none_tile");
}

std::string LevelImages::ImageOf(LevelLayer layer, int kind) {
    const auto& names = layer == LevelLayer::Item ? ItemNames() : SmallLayer(layer);
    int index = layer == LevelLayer::Item ? kind - 1 : kind;
    // Item kind 79 is index 78; kind 80 gives index 79, past the end, so the result is empty.
    // Negative values are refused before the cast, which would make them huge.
    if (kind <= 0 || index < 0 || static_cast<size_t>(index) >= names.size()) return {};
    return names[static_cast<size_t>(index)];
}

std::string LevelImages::ImageName(std::string_view path) {
    size_t slash = path.rfind('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Searched only after the last slash, so the dots of "../" do not cut the name. "a.b.png"
    // gives "a".
    size_t dot = file.find('.');
    return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
}

#pragma once
// Small level files for the board tests, written from a picture of the board: one string per row, one token
// per cell. Item tokens: b g o p r y (the plain cookies), ? (a random cookie), . (nothing), R (rainbow),
// M (marshmallow), or any image name of the level format ("yellow_rock_candy", "chocolate_2",
// "blue_row_breaker", "collectible_1"). Tile tokens: L light, D dark, P pass-through, N none (all light when
// no tile rows are given). Layer rows (waffle, cage, freeze, grass, fence) take image names or ".".

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace boardtest {

struct LevelLayout {
    std::vector<std::string> items{};
    std::vector<std::string> tiles{};
    std::vector<std::string> waffles{}, cages{}, freezes{}, grass{}, fences{};
    int moves = 20;
    std::string cookies = "1,1,1,1,1,0";
    std::string weights = "1,1,1,1,1,1";
    std::string targets[4] = {"1,100000", "0,0", "0,0", "0,0"};  // a score out of reach: never completed
    int stars[3] = {100, 200, 300};
    std::map<std::string, std::string> properties{};  // more level properties
};

inline std::vector<std::string> Tokens(const std::string& row) {
    std::istringstream in(row);
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

inline std::string ItemImage(const std::string& token) {
    static const std::map<std::string, std::string> shortNames = {
        {"b", "blue"},   {"g", "green"},       {"o", "orange"},  {"p", "purple"},      {"r", "red"},
        {"y", "yellow"}, {"?", "random_item"}, {"R", "rainbow"}, {"M", "marshmallow"}, {".", ""},
    };
    auto found = shortNames.find(token);
    return found != shortNames.end() ? found->second : token;
}

inline std::string TileImage(const std::string& token) {
    if (token == "D") return "dark_tile";
    if (token == "P") return "pass_through_tile";
    if (token == "N") return "none_tile";
    return "light_tile";
}

/// The level file text of `layout`.
inline std::string LevelText(const LevelLayout& layout) {
    int height = static_cast<int>(layout.items.size());
    int width = height ? static_cast<int>(Tokens(layout.items[0]).size()) : 0;
    std::vector<std::string> images;
    auto id = [&](const std::string& image) {
        if (image.empty() || image == ".") return 0;
        for (size_t k = 0; k < images.size(); ++k)
            if (images[k] == image) return static_cast<int>(k) + 1;
        images.push_back(image);
        return static_cast<int>(images.size());
    };
    auto layer = [&](const std::string& name, const std::vector<std::string>& rows, auto toImage) {
        std::string data;
        for (int i = 0; i < height; ++i) {
            std::vector<std::string> cells =
                i < static_cast<int>(rows.size()) ? Tokens(rows[i]) : std::vector<std::string>{};
            for (int j = 0; j < width; ++j) {
                std::string token = j < static_cast<int>(cells.size()) ? cells[j] : std::string(".");
                if (!data.empty()) data += ",";
                data += std::to_string(id(toImage(token)));
            }
        }
        return "{\"name\": \"" + name + "\", \"data\": [" + data + "]}";
    };
    auto same = [](const std::string& t) { return t == "." ? std::string() : t; };
    std::vector<std::string> tileRows = layout.tiles;
    if (tileRows.empty()) tileRows.assign(height, std::string());
    std::string layers = layer("tile_layer", tileRows, [](const std::string& t) { return TileImage(t); });
    layers += ", " + layer("waffle_layer", layout.waffles, same);
    layers += ", " + layer("item_layer", layout.items, ItemImage);
    layers += ", " + layer("cage_layer", layout.cages, same);
    layers += ", " + layer("fence_layer", layout.fences, same);
    if (!layout.grass.empty()) layers += ", " + layer("grass_layer", layout.grass, same);
    if (!layout.freezes.empty()) layers += ", " + layer("freeze_layer", layout.freezes, same);

    std::string tiles;
    for (size_t k = 0; k < images.size(); ++k) {
        if (k) tiles += ", ";
        tiles += "\"" + std::to_string(k) + "\": {\"image\": \"../tiles/" + images[k] + ".png\"}";
    }
    std::map<std::string, std::string> props = {
        {"cookies", layout.cookies},
        {"cookies_weight", layout.weights},
        {"moves", std::to_string(layout.moves)},
        {"score_1_star", std::to_string(layout.stars[0])},
        {"score_2_star", std::to_string(layout.stars[1])},
        {"score_3_star", std::to_string(layout.stars[2])},
    };
    for (int k = 0; k < 4; ++k) props["target_" + std::to_string(k + 1)] = layout.targets[k];
    for (const auto& [key, value] : layout.properties) props[key] = value;
    std::string properties;
    for (const auto& [key, value] : props) {
        if (!properties.empty()) properties += ", ";
        properties += "\"" + key + "\": \"" + value + "\"";
    }
    return "{\"width\": " + std::to_string(width) + ", \"height\": " + std::to_string(height) +
           ", \"tilesets\": [{\"firstgid\": 1, \"tiles\": {" + tiles + "}}], \"layers\": [" + layers +
           "], \"properties\": {" + properties + "}}";
}

}  // namespace boardtest

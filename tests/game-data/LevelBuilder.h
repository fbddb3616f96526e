#pragma once
// Small valid level files for the tests: a w x h board of light tiles with random cookies, four colours,
// a score target; tests change the document before printing it.

#include <string>
#include <utility>
#include <vector>

#include "framework/json/JToken.h"

namespace gamedatatest {

using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;

/// The tileset of the test levels: tile id i has image kTiles[i]; a layer value is id + 1.
inline const std::vector<std::string>& TestTiles() {
    static const std::vector<std::string> tiles = {
        "light_tile",  "dark_tile", "none_tile",     "pass_through_tile",
        "random_item", "blue",      "red",           "waffle_1",
        "waffle_2",    "cage_1",    "fence_left",    "marshmallow",
        "grass",       "freeze_1",  "collectible_1", "generic_gingerbread",
        "pest",        "nonsense",
    };
    return tiles;
}
/// The layer value of a tile image.
inline int Gid(const std::string& image) {
    const auto& tiles = TestTiles();
    for (size_t i = 0; i < tiles.size(); ++i)
        if (tiles[i] == image) return static_cast<int>(i) + 1;
    return -1;
}

inline JArray Filled(int count, int value) {
    JArray a;
    for (int i = 0; i < count; ++i) a.Add(value);
    return a;
}

inline JObject Layer(const std::string& name, const JArray& data) {
    return JObject{{"name", name}, {"type", "tilelayer"}, {"data", data}};
}

inline JObject MakeLevel(int w = 3, int h = 3, int moves = 20) {
    JObject tiles;
    const auto& names = TestTiles();
    for (size_t i = 0; i < names.size(); ++i)
        tiles.Add(std::to_string(i), JObject{{"image", "../tiles/" + names[i] + ".png"}});
    JArray layers;
    layers.Add(Layer("tile_layer", Filled(w * h, Gid("light_tile"))));
    layers.Add(Layer("waffle_layer", Filled(w * h, 0)));
    layers.Add(Layer("item_layer", Filled(w * h, Gid("random_item"))));
    layers.Add(Layer("cage_layer", Filled(w * h, 0)));
    layers.Add(Layer("fence_layer", Filled(w * h, 0)));
    JObject props{{"cookies", "1,1,0,0,1,1"},
                  {"cookies_weight", "10,10,10,10,10,10"},
                  {"moves", std::to_string(moves)},
                  {"target_1", "1,500"},
                  {"target_2", "0,0"},
                  {"target_3", "0,0"},
                  {"target_4", "0,0"},
                  {"score_1_star", "500"},
                  {"score_2_star", "1000"},
                  {"score_3_star", "1500"}};
    return JObject{{"width", w},
                   {"height", h},
                   {"orientation", "orthogonal"},
                   {"tilesets", JArray{JObject{{"firstgid", 1}, {"tiles", tiles}}}},
                   {"layers", layers},
                   {"properties", props}};
}

/// The layer of that name in a level made by MakeLevel.
inline JObject LayerOf(const JObject& level, const std::string& name) {
    for (JToken layer : level["layers"].AsArray())
        if (layer["name"].AsString() == name) return layer.AsObject();
    return JObject(nullptr);
}

/// A level asset text holding these (name, level text) entries.
inline std::string AssetText(const std::vector<std::pair<std::string, std::string>>& levels) {
    JArray list;
    for (const auto& [name, text] : levels) list.Add(JObject{{"name", name}, {"level", text}});
    return JObject{{"levels", list}}.ToString();
}

}  // namespace gamedatatest

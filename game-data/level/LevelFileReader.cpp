// Sections: text helpers, the reader (top level, tileset, layers, properties, content checks).

#include "game-data/level/LevelFileReader.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <set>

#include "framework/json/JToken.h"
#include "game-data/data/ItemKind.h"
#include "game-data/level/LevelImages.h"

using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;

// ---- text helpers ----------------------------------------------------------------------------------------

namespace {

// Strips spaces and tabs only; a line break stays, and ParseInt then rejects it. The result is a
// view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

/// The text form every scalar is read through: a string's text, a number's plain decimal text.
std::string TextOf(const JToken& t) {
    // An object or array comes out as its JSON text, which ParseInt rejects, so the problem
    // message can show what stood there.
    if (t.IsObject() || t.IsArray()) return t.ToString();
    if (t.IsNull()) return "";
    return t.ToString();
}

}  // namespace

std::string LevelFileReader::TooLarge(int side) {
    return std::to_string(side) + " cells is more than the Play screen shows: at most " +
           std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide) + " cells fit its 1080 x 1920 layout";
}

// Gives one entry more than there are commas, each trimmed, so the result always has at least one:
// "" gives a single empty entry, and "1, 0," gives "1", "0" and "". ReadTarget relies on this to
// tell an empty slot from one that is too short.
std::vector<std::string> LevelFileReader::Split(std::string_view text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        std::string_view part =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        out.emplace_back(Trim(part));
        // Tested after the entry is stored, so the text behind the last comma is kept even when it
        // is empty.
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

// Takes an optional sign followed by digits and nothing else: "-5" and " +3 " pass, while "1.0",
// "1e3", "-" and "" fail. On failure `*out` keeps its old value, so callers must look at the
// result first.
bool LevelFileReader::ParseInt(std::string_view text, int* out) {
    text = Trim(text);
    if (text.empty()) return false;
    bool negative = false;
    size_t i = 0;
    if (text[0] == '-' || text[0] == '+') {
        negative = text[0] == '-';
        i = 1;
    }
    if (i == text.size()) return false;
    long long value = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        // Tested at every digit, so a very long number stops here before it can overflow the long
        // long. The bound is one above INT_MAX because INT_MIN has that magnitude; the range test
        // after the sign is applied then refuses the same magnitude as a positive number.
        if (value > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (negative) value = -value;
    if (value < INT_MIN || value > INT_MAX) return false;
    *out = static_cast<int>(value);
    return true;
}

// ---- the reader ------------------------------------------------------------------------------------------

namespace {

// Parses one level file into the caller's settings and collects what is wrong with it. A fatal
// problem makes Run return false, but reading goes on wherever it can, so one pass may report
// several. Run does not reset `fatal_` or `props_`, so each Reader serves a single file.
class Reader {
public:
    Reader(int level, LevelSettings& out, std::vector<LevelProblem>* problems)
        : level_(level), s_(out), problems_(problems) {}

    // The order of steps matters. Clear comes first because the readers append to the lists in the
    // settings. The tileset comes before the layers because cell values are looked up through its
    // image names. Without a valid size the layers and the content checks are left out, as both
    // depend on width x height, but the tileset and properties are still read and reported.
    bool Run(std::string_view text) {
        s_.Clear();
        JToken root = JToken::OptParse(text, JToken());
        if (root == nullptr || !root.IsObject()) {
            Fatal("/", "not a JSON object");
            return false;
        }
        bool sized = ReadSize(root);
        ReadTileset(root);
        if (sized) ReadLayers(root);
        ReadProperties(root);
        if (sized) CheckContent();
        return !fatal_;
    }

private:
    // The flag is set even when the caller passed no problem list, so the result of Run does not
    // depend on whether details are collected.
    void Fatal(const std::string& key, const std::string& message) {
        fatal_ = true;
        if (problems_) problems_->push_back({level_, key, message, true});
    }
    // Leaves `fatal_` alone: a file with nothing but notes still counts as read.
    void Note(const std::string& key, const std::string& message) {
        if (problems_) problems_->push_back({level_, key, message, false});
    }

    // A required or optional scalar read as an integer through its text form. Optional ones that are
    // absent or empty give none without a problem.
    std::optional<int> Scalar(const JToken& owner, const std::string& name, const std::string& key,
                              bool required) {
        // Going through the text form makes 30 and "30" equal. When the result is none, either the
        // setting was left out or a problem has been reported, so callers just keep the field as
        // it was.
        JToken t = owner[name];
        std::string text = TextOf(t);
        if (t.IsNone() || Trim(text).empty()) {
            if (required) Fatal(key, t.IsNone() ? "missing" : "empty");
            return std::nullopt;
        }
        int v = 0;
        // An optional setting may be absent or blank, but once it holds text that text must be an
        // integer: "abc" is fatal even when `required` is false.
        if (!LevelFileReader::ParseInt(text, &v)) {
            Fatal(key, "'" + text + "' is not an integer");
            return std::nullopt;
        }
        return v;
    }

    // A list property: its entries, or none when absent (missing required lists are fatal).
    std::optional<std::vector<std::string>> List(const std::string& name, bool required) {
        JToken t = props_[name];
        std::string key = "properties." + name;
        if (t.IsNone()) {
            if (required) Fatal(key, "missing");
            return std::nullopt;
        }
        // A JSON array such as [1,0,1] is refused here, and for an optional list too. An empty
        // text passes, even for a required list, and gives one empty entry.
        if (!t.IsString()) {
            Fatal(key, "expected a text list such as \"1,0,1\"");
            return std::nullopt;
        }
        return LevelFileReader::Split(t.AsString());
    }

    // Every entry parsed (empty ones too, when `skipEmpty` is false).
    std::vector<int> Ints(const std::vector<std::string>& entries, const std::string& key, bool skipEmpty) {
        // A bad entry is reported and left out, so the result gets shorter and later values move
        // down one place. Callers that pair flags with weights by index must therefore compare the
        // sizes with the input before they use them.
        std::vector<int> out;
        for (size_t i = 0; i < entries.size(); ++i) {
            // With `skipEmpty`, "0,,4" gives 0 and 4, and an empty text gives an empty list;
            // without it, an empty entry is fatal.
            if (skipEmpty && entries[i].empty()) continue;
            int v = 0;
            if (LevelFileReader::ParseInt(entries[i], &v))
                out.push_back(v);
            else
                Fatal(key + "[" + std::to_string(i) + "]", "'" + entries[i] + "' is not an integer");
        }
        return out;
    }

    // ---- top level ----
    bool ReadSize(const JToken& root) {
        // Both sides are read before either is judged, so a file with two bad sides gets both
        // reported.
        auto w = Scalar(root, "width", "width", true);
        auto h = Scalar(root, "height", "height", true);
        bool ok = true;
        for (auto [v, key] : {std::pair{w, "width"}, std::pair{h, "height"}}) {
            // Scalar has already reported this side, so no second message is added.
            if (!v) {
                ok = false;
            } else if (*v < 1) {
                Fatal(key,
                      std::to_string(*v) + " is outside 1.." + std::to_string(LevelFileReader::kMaxSide));
                ok = false;
            } else if (*v > LevelFileReader::kMaxSide) {
                Fatal(key, LevelFileReader::TooLarge(*v));
                ok = false;
            }
        }
        // Both sides are stored or neither is, so half a size never reaches the settings.
        if (ok) {
            s_.column = *w;
            s_.row = *h;
        }
        return ok;
    }

    // Reads the first tileset only and files each tile's image name under its id, the id kept as
    // the text the file uses.
    void ReadTileset(const JToken& root) {
        JToken sets = root["tilesets"];
        if (!sets.IsArray() || sets.Count() == 0 || !sets[0].IsObject()) {
            Fatal("tilesets", sets.IsNone() ? "missing" : "expected a list whose first element is a tileset");
            return;
        }
        JToken tiles = sets[0]["tiles"];
        if (!tiles.IsObject()) {
            Fatal("tilesets[0].tiles", tiles.IsNone() ? "missing" : "expected an object of tile id to tile");
            return;
        }
        for (const std::string& id : tiles.AsObject().Keys()) {
            std::string key = "tilesets[0].tiles." + id;
            // There is no `continue` after the note: a tile with an id such as "a" or "-1" still
            // goes on, and a missing image on it is still fatal.
            int number = 0;
            if (!LevelFileReader::ParseInt(id, &number) || number < 0)
                Note(key, "not a tile id: no layer value reaches it");
            JToken tile = tiles[id];
            // A tile that is not an object is given an empty token, so it ends in the same message
            // as a tile without an image.
            JToken image = tile.IsObject() ? tile["image"] : JToken();
            if (image == nullptr || !image.IsString()) {
                Fatal(key + ".image", "missing");
                continue;
            }
            s_.names.emplace(id, LevelImages::ImageName(image.AsString()));
        }
    }

    // ---- layers ----
    void ReadLayers(const JToken& root) {
        // Turns the numbers of each known layer into kinds and appends them to that layer's list.
        // The layers may stand in any order. Two layers of the same name run together in one list,
        // and the length check at the end sees their joint length.
        JToken layers = root["layers"];
        if (!layers.IsArray()) {
            Fatal("layers", layers.IsNone() ? "missing" : "expected a list of layers");
            return;
        }
        // Pairs of layer and image already reported: an unknown image used in forty cells of one
        // layer gives one note instead of forty.
        std::set<std::string> noted;
        for (int i = 0; i < layers.Count(); ++i) {
            JToken layer = layers[i];
            std::string at = "layers[" + std::to_string(i) + "]";
            JToken name = layer.IsObject() ? layer["name"] : JToken();
            if (name == nullptr || !name.IsString()) {
                Note(at + ".name", "a layer without a name is skipped");
                continue;
            }
            std::string layerName = name.AsString();
            auto which = LevelImages::LayerOf(layerName);
            if (!which) {
                // An unknown layer is passed over silently unless its lower-case name is a known
                // one; then a note explains why its cells have no effect.
                std::string lower = layerName;
                // tolower is undefined for negative values other than EOF, which a plain char can
                // hold for bytes above 127; hence the unsigned char parameter.
                std::transform(lower.begin(), lower.end(), lower.begin(),
                               [](unsigned char c) { return std::tolower(c); });
                if (LevelImages::LayerOf(lower))
                    Note(at + ".name", "'" + layerName + "' is skipped: layer names are case-sensitive");
                continue;
            }
            JToken data = layer["data"];
            if (!data.IsArray()) {
                Fatal(at + ".data", data.IsNone() ? "missing" : "expected a list of layer values");
                continue;
            }
            for (int j = 0; j < data.Count(); ++j) {
                std::string cell = at + ".data[" + std::to_string(j) + "]";
                std::string text = TextOf(data[j]);
                int v = 0;
                // A value that fails here, or that has no tile below, appends nothing. The layer
                // then ends up shorter than the board, so the length check may report it a second
                // time.
                if (!LevelFileReader::ParseInt(text, &v)) {
                    Fatal(cell, "'" + text + "' is not an integer");
                    continue;
                }
                // 0 is an empty cell and needs no tile; it is also the number of NONE in the enum
                // of every layer that Append handles.
                int kind = 0;
                if (v != 0) {
                    // A cell value is one above its tile id, since 0 is taken by the empty cell:
                    // value 5 stands for the image of tile 4.
                    const std::string* image = s_.ImageOf(v);
                    if (!image) {
                        Fatal(cell, "value " + std::to_string(v) + " has no tile " + std::to_string(v - 1) +
                                        " in the tileset");
                        continue;
                    }
                    kind = LevelImages::KindOf(*which, *image);
                    if (!LevelImages::Knows(*which, *image) && noted.insert(layerName + "/" + *image).second)
                        Note(cell,
                             "image '" + *image + "' is not a " + layerName + " image; it reads as empty");
                }
                Append(*which, kind);
            }
        }
        // A 9 x 8 level needs 72 values in each layer, one for each cell. The lengths are compared
        // only after the loop, when every layer of the file has been appended.
        const int cells = s_.column * s_.row;
        auto check = [&](LevelLayer layer, size_t count, bool required) {
            std::string key = std::string("layers.") + LevelImages::LayerName(layer);
            if (count == 0 && !required) return;
            // A layer that is present but has an empty data list ends up here too, as only the
            // number of values is known.
            if (count == 0)
                Fatal(key, "missing");
            else if (count != static_cast<size_t>(cells))
                Fatal(key,
                      "has " + std::to_string(count) + " values; width x height is " + std::to_string(cells));
        };
        check(LevelLayer::Tile, s_.tileLayerData.size(), true);
        check(LevelLayer::Waffle, s_.waffleLayerData.size(), true);
        check(LevelLayer::Item, s_.itemLayerData.size(), true);
        check(LevelLayer::Cage, s_.cageLayerData.size(), true);
        check(LevelLayer::Fence, s_.fenceLayerData.size(), true);
        // Grass and freeze may be left out, and their lists then stay empty, so code that indexes
        // them by cell must test for that first. If either has values, it must cover the whole
        // board like the others.
        check(LevelLayer::Grass, s_.grassLayerData.size(), false);
        check(LevelLayer::Freeze, s_.freezeLayerData.size(), false);
    }

    // The casts check no range: `kind` must be 0 or a number that KindOf gave for this same layer.
    // There is no default case, so the values of a layer without a case here would be dropped
    // silently.
    void Append(LevelLayer layer, int kind) {
        switch (layer) {
            case LevelLayer::Tile:
                s_.tileLayerData.push_back(static_cast<TILE_TYPE>(kind));
                break;
            case LevelLayer::Waffle:
                s_.waffleLayerData.push_back(static_cast<WAFFLE_TYPE>(kind));
                break;
            case LevelLayer::Item:
                s_.itemLayerData.push_back(static_cast<ITEM_TYPE>(kind));
                break;
            case LevelLayer::Cage:
                s_.cageLayerData.push_back(static_cast<CAGE_TYPE>(kind));
                break;
            case LevelLayer::Grass:
                s_.grassLayerData.push_back(static_cast<Grass_TYPE>(kind));
                break;
            case LevelLayer::Freeze:
                s_.freezeLayerData.push_back(static_cast<FREEZE_TYPE>(kind));
                break;
            case LevelLayer::Fence:
                s_.fenceLayerData.push_back(static_cast<FENCE_TYPE>(kind));
                break;
        }
    }

    // ---- properties ----
    void ReadProperties(const JToken& root) {
        JToken props = root["properties"];
        if (!props.IsObject()) {
            Fatal("properties", props.IsNone() ? "missing" : "expected an object of settings");
            return;
        }
        // List, Markers and the readers below look settings up in `props_`, so it must be set
        // before the first of them runs.
        props_ = props.AsObject();
        ReadCookies();
        ReadBoxCookies();
        ReadGingerbread();
        // An optional number that is absent or blank leaves its field as Clear left it.
        if (auto v = Scalar(props_, "gingerbread_max_on_board", "properties.gingerbread_max_on_board", false))
            s_.maxGingerbread = *v;
        if (auto v = Scalar(props_, "max_pest", "properties.max_pest", false)) s_.maxPest = *v;
        s_.gingerbreadMarkers = Markers("gingerbread_generate_marker");
        if (auto v = Scalar(props_, "moves", "properties.moves", true)) s_.moves = *v;
        // All four target keys must exist, even in a level with one target; an unused slot is
        // written as an empty text.
        for (int slot = 1; slot <= 4; ++slot) ReadTarget(slot);
        // Pairs each star number with its field: for n = 2, "score_2_star" goes through stars[1]
        // into score2Star.
        int* stars[] = {&s_.score1Star, &s_.score2Star, &s_.score3Star};
        for (int n = 1; n <= 3; ++n) {
            std::string name = "score_" + std::to_string(n) + "_star";
            if (auto v = Scalar(props_, name, "properties." + name, true)) *stars[n - 1] = *v;
        }
        s_.collectibleCollectColumnMarkers = Markers("collectible_collect_marker");
        s_.collectibleCollectNodeMarkers = Markers("collectible_collect_node_marker");
        s_.collectibleGenerateMarkers = Markers("collectible_generate_marker");
        if (auto v = Scalar(props_, "collectible_max_on_board", "properties.collectible_max_on_board", false))
            s_.collectibleMaxOnBoard = *v;
        if (auto v = Scalar(props_, "marshmallow_more_than_target", "properties.marshmallow_more_than_target",
                            false))
            s_.marshmallowMoreThanTarget = *v;
    }

    // Only reports. The callers apply the rule themselves by taking nothing but flags equal to 1
    // among the first six. A seventh flag of 1 gets a note, while a seventh flag of 0 passes
    // silently.
    void NoteFlags(const std::vector<int>& flags, const std::string& key) {
        for (size_t i = 0; i < flags.size(); ++i) {
            if (flags[i] != 0 && flags[i] != 1)
                Note(key + "[" + std::to_string(i) + "]",
                     "a flag is 0 or 1; " + std::to_string(flags[i]) + " counts as 0");
            else if (flags[i] == 1 && i >= 6)
                Note(key + "[" + std::to_string(i) + "]", "only the first six flags (the six colours) count");
        }
    }

    // Fills three parallel lists with one entry for each colour in use, so the same index in
    // usingCookies, usingColors and cookieWeight belongs to one colour. Flags "1,0,1,0,0,0" with
    // weights "5,9,3,0,0,0" give the colours 1 and 3, the cookie kinds 3 and 11 and the weights 5
    // and 3; the 9 is dropped with its colour.
    void ReadCookies() {
        auto flagText = List("cookies", true);
        auto weightText = List("cookies_weight", true);
        // Tested after both lists were asked for, so a file that lacks both gets two messages.
        if (!flagText || !weightText) return;
        std::vector<int> flags = Ints(*flagText, "properties.cookies", false);
        std::vector<int> weights = Ints(*weightText, "properties.cookies_weight", false);
        // A smaller size means Ints left out a bad entry and the two lists no longer line up. The
        // problem is already reported, so reading just stops.
        if (flags.size() != flagText->size() || weights.size() != weightText->size()) return;
        // Surplus weights are accepted and ignored; with too few, the loop below would read past
        // the end of `weights`.
        if (weights.size() < flags.size()) {
            Fatal("properties.cookies_weight", "has " + std::to_string(weights.size()) +
                                                   " entries; \"cookies\" has " +
                                                   std::to_string(flags.size()));
            return;
        }
        if (flags.size() != 6)
            Note("properties.cookies",
                 "has " + std::to_string(flags.size()) +
                     " entries; a level lists six, one flag a colour from blue to yellow");
        NoteFlags(flags, "properties.cookies");
        bool positive = false;
        for (size_t i = 0; i < flags.size() && i < 6; ++i) {
            if (flags[i] != 1) continue;
            int colour = static_cast<int>(i) + 1;
            s_.usingCookies.push_back(ItemKind::Cookie(colour));
            s_.usingColors.push_back(colour);
            // The weight is stored as written, even a negative one, so code that draws from
            // cookieWeight has to count it as 0 itself.
            s_.cookieWeight.push_back(weights[i]);
            positive = positive || weights[i] > 0;
            if (weights[i] < 0)
                Note("properties.cookies_weight[" + std::to_string(i) + "]", "a negative weight counts as 0");
        }
        // One colour in use with a weight above 0 is enough. With none, for instance when every
        // flag is 0, a weighted draw would have nothing to choose from.
        if (!positive)
            Fatal("properties.cookies", "no colour in use has a positive weight in cookies_weight");
    }

    // Box cookies have no weights, and a missing key leaves their list empty. A level without them
    // must leave the key out: an empty text is one empty entry, which is not an integer and so is
    // fatal.
    void ReadBoxCookies() {
        auto flagText = List("box_cookies", false);
        if (!flagText) return;
        std::vector<int> flags = Ints(*flagText, "properties.box_cookies", false);
        NoteFlags(flags, "properties.box_cookies");
        for (size_t i = 0; i < flags.size() && i < 6; ++i)
            if (flags[i] == 1) s_.boxUsingCookies.push_back(ItemKind::Cookie(static_cast<int>(i) + 1));
    }

    // Unlike cookies, gingerbread is optional. Blank or missing flags end the method quietly, and
    // flags without weights give a note and leave the lists empty. Once both settings have text,
    // the rules on integers and list lengths are those of ReadCookies.
    void ReadGingerbread() {
        JToken flagsToken = props_["gingerbread"];
        JToken weightsToken = props_["gingerbread_weight"];
        if (flagsToken.IsNone() || Trim(TextOf(flagsToken)).empty()) return;
        if (weightsToken.IsNone() || Trim(TextOf(weightsToken)).empty()) {
            Note("properties.gingerbread_weight", "missing: \"gingerbread\" is not read without it");
            return;
        }
        // Both settings are known to have text by now, so these calls serve to refuse anything but
        // a text list and to split it.
        auto flagText = List("gingerbread", true);
        auto weightText = List("gingerbread_weight", true);
        if (!flagText || !weightText) return;
        std::vector<int> flags = Ints(*flagText, "properties.gingerbread", false);
        std::vector<int> weights = Ints(*weightText, "properties.gingerbread_weight", false);
        if (flags.size() != flagText->size() || weights.size() != weightText->size()) return;
        if (weights.size() < flags.size()) {
            Fatal("properties.gingerbread_weight", "has " + std::to_string(weights.size()) +
                                                       " entries; \"gingerbread\" has " +
                                                       std::to_string(flags.size()));
            return;
        }
        NoteFlags(flags, "properties.gingerbread");
        // Flag index 2 gives Gingerbread(3), which is kind 31, and its weight goes to the same
        // index of gingerbreadWeight. Weights are not judged here; CheckContent does that, and
        // only for levels that need a random gingerbread.
        for (size_t i = 0; i < flags.size() && i < 6; ++i) {
            if (flags[i] != 1) continue;
            s_.usingGingerbreads.push_back(ItemKind::Gingerbread(static_cast<int>(i) + 1));
            s_.gingerbreadWeight.push_back(weights[i]);
        }
    }

    // A missing key and an empty text both give an empty list, because blank entries are skipped.
    // The numbers are not compared with the board here; CheckContent does so once the size is
    // known to be valid.
    std::vector<int> Markers(const std::string& name) {
        auto entries = List(name, false);
        return entries ? Ints(*entries, "properties." + name, true) : std::vector<int>();
    }

    // Reads "kind,amount" or "kind,amount,colour": "2,30,5" asks for 30 cookies of colour 5 (red),
    // and "4,12" for 12 waffles with colour 0.
    void ReadTarget(int slot) {
        std::string name = "target_" + std::to_string(slot);
        std::string key = "properties." + name;
        auto entries = List(name, true);
        if (!entries) return;
        if (entries->size() < 2) {
            // An empty text is the normal way to leave a slot unused and passes without a note;
            // "3" alone gets one. Either way SetTarget is not called and the slot stays as Clear
            // left it.
            if (!(entries->size() == 1 && (*entries)[0].empty()))
                Note(key, "fewer than two entries (kind, amount): the slot holds no target");
            return;
        }
        int kind = 0, amount = 0, colour = 0;
        // `ok` collects the outcome instead of returning at once, so every bad entry of the slot
        // is reported.
        bool ok = LevelFileReader::ParseInt((*entries)[0], &kind);
        if (!ok) Fatal(key + "[0]", "'" + (*entries)[0] + "' is not an integer");
        if (!LevelFileReader::ParseInt((*entries)[1], &amount)) {
            Fatal(key + "[1]", "'" + (*entries)[1] + "' is not an integer");
            ok = false;
        }
        // The colour is read only when there are exactly three entries: "2,30,5,1" leaves it at 0.
        if (entries->size() == 3 && !LevelFileReader::ParseInt((*entries)[2], &colour)) {
            Fatal(key + "[2]", "'" + (*entries)[2] + "' is not an integer");
            ok = false;
        }
        if (!ok) return;
        if (entries->size() > 3) Note(key, "entries after the colour are ignored, and so is the colour");
        if (entries->size() > 3) colour = 0;
        TARGET_TYPE type = LevelSettings::DataToTargetType(kind);
        if (type == TARGET_TYPE::NONE) {
            // An empty slot counts nothing, whatever amount the file gives it.
            if (kind != 0) Note(key + "[0]", "kind " + std::to_string(kind) + " is outside 1..15: no target");
            s_.SetTarget(slot, TARGET_TYPE::NONE, 0, 0);
            return;
        }
        s_.SetTarget(slot, type, amount, colour);
    }

    // ---- content checks (the game would load these; the checker reports them) ----
    void CheckContent() {
        const int w = s_.column, cells = s_.column * s_.row;
        // Layers of the wrong length have been reported already; without this test the loop would
        // index past the end of the shorter one.
        if (s_.itemLayerData.size() == static_cast<size_t>(cells) &&
            s_.tileLayerData.size() == static_cast<size_t>(cells))
            for (int i = 0; i < cells; ++i) {
                TILE_TYPE tile = s_.tileLayerData[static_cast<size_t>(i)];
                bool playable = tile == TILE_TYPE::LIGHT_TILE || tile == TILE_TYPE::DARD_TILE;
                if (!playable && s_.itemLayerData[static_cast<size_t>(i)] != ITEM_TYPE::NONE)
                    Note("layers.item_layer[" + std::to_string(i) + "]",
                         "a piece on a cell without a playable tile");
            }
        if (s_.moves <= 0) Note("properties.moves", "a level needs at least one move");
        // Equal scores pass: 100, 100, 300 is accepted, while 0, 100, 300 and 300, 200, 400 get a
        // note.
        if (!(s_.score1Star > 0 && s_.score1Star <= s_.score2Star && s_.score2Star <= s_.score3Star))
            Note("properties.score_1_star",
                 "star scores should rise: 0 < score_1_star <= score_2_star <= score_3_star");

        bool anyTarget = false;
        for (int slot = 1; slot <= 4; ++slot) {
            TARGET_TYPE type = s_.TargetType(slot);
            if (type == TARGET_TYPE::NONE) continue;
            anyTarget = true;
            std::string key = "properties.target_" + std::to_string(slot);
            if (s_.TargetAmount(slot) <= 0) Note(key + "[1]", "a target needs a positive amount");
            if (type == TARGET_TYPE::COOKIE) {
                int c = s_.TargetColor(slot);
                // A cookie target written without a colour has 0, which is never in usingColors,
                // so it gets this note as well.
                if (std::find(s_.usingColors.begin(), s_.usingColors.end(), c) == s_.usingColors.end())
                    Note(key + "[2]", "colour " + std::to_string(c) + " is not among the level's cookies");
            }
            // For collectibles the colour field carries the collectible's number, matching
            // ItemKind::ColorOf, so values above the six cookie colours are valid here.
            if (type == TARGET_TYPE::COLLECTIBLE && (s_.TargetColor(slot) < 1 || s_.TargetColor(slot) > 20))
                Note(key + "[2]",
                     "a collectible target counts the collectible whose number (1..20) is its colour");
            if (type == TARGET_TYPE::COLLECTIBLE && s_.collectibleCollectColumnMarkers.empty() &&
                s_.collectibleCollectNodeMarkers.empty())
                Note(key, "collectibles are a target but no cell collects them");
        }
        if (!anyTarget) Note("properties.target_1", "the level has no target");

        // Columns count from 0: in a level 9 wide, 0 to 8 pass and 9 gets a note.
        auto columns = [&](const std::vector<int>& markers, const std::string& name) {
            for (size_t i = 0; i < markers.size(); ++i)
                if (markers[i] < 0 || markers[i] >= w)
                    Note("properties." + name,
                         "column " + std::to_string(markers[i]) + " is outside 0.." + std::to_string(w - 1));
        };
        columns(s_.gingerbreadMarkers, "gingerbread_generate_marker");
        columns(s_.collectibleCollectColumnMarkers, "collectible_collect_marker");
        columns(s_.collectibleGenerateMarkers, "collectible_generate_marker");
        // These markers are cell indices over the whole board and not columns: in a 9 x 8 level
        // they run from 0 to 71.
        for (int node : s_.collectibleCollectNodeMarkers)
            if (node < 0 || node >= cells)
                Note("properties.collectible_collect_node_marker",
                     "cell " + std::to_string(node) + " is outside 0.." + std::to_string(cells - 1));

        // Looks for the two cases that depend on the weights: a generate marker or a random
        // placeholder on the board. A gingerbread placed as a fixed kind does not count, since
        // nothing has to be drawn for it.
        bool gingerbreadOnBoard = !s_.gingerbreadMarkers.empty() ||
                                  std::find(s_.itemLayerData.begin(), s_.itemLayerData.end(),
                                            ITEM_TYPE::GINGERBREAD_RANDOM) != s_.itemLayerData.end();
        // any_of is false for an empty list, so a level whose gingerbread settings are missing is
        // caught as well.
        bool gingerbreadWeight = std::any_of(s_.gingerbreadWeight.begin(), s_.gingerbreadWeight.end(),
                                             [](int v) { return v > 0; });
        if (gingerbreadOnBoard && !gingerbreadWeight)
            Note("properties.gingerbread",
                 "gingerbread is placed or generated but no kind has a positive weight");
    }

    int level_;
    // The caller's own object, written to directly, so it must outlive the Reader.
    LevelSettings& s_;
    // May be null; then the result of Run is the only sign of failure.
    std::vector<LevelProblem>* problems_;
    JObject props_{nullptr};
    bool fatal_ = false;
};

}  // namespace

// Makes a new Reader for each call, so nothing carries over between files. `out` is cleared first
// and, when the result is false, may hold only part of the level. `problems` is appended to and
// not cleared, so one list can gather several files, told apart by `level`.
bool LevelFileReader::Read(std::string_view text, int level, LevelSettings& out,
                           std::vector<LevelProblem>* problems) {
    return Reader(level, out, problems).Run(text);
}

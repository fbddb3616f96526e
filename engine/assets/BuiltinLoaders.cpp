// The asset kinds the engine reads itself: templates, settings assets, sprite atlases, pictures (as
// textures and as sprites), sounds, fonts and text files. Formats in FORMAT.md.

#include <cmath>
#include <cstring>

#include "engine/assets/AssetLoaders.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Font.h"
#include "engine/assets/Mesh.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/SpriteSettings.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

using detail::Json;
using detail::Pointer;

// A view into the source's buffer, not a copy, so it must not outlive s.bytes.
std::string_view Text(const AssetSource& s) {
    return std::string_view(reinterpret_cast<const char*>(s.bytes->data()), s.bytes->size());
}

// Parses a small JSON file; null after the error line when it is not JSON or not an object.
bool ParseObject(const AssetSource& s, Json* out) {
    // Both calls to Text view the same buffer, so the two iterators form one range.
    try {
        *out = Json::parse(Text(s).begin(), Text(s).end());
    } catch (const Json::exception& e) {
        s.Error(std::string("/: bad JSON: ") + e.what());
        return false;
    }
    // Valid JSON such as "[]" or "3" stops here, because the callers look keys up by name.
    if (!out->is_object()) {
        s.Error("/: expected an object");
        return false;
    }
    return true;
}

// Refuses a key outside `keys`, so a misspelt optional key is reported instead of being ignored.
// The error is only stored in r; the caller logs it.
bool OnlyKeys(detail::FieldReader& r, const Json& j, const std::string& at,
              std::initializer_list<const char*> keys) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = false;
        for (const char* k : keys) ok = ok || it.key() == k;
        if (!ok) return r.Fail(Pointer(at, it.key()), "unknown key '" + it.key() + "'");
    }
    return true;
}

std::shared_ptr<Asset> LoadTemplate(const AssetSource& s) {
    return Template::Parse(Text(s), s.fileName, s.resolve, Template::Kind::Template);
}

// Reads the fields into a list first and makes the asset only when all of them were accepted, so a
// bad file never yields a half-filled asset.
std::shared_ptr<Asset> LoadSettings(const AssetSource& s) {
    Json j;
    if (!ParseObject(s, &j)) return nullptr;
    // There is no skeleton, because a settings file holds no objects: a reference other than null,
    // or a binding list that is not empty, is an error here.
    detail::FieldReader r(s.fileName, s.resolve, nullptr);
    // The reader only records its error. This logs it and supplies the null to return.
    auto fail = [&]() -> std::shared_ptr<Asset> {
        Debug::LogError(r.error());
        return nullptr;
    };
    if (!OnlyKeys(r, j, "", {"type", "fields"})) return fail();
    if (!j.contains("type") || !j["type"].is_string()) {
        r.Fail("/type", "expected the name of a settings type");
        return fail();
    }
    // The type has to be known before the fields, since it decides which names and value kinds are
    // accepted.
    const TypeInfo* type = SettingsAssets::Find(j["type"].get<std::string>());
    if (!type) {
        r.Fail("/type", "unknown settings type '" + j["type"].get<std::string>() + "'");
        return fail();
    }
    std::vector<detail::DataField> fields;
    // `fields` may be left out; the asset then keeps the values it was made with.
    if (j.contains("fields") && !r.ReadFields(j["fields"], *type, "/fields", &fields)) return fail();
    SettingsAssets::Made made = SettingsAssets::Make(*type);
    if (!made.asset) return nullptr;
    // The object list can be empty because the reader, without a skeleton, accepted no object
    // reference but null.
    detail::ApplyFields(fields, made.self, {});
    return made.asset;
}

// Resolves the texture first, because the sprites share it and their rectangles are checked
// against its size. One bad entry refuses the whole atlas.
std::shared_ptr<Asset> LoadAtlas(const AssetSource& s) {
    Json j;
    if (!ParseObject(s, &j)) return nullptr;
    detail::FieldReader r(s.fileName, s.resolve, nullptr);
    auto fail = [&]() -> std::shared_ptr<Asset> {
        Debug::LogError(r.error());
        return nullptr;
    };
    if (!OnlyKeys(r, j, "", {"texture", "pixelsPerUnit", "sprites"})) return fail();
    auto atlas = std::make_shared<SpriteAtlas>();
    // Without a `texture` key the atlas uses the picture at its own path: the atlas "UI/Icons"
    // asks for the Texture2D "UI/Icons".
    std::string texturePath = s.path;
    if (j.contains("texture")) {
        if (!j["texture"].is_string()) {
            r.Fail("/texture", "expected a resource path");
            return fail();
        }
        texturePath = j["texture"].get<std::string>();
    }
    // No resolver, nothing found and an asset of another type all come out as null and share the
    // error below.
    atlas->texture =
        std::dynamic_pointer_cast<Texture2D>(s.resolve ? s.resolve(texturePath, typeid(Texture2D)) : nullptr);
    if (!atlas->texture) {
        r.Fail("/texture", "no Texture2D at '" + texturePath + "'");
        return fail();
    }
    float pixelsPerUnit = 100;
    if (j.contains("pixelsPerUnit")) {
        if (!j["pixelsPerUnit"].is_number() || j["pixelsPerUnit"].get<double>() <= 0) {
            r.Fail("/pixelsPerUnit", "expected a positive number");
            return fail();
        }
        pixelsPerUnit = j["pixelsPerUnit"].get<float>();
    }
    // The list is required but may be empty, which gives an atlas without sprites.
    if (!j.contains("sprites") || !j["sprites"].is_array()) {
        r.Fail("/sprites", "expected a list of sprites");
        return fail();
    }
    const Json& sprites = j["sprites"];
    const Texture2D& tex = *atlas->texture;
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Json& e = sprites[i];
        // The JSON pointer of this entry, "/sprites/2" for the third, which leads its error
        // messages.
        std::string at = Pointer("/sprites", i);
        if (!e.is_object()) {
            r.Fail(at, "expected an object");
            return fail();
        }
        if (!OnlyKeys(r, e, at, {"name", "rect", "pivot", "border"})) return fail();
        if (!e.contains("name") || !e["name"].is_string() || e["name"].get<std::string>().empty()) {
            r.Fail(Pointer(at, "name"), "expected a name");
            return fail();
        }
        auto sprite = std::make_shared<Sprite>();
        sprite->name = e["name"].get<std::string>();
        sprite->texture = atlas->texture;
        sprite->pixelsPerUnit = pixelsPerUnit;
        // One scratch value serves rect, pivot and border. It is cleared before each reuse so that
        // nothing of the previous read stays behind.
        detail::DataValue v;
        if (!e.contains("rect")) {
            r.Fail(Pointer(at, "rect"), "expected [x, y, width, height]");
            return fail();
        }
        if (!r.Read(e["rect"], *FieldTypeOf<Rect>(), Pointer(at, "rect"), &v)) return fail();
        sprite->rect = Rect{v.v[0], v.v[1], v.v[2], v.v[3]};
        const Rect& rc = sprite->rect;
        // A rectangle may touch the texture's edge: x 96 with width 32 fits a texture 128 wide, x
        // 97 does not. Empty rectangles are refused.
        if (rc.x < 0 || rc.y < 0 || rc.width <= 0 || rc.height <= 0 ||
            rc.x + rc.width > static_cast<float>(tex.width) ||
            rc.y + rc.height > static_cast<float>(tex.height)) {
            r.Fail(Pointer(at, "rect"), "outside the " + std::to_string(tex.width) + "x" +
                                            std::to_string(tex.height) + " texture");
            return fail();
        }
        // Without this key the sprite keeps the pivot it was constructed with; the same goes for
        // the border.
        if (e.contains("pivot")) {
            v = {};
            if (!r.Read(e["pivot"], *FieldTypeOf<Vector2>(), Pointer(at, "pivot"), &v)) return fail();
            sprite->pivot = Vector2{v.v[0], v.v[1]};
        }
        if (e.contains("border")) {
            v = {};
            // Read as a Rect only because that kind takes exactly four numbers. Here they mean
            // left, bottom, right and top, not a position and a size.
            if (!r.Read(e["border"], *FieldTypeOf<Rect>(), Pointer(at, "border"), &v)) return fail();
            for (int k = 0; k < 4; ++k) {
                if (v.v[k] < 0) {
                    r.Fail(Pointer(at, "border"), "expected [left, bottom, right, top], none negative");
                    return fail();
                }
                sprite->border[k] = v.v[k];
            }
        }
        atlas->sprites.push_back(std::move(sprite));
    }
    // Comes after the loop, when the list of sprites is complete.
    atlas->Index();
    return atlas;
}

std::shared_ptr<Asset> LoadTexture(const AssetSource& s, const char* format) {
    std::string error;
    auto t = Texture2D::DecodeLazily(*s.bytes, format, &error);
    if (!t) s.Error(error);
    return t;
}

// Each branch tests the key and its value together, so a known key with a bad value ends in the
// same error as an unknown key. Keys that are left out stay unset, which LoadSprite takes as "keep
// the sprite's own value".
std::shared_ptr<Asset> LoadSpriteSettings(const AssetSource& s) {
    Json doc;
    if (!ParseObject(s, &doc)) return nullptr;
    auto settings = std::make_shared<SpriteSettings>();
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const Json& v = it.value();
        // True when v is a list of exactly n finite numbers. The branches call it before they
        // index v, so v[3] is touched only once the length is known to be 4.
        auto numbers = [&](size_t n) {
            if (!v.is_array() || v.size() != n) return false;
            for (const Json& x : v)
                if (!x.is_number() || !std::isfinite(x.get<double>())) return false;
            return true;
        };
        if (it.key() == "pivot" && numbers(2)) {
            settings->pivot = Vector2{v[0].get<float>(), v[1].get<float>()};
        } else if (it.key() == "border" && numbers(4) && v[0] >= 0 && v[1] >= 0 && v[2] >= 0 && v[3] >= 0) {
            // The Rect is only a carrier: x, y, width and height hold left, bottom, right and top.
            // LoadSprite unpacks them in that order.
            settings->border = Rect{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
        } else if (it.key() == "pixelsPerUnit" && v.is_number() && v.get<double>() > 0) {
            settings->pixelsPerUnit = v.get<float>();
        } else {
            s.Error("/" + it.key() + ": expected pivot [x, y], border [left, bottom, right, top] or pixelsPerUnit");
            return nullptr;
        }
    }
    return settings;
}

// Builds the sprite from two other assets at the same path, told apart by the type given to the
// resolver: the texture, which is required, and the settings, which are optional.
std::shared_ptr<Asset> LoadSprite(const AssetSource& s) {
    auto texture =
        std::dynamic_pointer_cast<Texture2D>(s.resolve ? s.resolve(s.path, typeid(Texture2D)) : nullptr);
    if (!texture) return nullptr;  // the texture load logged why
    auto sprite = Sprite::FromTexture(texture);
    // The sidecar, when the picture has one, sets pivot, nine-slice border and scale.
    auto settings =
        std::dynamic_pointer_cast<SpriteSettings>(s.resolve ? s.resolve(s.path, typeid(SpriteSettings)) : nullptr);
    if (settings) {
        // Settings are applied one by one, so a sidecar with only a pivot leaves border and scale
        // as FromTexture set them.
        if (settings->pivot) sprite->pivot = *settings->pivot;
        if (settings->border) {
            const Rect& b = *settings->border;
            float values[4] = {b.x, b.y, b.width, b.height};
            for (int k = 0; k < 4; ++k) sprite->border[k] = values[k];
        }
        if (settings->pixelsPerUnit) sprite->pixelsPerUnit = *settings->pixelsPerUnit;
    }
    return sprite;
}

std::shared_ptr<Asset> LoadAudio(const AssetSource& s, const char* format) {
    std::string error;
    // Decode takes its bytes by value, so the clip gets its own copy and the source's buffer stays
    // as it was.
    auto clip = AudioClip::Decode(*s.bytes, format, &error);
    if (!clip) s.Error(error);
    return clip;
}

std::shared_ptr<Asset> LoadFontFile(const AssetSource& s) {
    const auto& b = *s.bytes;
    // Looks at the first four bytes only, and tests the size first so that the comparisons stay
    // inside the buffer. The first signature contains zero bytes, which is why the length is given
    // instead of using a string compare.
    bool font = b.size() >= 4 &&
                (std::memcmp(b.data(), "\x00\x01\x00\x00", 4) == 0 || std::memcmp(b.data(), "OTTO", 4) == 0 ||
                 std::memcmp(b.data(), "true", 4) == 0 || std::memcmp(b.data(), "ttcf", 4) == 0);
    if (!font) {
        s.Error("not a TrueType or OpenType font");
        return nullptr;
    }
    auto f = std::make_shared<Font>();
    // A font from a file has an empty family; LoadFontFamily makes the opposite kind, with a
    // family name and neither data nor file.
    f->family.clear();
    // A font that lies on disk is kept by its path, without copying its bytes. One without a disk
    // path carries a copy of them.
    if (s.diskPath.empty())
        f->data = b;
    else
        f->file = s.diskPath;
    return f;
}

// Names a font without holding any font data. Whether such a family exists is not checked here,
// only that the name is not empty.
std::shared_ptr<Asset> LoadFontFamily(const AssetSource& s) {
    Json j;
    if (!ParseObject(s, &j)) return nullptr;
    detail::FieldReader r(s.fileName, s.resolve, nullptr);
    if (!OnlyKeys(r, j, "", {"family"})) {
        Debug::LogError(r.error());
        return nullptr;
    }
    if (!j.contains("family") || !j["family"].is_string() || j["family"].get<std::string>().empty()) {
        s.Error("/family: expected a font family name");
        return nullptr;
    }
    auto f = std::make_shared<Font>();
    f->family = j["family"].get<std::string>();
    return f;
}

std::shared_ptr<Asset> LoadMesh(const AssetSource& s) {
    std::string error;
    auto mesh = Mesh::Parse(Text(s), &error);
    if (!mesh) s.Error(error);
    return mesh;
}

// Keeps the content twice, as raw bytes and as a string, without checking or converting the
// encoding. Zero bytes survive in both, and an empty file gives an empty asset rather than a
// failure.
std::shared_ptr<Asset> LoadText(const AssetSource& s) {
    auto t = std::make_shared<TextAsset>();
    t->bytes = *s.bytes;
    t->text.assign(s.bytes->begin(), s.bytes->end());
    return t;
}

}  // namespace

// Called once by the registry before its first use. The order is the order of an untyped load.
void RegisterBuiltinAssetLoaders() {
    AssetLoaders::Register<Template>(".prefab.json", "Template", LoadTemplate);
    // Filled in by hand because one extension stands for many types: `serves` decides for each
    // request and accepts a plain Asset or a type that SettingsAssets knows.
    AssetLoader settings;
    settings.extension = ".asset.json";
    settings.type = std::type_index(typeid(SettingsAssets));
    settings.typeName = "settings asset";
    settings.load = LoadSettings;
    settings.serves = [](std::type_index t) {
        return t == std::type_index(typeid(Asset)) || SettingsAssets::IsSettingsType(t);
    };
    AssetLoaders::Register(std::move(settings));
    AssetLoaders::Register<SpriteAtlas>(".atlas.json", "SpriteAtlas", LoadAtlas);
    // `format` points to a string literal, so the pointer captured by the lambda stays valid after
    // the loop has ended.
    for (const char* format : {"png", "svg"}) {
        std::string ext = std::string(".") + format;
        AssetLoaders::Register<Texture2D>(ext, "Texture2D",
                                          [format](const AssetSource& s) { return LoadTexture(s, format); });
    }
    AssetLoaders::Register<SpriteSettings>(".sprite.json", "SpriteSettings", LoadSpriteSettings);
    // The picture extensions are registered a second time, now for Sprite. The Texture2D entries
    // come earlier, so an untyped load of a picture reaches them first.
    AssetLoaders::Register<Sprite>(".png", "Sprite", LoadSprite);
    AssetLoaders::Register<Sprite>(".svg", "Sprite", LoadSprite);
    for (const char* format : {"wav", "ogg"}) {
        std::string ext = std::string(".") + format;
        AssetLoaders::Register<AudioClip>(ext, "AudioClip",
                                          [format](const AssetSource& s) { return LoadAudio(s, format); });
    }
    AssetLoaders::Register<Font>(".ttf", "Font", LoadFontFile);
    AssetLoaders::Register<Font>(".otf", "Font", LoadFontFile);
    AssetLoaders::Register<Font>(".font.json", "Font", LoadFontFamily);
    AssetLoaders::Register<Mesh>(".mesh.json", "Mesh", LoadMesh);
    // Plain text comes last, so that in an untyped load the more specific kinds above get their
    // turn before it.
    for (const char* ext : {".txt", ".json", ".bytes", ".csv", ".xml", ".html", ".htm", ".yaml", ".fnt"})
        AssetLoaders::Register<TextAsset>(ext, "TextAsset", LoadText);
}

}  // namespace engine

#pragma once
// Settings assets: plain records stored as data files (key records, tuning tables). A record type derives
// from engine::Asset, lists its fields in a Describe, and is registered once:
//
//   struct AESKey : engine::Asset {
//       std::string key, iv;
//       static void Describe(engine::Reflect<AESKey>& r) { r.Field("key", &AESKey::key).Field("iv",
//       &AESKey::iv); }
//   };
//   engine::SettingsAssets::Register<AESKey>("AESKey");
//
// File "<path>.asset.json": {"type": "AESKey", "fields": {"key": "...", "iv": "..."}}; then
// `Resources::Load<AESKey>(path)`.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/Asset.h"
#include "engine/core/Reflect.h"

namespace engine {

class SettingsAssets {
public:
    /// A new record of a registered type, with the address its fields are described from.
    struct Made {
        std::shared_ptr<Asset> asset;
        void* self = nullptr;
    };

    template <class T>
    static void Register(const std::string& name) {
        static_assert(std::is_base_of_v<Asset, T>, "a settings record derives from engine::Asset");
        const TypeInfo& info = TypeRegistry::RegisterStruct<T>(name);
        Add(info, [] {
            auto p = std::make_shared<T>();
            return Made{p, static_cast<void*>(p.get())};
        });
    }

    /// The registered settings type of that data name, or null.
    static const TypeInfo* Find(const std::string& name);
    static bool IsSettingsType(std::type_index type);
    /// A default record of `type` (a registered settings type).
    static Made Make(const TypeInfo& type);

private:
    static void Add(const TypeInfo& info, std::function<Made()> make);
};

}  // namespace engine

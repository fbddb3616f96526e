/*
 * Keeps a process-wide table from data name to type description and factory, which Register fills
 * through Add and the lookups read.
 */
#include "engine/assets/SettingsAsset.h"

#include <map>

namespace engine {

namespace {
struct Entry {
    const TypeInfo* info;
    std::function<SettingsAssets::Made()> make;
};
std::map<std::string, Entry>& Types() {
    static auto* m = new std::map<std::string, Entry>();
    return *m;
}
}  // namespace

void SettingsAssets::Add(const TypeInfo& info, std::function<Made()> make) {
    // Stores the address of `info`, which must outlive the table; a name registered again replaces
    // the earlier entry.
    Types()[info.name] = Entry{&info, std::move(make)};
}

const TypeInfo* SettingsAssets::Find(const std::string& name) {
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : it->second.info;
}

bool SettingsAssets::IsSettingsType(std::type_index type) {
    for (auto& [name, e] : Types())
        if (e.info->type == type) return true;
    return false;
}

SettingsAssets::Made SettingsAssets::Make(const TypeInfo& type) {
    // An unregistered type gives a Made with both pointers null.
    auto it = Types().find(type.name);
    return it == Types().end() ? Made{} : it->second.make();
}

}  // namespace engine

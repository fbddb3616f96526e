#include "framework/update/Patch.h"

#include "framework/update/UpdateManager.h"

namespace Tessel::Update {

using Data::Json::JObject;
using Data::Json::JToken;

Patch::Patch(const JToken& jobj) {
    if (!jobj.IsObject()) return;
    Version = jobj["Version"].OptInt(0);
    Size = jobj["Size"].OptFloat(0);
    MD5 = jobj["MD5"].OptString("");
}

JObject Patch::ToJObject() const {
    return JObject{{"Version", Version}, {"Size", Size}, {"MD5", MD5}};
}

bool Patch::IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name == UpdateManager::INDEX_FILE_NAME) return false;
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

const Patch* PatchList::Find(const std::string& name) const {
    for (auto& e : entries_)
        if (e.first == name) return &e.second;
    return nullptr;
}

void PatchList::Set(const std::string& name, const Patch& patch) {
    for (auto& e : entries_) {
        if (e.first == name) {
            e.second = patch;
            return;
        }
    }
    entries_.emplace_back(name, patch);
}

std::vector<std::string> PatchList::Names() const {
    std::vector<std::string> out;
    for (auto& e : entries_) out.push_back(e.first);
    return out;
}

JObject Patch::DicToJObj(const PatchList& dic) {
    JObject out;
    for (auto& [name, patch] : dic) out.Add(name, patch.ToJObject());
    return out;
}

PatchList Patch::CreateDicFromJObj(const JToken& jobj) {
    PatchList out;
    if (!jobj.IsObject()) return out;
    JObject obj = jobj.AsObject();
    for (const std::string& name : obj.Keys()) out.Set(name, Patch(obj[name]));
    return out;
}

}  // namespace Tessel::Update

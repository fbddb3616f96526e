/*
 * Keeps the table of reflected types and answers lookups by name or C++ type. Register and
 * RegisterStruct call Insert for an empty TypeInfo, then let Describe fill it. Member searches
 * start at a type and follow its base pointers upward, so a base must be registered before the
 * types that name it.
 */
#include "engine/core/Reflect.h"

#include <map>
#include <typeinfo>

#include "engine/core/Component.h"

namespace engine {

namespace {
struct Registry {
    std::map<std::string, std::unique_ptr<TypeInfo>> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
};
// Allocated once and never deleted, so TypeInfo pointers stay usable even in destructors that run
// at exit.
Registry& Reg() {
    static Registry* r = new Registry();
    return *r;
}
}  // namespace

// The most derived match wins, so a type can replace a base's method under the same name.
const MethodInfo* TypeInfo::FindMethod(const std::string& method) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& m : t->methods)
            if (m.name == method) return &m;
    return nullptr;
}

const FieldInfo* TypeInfo::FindField(const std::string& field) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    // Inserting at the front turns the upward walk into root-first order: C deriving from B
    // deriving from A gives A, B, C.
    for (const TypeInfo* t = this; t; t = t->base) chain.insert(chain.begin(), t);
    std::vector<const FieldInfo*> out;
    for (auto* t : chain)
        for (auto& f : t->fields) out.push_back(&f);
    return out;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

TypeInfo* TypeRegistry::Insert(const std::string& name, std::type_index type, bool* inserted) {
    Registry& r = Reg();
    // The C++ type decides what counts as a duplicate: registering it again under another name
    // returns the first entry and does not add the new name.
    auto byType = r.byType.find(type);
    if (byType != r.byType.end()) {
        *inserted = false;
        return byType->second;
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    TypeInfo* raw = info.get();
    r.byName[name] = std::move(info);
    r.byType[type] = raw;
    *inserted = true;
    return raw;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) {
    auto& r = Reg();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Of(std::type_index type) {
    auto& r = Reg();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

// typeid sees the dynamic type, so an unregistered subclass gives null, not its base's entry.
const TypeInfo* TypeRegistry::OfObject(const Component& c) { return Of(std::type_index(typeid(c))); }

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    for (auto& [name, info] : Reg().byName) out.push_back(info.get());
    return out;
}

}  // namespace engine

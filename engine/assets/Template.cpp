/*
 * Turns the JSON text of a template or scene into checked TemplateData, or into one logged error
 * and a null result. Parse hands the text to a TemplateReader, which goes over the object list
 * twice: the first pass stores the tree, the flags and the component types, a skeleton is built
 * from them, and the second pass reads the field values. The first check that fails ends the
 * reading, and its message waits in the FieldReader until Parse logs it. A Template is made after
 * a complete reading and holds the data as const.
 */
#include "engine/assets/Template.h"

#include <map>

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

using detail::Json;
using detail::Pointer;

// The refusal texts below spell out "format 1" and "0 to 31" literally, so they have to change
// together with these two numbers.
constexpr int kFormatVersion = 1;
constexpr int kMaxLayer = 31;

// Whether a registered component type is a transform kind. Asked once per type by making one unattached
// instance: the registry knows no C++ bases beyond what Describe declares.
bool IsTransformType(const TypeInfo& type) {
    // The map is not deleted, so no static destructor can take it away from late callers. Its keys
    // are addresses: a TypeInfo has to stay in place while the program runs.
    static auto* known = new std::map<const TypeInfo*, bool>();
    auto it = known->find(&type);
    if (it != known->end()) return it->second;
    bool is = false;
    if (type.create) {
        // The probe runs the component's constructor and destructor with no game object around it,
        // so both have to work unattached.
        std::unique_ptr<Component> probe = type.create();
        is = dynamic_cast<Transform*>(probe.get()) != nullptr;
    }
    (*known)[&type] = is;
    return is;
}

// Refusing unlisted keys makes a misspelt "postion" an error at its own path instead of a value
// silently left at its default. `j` must be an object, because key() throws on array iterators;
// the callers check that first.
bool OnlyKeys(detail::FieldReader& r, const Json& j, const std::string& at,
              std::initializer_list<const char*> keys) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = false;
        for (const char* k : keys) ok = ok || it.key() == k;
        if (!ok) return r.Fail(Pointer(at, it.key()), "unknown key '" + it.key() + "'");
    }
    return true;
}

// Serves one reading: the skeleton and the error message belong to a single file.
class TemplateReader {
public:
    TemplateReader(const std::string& fileName, const AssetResolver& resolve, Template::Kind kind)
        : kind_(kind), reader_(fileName, resolve, &skeleton_) {}

    bool Read(std::string_view text, detail::TemplateData* out) {
        Json root;
        try {
            root = Json::parse(text.begin(), text.end());
        } catch (const Json::exception& e) {
            // Malformed text makes the JSON library throw; it becomes an ordinary failure,
            // reported at the empty path of the root.
            return reader_.Fail("", std::string("bad JSON: ") + e.what());
        }
        if (!root.is_object()) return reader_.Fail("", "expected an object with \"objects\"");
        if (!OnlyKeys(reader_, root, "", {"format", "objects"})) return false;
        // The key may be left out, and the file is then read as format 1. A value of 1.0 is
        // refused, since it parses as a float and not as an integer.
        if (root.contains("format")) {
            const Json& f = root["format"];
            if (!f.is_number_integer() || f.get<long long>() != kFormatVersion)
                return reader_.Fail("/format", "unsupported format (this engine reads format 1)");
        }
        if (!root.contains("objects") || !root["objects"].is_array())
            return reader_.Fail("/objects", "expected a list of objects");
        const Json& objects = root["objects"];
        if (kind_ == Template::Kind::Template && objects.empty())
            return reader_.Fail("/objects", "a template holds at least its root object");
        // Sized once before the passes, so the entries stay in place while they are filled, and
        // entry i is object i of the file, the number that "parent" refers to.
        out->objects.resize(objects.size());
        // First the tree and the types, so that references can point anywhere in the file; then the values.
        for (size_t i = 0; i < objects.size(); ++i)
            if (!ReadObject(objects[i], i, &out->objects[i])) return false;
        // Has to run between the passes: reader_ was given the address of skeleton_, and values
        // read earlier would meet a skeleton that is not built yet.
        skeleton_.Build(*out, kind_ == Template::Kind::Scene);
        for (size_t i = 0; i < objects.size(); ++i)
            if (!ReadValues(objects[i], Pointer("/objects", i), &out->objects[i])) return false;
        return true;
    }

    const std::string& error() const { return reader_.error(); }

private:
    // First pass for one object. Absent keys leave the defaults of ObjectData standing. Of
    // "position", "rotation", "scale" and "fields" nothing but the key names is checked here;
    // their values wait for ReadValues.
    bool ReadObject(const Json& j, size_t index, detail::ObjectData* o) {
        std::string at = Pointer("/objects", index);
        if (!j.is_object()) return reader_.Fail(at, "expected an object");
        if (!OnlyKeys(reader_, j, at,
                      {"name", "parent", "active", "tag", "layer", "transform", "components"}))
            return false;
        if (!j.contains("name") || !j["name"].is_string())
            return reader_.Fail(Pointer(at, "name"), "expected a string");
        o->name = j["name"].get<std::string>();
        if (j.contains("parent")) {
            const Json& p = j["parent"];
            // Naming an earlier object rules out cycles and puts parents before their children.
            // Object 2 may name 0 or 1, while object 0 can name none and has to leave the key out.
            // The range is tested as long long, before the narrowing to int.
            if (!p.is_number_integer() || p.get<long long>() < 0 ||
                p.get<long long>() >= static_cast<long long>(index))
                return reader_.Fail(Pointer(at, "parent"), "expected the index of an earlier object");
            o->parent = static_cast<int>(p.get<long long>());
        }
        if (kind_ == Template::Kind::Template) {
            if (index == 0 && o->parent >= 0)
                return reader_.Fail(Pointer(at, "parent"), "the first object is the template's root");
            // Once every later object has an earlier parent, each chain of parents ends at object
            // 0, which makes one connected tree. A scene skips this test and may hold several
            // objects without a parent.
            if (index > 0 && o->parent < 0)
                return reader_.Fail(at, "a template has one root: give this object a \"parent\"");
        }
        if (j.contains("active")) {
            if (!j["active"].is_boolean())
                return reader_.Fail(Pointer(at, "active"), "expected true or false");
            o->active = j["active"].get<bool>();
        }
        if (j.contains("tag")) {
            if (!j["tag"].is_string()) return reader_.Fail(Pointer(at, "tag"), "expected a string");
            o->tag = j["tag"].get<std::string>();
        }
        if (j.contains("layer")) {
            const Json& l = j["layer"];
            if (!l.is_number_integer() || l.get<long long>() < 0 || l.get<long long>() > kMaxLayer)
                return reader_.Fail(Pointer(at, "layer"), "expected an integer from 0 to 31");
            o->layer = static_cast<int>(l.get<long long>());
        }
        if (j.contains("transform")) {
            const Json& t = j["transform"];
            std::string tat = Pointer(at, "transform");
            if (!t.is_object()) return reader_.Fail(tat, "expected an object");
            if (!OnlyKeys(reader_, t, tat, {"type", "position", "rotation", "scale", "fields"})) return false;
            if (t.contains("type")) {
                if (!t["type"].is_string()) return reader_.Fail(Pointer(tat, "type"), "expected a string");
                std::string name = t["type"].get<std::string>();
                // The plain name needs no registry lookup: transformType stays null, which stands
                // for an ordinary Transform.
                if (name != "Transform") {
                    const TypeInfo* type = TypeRegistry::Find(name);
                    if (!type || !type->isComponent || !IsTransformType(*type))
                        return reader_.Fail(Pointer(tat, "type"), "unknown transform type '" + name + "'");
                    o->transformType = type;
                }
            }
        }
        if (j.contains("components")) {
            const Json& cs = j["components"];
            std::string cat = Pointer(at, "components");
            if (!cs.is_array()) return reader_.Fail(cat, "expected a list of components");
            for (size_t n = 0; n < cs.size(); ++n) {
                const Json& c = cs[n];
                std::string here = Pointer(cat, n);
                if (!c.is_object()) return reader_.Fail(here, "expected an object");
                if (!OnlyKeys(reader_, c, here, {"type", "enabled", "fields"})) return false;
                if (!c.contains("type") || !c["type"].is_string())
                    return reader_.Fail(Pointer(here, "type"), "expected a string");
                std::string name = c["type"].get<std::string>();
                const TypeInfo* type = TypeRegistry::Find(name);
                if (!type || !type->isComponent)
                    return reader_.Fail(Pointer(here, "type"), "unknown component type '" + name + "'");
                // Tested before the transform check, because IsTransformType answers false for a
                // type it cannot create, and such a type would slip through to instancing.
                if (!type->create)
                    return reader_.Fail(Pointer(here, "type"), name + " cannot be created from data");
                if (IsTransformType(*type))
                    return reader_.Fail(Pointer(here, "type"),
                                        name + " is a transform: name it in \"transform\": {\"type\": ...}");
                detail::ComponentData data;
                data.type = type;
                if (c.contains("enabled")) {
                    if (!c["enabled"].is_boolean())
                        return reader_.Fail(Pointer(here, "enabled"), "expected true or false");
                    data.enabled = c["enabled"].get<bool>();
                }
                // One entry is added per JSON element, in file order, so o->components[n] belongs
                // to element n. ReadValues pairs them by that index.
                o->components.push_back(std::move(data));
            }
        }
        return true;
    }

    // Second pass for one object. It relies on ReadObject having accepted the same JSON:
    // "transform" is an object, "components" is a list of objects, and their types are resolved,
    // so none of this is tested again.
    bool ReadValues(const Json& j, const std::string& at, detail::ObjectData* o) {
        if (j.contains("transform")) {
            const Json& t = j["transform"];
            std::string tat = Pointer(at, "transform");
            detail::DataValue v;
            const FieldType* vec = FieldTypeOf<Vector3>();
            struct Part {
                const char* key;
                Vector3* into;
            } parts[] = {{"position", &o->position}, {"rotation", &o->euler}, {"scale", &o->scale}};
            for (auto& p : parts) {
                if (!t.contains(p.key)) continue;
                // Cleared on each turn so that no number carries over from the part before. With
                // two numbers given, position [2, 3] becomes (2, 3, 0), while scale [2, 3] becomes
                // (2, 3, 1).
                v = {};
                if (p.into == &o->scale) v.v[2] = 1;  // [x, y] keeps a unit depth scale
                if (!reader_.Read(t[p.key], *vec, Pointer(tat, p.key), &v)) return false;
                *p.into = Vector3{v.v[0], v.v[1], v.v[2]};
            }
            if (t.contains("fields")) {
                std::string fat = Pointer(tat, "fields");
                if (o->transformType) {
                    if (!reader_.ReadFields(t["fields"], *o->transformType, fat, &o->transformFields))
                        return false;
                } else {
                    // A plain Transform has no TypeInfo to read fields by, so an empty object
                    // passes and anything inside it is reported as unknown.
                    if (!t["fields"].is_object())
                        return reader_.Fail(fat, "expected an object of field values");
                    if (!t["fields"].empty())
                        return reader_.Fail(Pointer(fat, t["fields"].begin().key()),
                                            "unknown field '" + t["fields"].begin().key() + "' of Transform");
                }
            }
        }
        if (j.contains("components")) {
            const Json& cs = j["components"];
            for (size_t n = 0; n < cs.size(); ++n) {
                if (!cs[n].contains("fields")) continue;
                std::string fat = Pointer(Pointer(Pointer(at, "components"), n), "fields");
                detail::ComponentData& c = o->components[n];
                if (!reader_.ReadFields(cs[n]["fields"], *c.type, fat, &c.fields)) return false;
            }
        }
        return true;
    }

    Template::Kind kind_;
    // Declared before reader_, so that it is already constructed when the constructor passes its
    // address on.
    detail::Skeleton skeleton_;
    detail::FieldReader reader_;
};

}  // namespace

std::shared_ptr<Template> Template::Parse(std::string_view json, const std::string& fileName,
                                          const AssetResolver& resolve, Kind kind) {
    auto data = std::make_shared<detail::TemplateData>();
    TemplateReader reader(fileName, resolve, kind);
    // On failure the half-filled data is dropped with its pointer, and the caller gets no partly
    // read Template.
    if (!reader.Read(json, data.get())) {
        Debug::LogError(reader.error());
        return nullptr;
    }
    auto t = std::make_shared<Template>();
    t->kind_ = kind;
    t->data_ = std::move(data);
    return t;
}

size_t Template::objectCount() const {
    // data_ is null in a Template that was default-constructed instead of coming from Parse; it
    // counts as empty.
    return data_ ? data_->objects.size() : 0;
}

// Object 0 cannot have a parent, since a parent needs a smaller index, so the first object is also
// the first root.
std::string Template::rootName() const {
    return data_ && !data_->objects.empty() ? data_->objects[0].name : std::string();
}

}  // namespace engine

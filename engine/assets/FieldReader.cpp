/*
 * Turns JSON field values into checked data and writes that data into live objects in a separate
 * step. Read dispatches on the field's kind and recurses through lists and structs; references and
 * bindings are looked up in a Skeleton, which knows the file's objects by index. ApplyFields then
 * stores the values at the fields' addresses and replaces the indices with the GameObjects it is
 * given. The reader keeps its first error, and a false return carries it up through all levels.
 */
#include "engine/assets/FieldReader.h"

#include <cfloat>
#include <climits>
#include <cstring>

#include "engine/assets/AssetPath.h"
#include "engine/core/GameObject.h"

namespace engine::detail {

namespace {

// Bounds the recursion of ReadParams, so deep nesting ends in an error and not in an exhausted
// stack. The outermost table has depth 0, so 33 levels pass.
constexpr int kMaxParamsDepth = 32;

// Completes messages of the form "Type.Method takes an int" in ReadArgument, hence the articles.
std::string ArgName(ArgKind k) {
    switch (k) {
        case ArgKind::None:
            return "no argument";
        case ArgKind::Int:
            return "an int";
        case ArgKind::Float:
            return "a float";
        case ArgKind::Bool:
            return "a bool";
        case ArgKind::String:
            return "a string";
        case ArgKind::Object:
            return "an object";
        case ArgKind::Params:
            return "a parameter table";
    }
    return "?";
}

// Reads an integer within [lo, hi] and leaves *out alone on failure. Needs lo <= 0 <= hi, because
// the unsigned branch tests only the upper end.
bool IntegerIn(const Json& j, long long lo, long long hi, long long* out) {
    if (!j.is_number_integer()) return false;
    // Compared as unsigned, because 9223372036854775808 does not fit a long long and would slip
    // under hi as a negative number.
    if (j.is_number_unsigned()) {
        auto u = j.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(hi)) return false;
        *out = static_cast<long long>(u);
        return true;
    }
    long long v = j.get<long long>();
    if (v < lo || v > hi) return false;
    *out = v;
    return true;
}

// Used in error messages only: types that the registry does not know, such as asset types, get
// their name from the loaders.
std::string ComponentTypeName(std::type_index t) {
    const TypeInfo* info = TypeRegistry::Of(t);
    return info ? info->name : AssetLoaders::TypeName(t);
}

// Writes through an integer of the enum's own width so that the memory next to the field stays
// untouched. Narrowing keeps the low bits: 200 in a one-byte enum is stored as 0xC8, which an
// unsigned enum reads back as 200.
void WriteEnum(void* a, size_t bytes, long long v) {
    switch (bytes) {
        case 1:
            *static_cast<int8_t*>(a) = static_cast<int8_t>(v);
            break;
        case 2:
            *static_cast<int16_t*>(a) = static_cast<int16_t>(v);
            break;
        case 4:
            *static_cast<int32_t*>(a) = static_cast<int32_t>(v);
            break;
        default:
            *static_cast<int64_t*>(a) = static_cast<int64_t>(v);
            break;
    }
}

}  // namespace

// ---- JSON pointers
// -------------------------------------------------------------------------------------------

std::string Pointer(const std::string& at, const std::string& key) {
    // "/" separates the parts of a JSON pointer and "~" starts an escape, so both are escaped
    // inside a key: "a/b" below "/fields" gives "/fields/a~1b".
    std::string out = at + "/";
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

std::string Pointer(const std::string& at, size_t index) {
    return at + "/" + std::to_string(index);
}

// ---- Skeleton
// ------------------------------------------------------------------------------------------------

void Skeleton::Build(const TemplateData& d, bool isScene) {
    // Only the address is kept, so d has to outlive this skeleton, and its objects must stay in
    // place.
    data = &d;
    scene = isScene;
    children.assign(d.objects.size(), {});
    roots.clear();
    // Turns the parent links into child lists. Parents -1, 0, 0 give roots {0} and children[0] =
    // {1, 2}. A parent that is not negative must be a valid index; siblings keep the order of the
    // file.
    for (size_t i = 0; i < d.objects.size(); ++i) {
        int p = d.objects[i].parent;
        if (p < 0)
            roots.push_back(static_cast<int>(i));
        else
            children[static_cast<size_t>(p)].push_back(static_cast<int>(i));
    }
}

// Gives the index of the object at `path`, or -1. In a scene the first part names a root;
// otherwise the path starts below the first root, so "" is that root itself and "A/B" is B under
// its child A.
int Skeleton::Find(const std::string& path) const {
    if (!data || data->objects.empty()) return -1;
    std::vector<std::string> parts;
    size_t start = 0;
    if (!path.empty()) {
        while (true) {
            size_t slash = path.find('/', start);
            parts.push_back(
                path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
    }
    // The first match in file order wins, so of two siblings with the same name only the first can
    // be reached.
    auto named = [&](const std::vector<int>& among, const std::string& name) {
        for (int i : among)
            if (data->objects[static_cast<size_t>(i)].name == name) return i;
        return -1;
    };
    int at;
    size_t next = 0;
    if (scene) {
        if (parts.empty()) return -1;
        at = named(roots, parts[0]);
        next = 1;
    } else {
        at = roots.empty() ? -1 : roots[0];
    }
    for (; at >= 0 && next < parts.size(); ++next) {
        // An empty part, as in "A//B" or "A/", ends the search even where a child has an empty
        // name.
        if (parts[next].empty()) return -1;
        at = named(children[static_cast<size_t>(at)], parts[next]);
    }
    return at;
}

// Slot 0 is the transform and component i of the file is slot i + 1, the numbering that ApplyValue
// hands to ComponentAt. A derived type counts as a match, and the first one in file order wins.
// The object index must be valid.
int Skeleton::SlotOf(int object, const TypeInfo& type) const {
    const ObjectData& o = data->objects[static_cast<size_t>(object)];
    if (o.transformType && o.transformType->IsA(type)) return 0;
    for (size_t i = 0; i < o.components.size(); ++i)
        if (o.components[i].type->IsA(type)) return static_cast<int>(i) + 1;
    return -1;
}

// The two failures differ: -2 means that the wanted type is no registered component, -1 that this
// object has none. ReadRef words its error accordingly.
int Skeleton::Slot(int object, std::type_index target) const {
    if (target == std::type_index(typeid(Transform))) return 0;
    const TypeInfo* info = TypeRegistry::Of(target);
    if (!info || !info->isComponent) return -2;
    return SlotOf(object, *info);
}

// ---- FieldReader
// ---------------------------------------------------------------------------------------------

FieldReader::FieldReader(std::string fileName, AssetResolver resolve, const Skeleton* skeleton)
    : fileName_(std::move(fileName)), resolve_(std::move(resolve)), skeleton_(skeleton) {}

// Always returns false, so a check can fail with a single return statement. Only the first message
// is kept, since it lies closest to the cause. Nothing clears the flag, so a reader that has
// failed keeps its error.
bool FieldReader::Fail(const std::string& at, const std::string& message) {
    if (!failed_) {
        failed_ = true;
        error_ = fileName_ + ": " + (at.empty() ? "/" : at) + ": " + message;
    }
    return false;
}

bool FieldReader::ReadFields(const Json& j, const TypeInfo& type, const std::string& at,
                             std::vector<DataField>* out) {
    return ReadFieldList(j, type.AllFields(), type.name, at, out);
}

bool FieldReader::ReadFieldList(const Json& j, const std::vector<const FieldInfo*>& fields,
                                const std::string& typeName, const std::string& at,
                                std::vector<DataField>* out) {
    // A field that the JSON leaves out gets no entry, and ApplyFields then leaves the live value
    // alone. After a failure `out` may already hold the fields read before the bad one.
    if (!j.is_object()) return Fail(at, "expected an object of field values");
    for (auto it = j.begin(); it != j.end(); ++it) {
        const FieldInfo* field = nullptr;
        // Own fields shadow a base's of the same name: the last in base-first order wins.
        for (const FieldInfo* f : fields)
            if (f->name == it.key()) field = f;
        std::string here = Pointer(at, it.key());
        if (!field) return Fail(here, "unknown field '" + it.key() + "' of " + typeName);
        DataField df;
        df.field = field;
        if (!Read(it.value(), *field->type, here, &df.value)) return false;
        out->push_back(std::move(df));
    }
    return true;
}

// Writes only the elements that are present, so whatever the caller put in `out` stands for the
// missing ones: [1, 2] read with a maximum of 3 leaves out[2] unchanged. `out` needs room for
// maxCount floats.
bool FieldReader::ReadNumbers(const Json& j, size_t minCount, size_t maxCount, const std::string& at,
                              const char* expected, float* out) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount)
        return Fail(at, std::string("expected ") + expected);
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return Fail(Pointer(at, i), "expected a number");
        double d = j[i].get<double>();
        // Tested while still a double: 1e39 is a valid double but too large for a float.
        if (d > FLT_MAX || d < -FLT_MAX) return Fail(Pointer(at, i), "number out of range");
        out[i] = static_cast<float>(d);
    }
    return true;
}

// Checks one value against its type and fills only the members of DataValue that belong to the
// kind. ApplyValue reads the same members back, so a change to one switch has to be matched in the
// other.
bool FieldReader::Read(const Json& j, const FieldType& type, const std::string& at, DataValue* out) {
    switch (type.kind) {
        case FieldKind::Bool:
            if (!j.is_boolean()) return Fail(at, "expected true or false");
            out->b = j.get<bool>();
            return true;
        case FieldKind::Int:
            // IntegerIn refuses other types as well; the separate test is there for a clearer
            // message. A number written as 1.0 counts as a float and is refused.
            if (!j.is_number_integer()) return Fail(at, "expected an integer");
            if (!IntegerIn(j, INT_MIN, INT_MAX, &out->i)) return Fail(at, "integer out of range");
            return true;
        case FieldKind::Int64:
            if (!j.is_number_integer()) return Fail(at, "expected an integer");
            if (!IntegerIn(j, LLONG_MIN, LLONG_MAX, &out->i)) return Fail(at, "integer out of range");
            return true;
        case FieldKind::Float:
        case FieldKind::Double:
            if (!j.is_number()) return Fail(at, "expected a number");
            out->f = j.get<double>();
            // Only Float has this limit; a Double takes the parsed number as it is.
            if (type.kind == FieldKind::Float && (out->f > FLT_MAX || out->f < -FLT_MAX))
                return Fail(at, "number out of range");
            return true;
        case FieldKind::String:
            if (!j.is_string()) return Fail(at, "expected a string");
            out->s = j.get<std::string>();
            return true;
        case FieldKind::Enum: {
            if (j.is_string()) {
                const std::string name = j.get<std::string>();
                // Without registered names a string could never match, so the message asks for a
                // number instead.
                if (type.enumNames.empty())
                    return Fail(at, "expected a number: this enum has no member names");
                for (auto& [value, n] : type.enumNames)
                    if (n == name) {
                        out->i = value;
                        return true;
                    }
                return Fail(at, "unknown member '" + name + "'");
            }
            if (!j.is_number_integer()) return Fail(at, "expected a member name or an integer");
            // The range spans signed and unsigned enums of this width: one byte gives 8 bits and
            // accepts -128 to 255. At 64 bits the shifts would overflow, so the limits are taken
            // directly.
            size_t bits = type.enumBytes * 8;
            long long lo = bits >= 64 ? LLONG_MIN : -(1LL << (bits - 1));
            long long hi = bits >= 64 ? LLONG_MAX : (1LL << bits) - 1;
            if (!IntegerIn(j, lo, hi, &out->i)) return Fail(at, "integer out of range");
            return true;
        }
        case FieldKind::Vector2:
            return ReadNumbers(j, 2, 2, at, "[x, y]", out->v);
        case FieldKind::Vector3:
            // z may be left out and then keeps the value already in out->v.
            return ReadNumbers(j, 2, 3, at, "[x, y, z]", out->v);
        case FieldKind::Color: {
            static const char* expected = "a colour: \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]";
            if (j.is_string()) {
                Color c;
                if (!Color::TryParseHtml(j.get<std::string>().c_str(), c))
                    return Fail(at, std::string("expected ") + expected);
                out->v[0] = c.r, out->v[1] = c.g, out->v[2] = c.b, out->v[3] = c.a;
                return true;
            }
            // Set before the read, so that [r, g, b] ends up with alpha 1 while a fourth number
            // overwrites it.
            out->v[3] = 1;
            return ReadNumbers(j, 3, 4, at, expected, out->v);
        }
        case FieldKind::Rect:
            return ReadNumbers(j, 4, 4, at, "[x, y, width, height]", out->v);
        case FieldKind::List: {
            if (!j.is_array()) return Fail(at, "expected a list");
            // Sized once up front, so the elements are read in place and keep the order of the
            // JSON.
            out->items.resize(j.size());
            for (size_t i = 0; i < j.size(); ++i)
                if (!Read(j[i], *type.element, Pointer(at, i), &out->items[i])) return false;
            return true;
        }
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
            return ReadRef(j, type, at, out);
        case FieldKind::Asset: {
            // null is a valid way to say "no asset", while a path at which nothing is found is an
            // error.
            if (j.is_null()) return true;
            if (!j.is_string()) return Fail(at, "expected a resource path or null");
            std::string path = j.get<std::string>();
            std::string typeName = AssetLoaders::TypeName(type.target);
            // Checked before the resolver sees the path, so a part such as ".." never reaches a
            // lookup from here.
            if (!AssetPath::IsSafe(path)) return Fail(at, "bad resource path '" + path + "'");
            // The asset is resolved during the read, so a dependency that cannot be found fails
            // the file that names it.
            out->asset = resolve_ ? resolve_(path, type.target) : nullptr;
            if (!out->asset) return Fail(at, "no " + typeName + " at '" + path + "'");
            out->s = path;
            return true;
        }
        case FieldKind::Struct: {
            const TypeInfo* info = TypeRegistry::Of(type.cpp);
            // ReadFieldList works on pointers, as AllFields supplies them for registered types, so
            // the struct's own fields are gathered the same way. A struct unknown to the registry
            // appears in messages under its cppName.
            std::vector<const FieldInfo*> fields;
            if (type.structFields)
                for (auto& f : *type.structFields) fields.push_back(&f);
            return ReadFieldList(j, fields, info ? info->name : type.cppName, at, &out->fields);
        }
        case FieldKind::Params:
            return ReadParams(j, at, 0, &out->params);
        case FieldKind::Calls:
            return ReadCalls(j, at, out);
    }
    return Fail(at, "field of a kind templates cannot hold");
}

// Turns a path into an object index and, for a component field, a slot on that object. ApplyValue
// exchanges both for live pointers later, so the objects need not exist yet. null leaves `out` as
// it was.
bool FieldReader::ReadRef(const Json& j, const FieldType& type, const std::string& at, DataValue* out) {
    if (j.is_null()) return true;
    // Exactly one key is allowed, which rules out extra keys without listing them.
    if (!j.is_object() || j.size() != 1 || !j.contains("ref") || !j["ref"].is_string())
        return Fail(at, "expected {\"ref\": \"path\"} or null");
    if (!skeleton_) return Fail(at, "this file holds no objects to refer to");
    std::string path = j["ref"].get<std::string>();
    int object = skeleton_->Find(path);
    if (object < 0) return Fail(Pointer(at, "ref"), "no object at '" + path + "'");
    out->object = object;
    if (type.kind == FieldKind::ComponentRef) {
        int slot = skeleton_->Slot(object, type.target);
        // Has to come before the general test for negative slots, which would catch -2 too and
        // claim that the object merely lacks the component.
        if (slot == -2)
            return Fail(at, "the field refers to " + ComponentTypeName(type.target) +
                                ", not a registered component type");
        if (slot < 0)
            return Fail(Pointer(at, "ref"), "'" + path + "' has no " + ComponentTypeName(type.target));
        out->component = slot;
    }
    return true;
}

// Differs from ReadRef in that the file itself may name the component, since the method only asks
// for "an object". Without `component` that index keeps the caller's value and the argument is the
// GameObject itself.
bool FieldReader::ReadObjectArgument(const Json& j, const std::string& at, int* object, int* component) {
    if (j.is_null()) return true;
    // Counting the keys, two with `component` and one without, refuses unknown keys as well.
    bool shape = j.is_object() && j.contains("ref") && j["ref"].is_string() &&
                 j.size() == (j.contains("component") ? 2u : 1u) &&
                 (!j.contains("component") || j["component"].is_string());
    if (!shape)
        return Fail(at, "expected {\"ref\": \"path\"}, {\"ref\": \"path\", \"component\": \"Type\"} or null");
    std::string path = j["ref"].get<std::string>();
    *object = skeleton_ ? skeleton_->Find(path) : -1;
    // A reader without a skeleton also gives -1 and leaves here, so the skeleton can be used below
    // without another test.
    if (*object < 0) return Fail(Pointer(at, "ref"), "no object at '" + path + "'");
    if (j.contains("component")) {
        std::string name = j["component"].get<std::string>();
        const TypeInfo* t = TypeRegistry::Find(name);
        if (!t || !t->isComponent)
            return Fail(Pointer(at, "component"), "unknown component type '" + name + "'");
        *component = skeleton_->SlotOf(*object, *t);
        if (*component < 0) return Fail(Pointer(at, "component"), "'" + path + "' has no " + name);
    }
    return true;
}

// Checks each binding in full while reading: the target exists, it has the component, the
// component's type has the method and the argument fits. A wrong binding therefore fails the load
// and does not wait for its event.
bool FieldReader::ReadCalls(const Json& j, const std::string& at, DataValue* out) {
    if (!j.is_array()) return Fail(at, "expected a list of bindings");
    // An empty list needs no objects and passes. Beyond this line the loop body may use skeleton_
    // without testing it.
    if (!skeleton_ && !j.empty()) return Fail(at, "this file holds no objects to bind");
    for (size_t n = 0; n < j.size(); ++n) {
        const Json& b = j[n];
        std::string here = Pointer(at, n);
        if (!b.is_object())
            return Fail(here, "expected a binding {\"target\", \"component\", \"method\", \"arg\"}");
        for (auto it = b.begin(); it != b.end(); ++it)
            if (it.key() != "target" && it.key() != "component" && it.key() != "method" &&
                it.key() != "arg" && it.key() != "dynamic")
                return Fail(Pointer(here, it.key()), "unknown key '" + it.key() + "'");
        for (const char* key : {"target", "component", "method"})
            if (!b.contains(key) || !b[key].is_string()) return Fail(Pointer(here, key), "expected a string");
        DataValue::Binding binding;
        std::string target = b["target"].get<std::string>();
        binding.target = skeleton_->Find(target);
        if (binding.target < 0) return Fail(Pointer(here, "target"), "no object at '" + target + "'");
        binding.component = b["component"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Find(binding.component);
        if (!type || !type->isComponent)
            return Fail(Pointer(here, "component"), "unknown component type '" + binding.component + "'");
        // Serves only as a test that the component is there. The binding keeps the type's name,
        // not the slot.
        if (skeleton_->SlotOf(binding.target, *type) < 0)
            return Fail(Pointer(here, "component"), "'" + target + "' has no " + binding.component);
        binding.method = b["method"].get<std::string>();
        const MethodInfo* m = type->FindMethod(binding.method);
        if (!m)
            return Fail(Pointer(here, "method"),
                        binding.component + " has no method '" + binding.method + "'");
        if (b.contains("dynamic")) {
            if (!b["dynamic"].is_boolean()) return Fail(Pointer(here, "dynamic"), "expected true or false");
            binding.dynamic = b["dynamic"].get<bool>();
        }
        // A dynamic binding hands on the event's value, so the method must take an argument, and a
        // stored one would have no use.
        if (binding.dynamic) {
            if (m->arg == ArgKind::None)
                return Fail(Pointer(here, "dynamic"),
                            binding.component + "." + binding.method + " takes no argument to pass on");
            if (b.contains("arg"))
                return Fail(Pointer(here, "arg"),
                            "a binding that passes the event's value stores no argument");
        } else if (!ReadArgument(b.contains("arg") ? &b["arg"] : nullptr, *type, *m, here, &binding)) {
            return false;
        }
        out->calls.push_back(std::move(binding));
    }
    return true;
}

// j is null when the binding has no `arg`. That is accepted only for a method without an argument,
// where a JSON null passes too.
bool FieldReader::ReadArgument(const Json* j, const TypeInfo& type, const MethodInfo& m,
                               const std::string& at, DataValue::Binding* out) {
    std::string here = Pointer(at, "arg");
    // Prepared once for the branches below, for example "Door.Open takes an int".
    std::string wrong = type.name + "." + m.name + " takes " + ArgName(m.arg);
    if (m.arg == ArgKind::None) {
        if (j && !j->is_null()) return Fail(here, wrong);
        return true;
    }
    if (!j) return Fail(here, wrong + "; the binding gives none");
    long long i = 0;
    switch (m.arg) {
        case ArgKind::None:
            return true;
        case ArgKind::Int:
            // A wrong type and a number beyond the int range give the same message here.
            if (!IntegerIn(*j, INT_MIN, INT_MAX, &i)) return Fail(here, wrong);
            out->argument = Value(static_cast<int>(i));
            return true;
        case ArgKind::Float:
            if (!j->is_number()) return Fail(here, wrong);
            out->argument = Value(j->get<float>());
            return true;
        case ArgKind::Bool:
            if (!j->is_boolean()) return Fail(here, wrong);
            out->argument = Value(j->get<bool>());
            return true;
        case ArgKind::String:
            if (!j->is_string()) return Fail(here, wrong);
            out->argument = Value(j->get<std::string>());
            return true;
        case ArgKind::Object:
            // Kept as indices beside the argument, because a Value would need the live object;
            // ApplyValue makes it from them.
            return ReadObjectArgument(*j, here, &out->argObject, &out->argComponent);
        case ArgKind::Params: {
            Params p;
            if (!j->is_object()) return Fail(here, wrong);
            // ReadParams has already recorded an error at the exact key, so it is only passed on.
            if (!ReadParams(*j, here, 0, &p)) return false;
            out->argument = Value(p);
            return true;
        }
    }
    return Fail(here, wrong);
}

// Reads a free-form table: no field list says what to expect, so the JSON type of each value picks
// the type that is stored. Nested objects become nested tables, one level deeper.
bool FieldReader::ReadParams(const Json& j, const std::string& at, int depth, Params* out) {
    if (!j.is_object()) return Fail(at, "expected an object of named values");
    if (depth > kMaxParamsDepth) return Fail(at, "parameter tables nested too deeply");
    for (auto it = j.begin(); it != j.end(); ++it) {
        const Json& v = it.value();
        std::string here = Pointer(at, it.key());
        long long i = 0;
        // The order of the tests matters, since is_number is also true for integers: 3 must meet
        // the integer test first to become an int, while 3.0 becomes a float.
        if (v.is_boolean()) {
            out->Set(it.key(), Value(v.get<bool>()));
        } else if (v.is_number_integer()) {
            if (!IntegerIn(v, INT_MIN, INT_MAX, &i)) return Fail(here, "integer out of range");
            out->Set(it.key(), Value(static_cast<int>(i)));
        } else if (v.is_number()) {
            out->Set(it.key(), Value(v.get<float>()));
        } else if (v.is_string()) {
            out->Set(it.key(), Value(v.get<std::string>()));
        } else if (v.is_array()) {
            // Starts at zero, so [1, 2] is stored as (1, 2, 0). Other arrays are refused: a table
            // holds vectors but no general lists.
            float xyz[3] = {0, 0, 0};
            if (!ReadNumbers(v, 2, 3, here, "[x, y] or [x, y, z]", xyz)) return false;
            out->Set(it.key(), Value(Vector3{xyz[0], xyz[1], xyz[2]}));
        } else if (v.is_object()) {
            Params inner;
            if (!ReadParams(v, here, depth + 1, &inner)) return false;
            out->Set(it.key(), Value(inner));
        } else if (v.is_null()) {
            // null still sets the key, to a default Value, which differs from leaving the key out.
            out->Set(it.key(), Value());
        }
    }
    return true;
}

// ---- Writing into live objects
// -------------------------------------------------------------------------------

namespace {

// Makes no checks of its own: `a` must point to a field of type t, and v must come from a Read
// with that same type. `objects` must be numbered like the skeleton used for the read, or
// references land on the wrong object.
void ApplyValue(const FieldType& t, void* a, const DataValue& v, const std::vector<GameObject*>& objects) {
    // A negative index stands for "no object" and becomes null. Any other must lie inside the
    // list.
    auto object = [&](int i) -> GameObject* { return i >= 0 ? objects[static_cast<size_t>(i)] : nullptr; };
    switch (t.kind) {
        case FieldKind::Bool:
            *static_cast<bool*>(a) = v.b;
            break;
        case FieldKind::Int:
            *static_cast<int*>(a) = static_cast<int>(v.i);
            break;
        case FieldKind::Int64:
            // long and long long are distinct types even where both have 64 bits, so the write
            // goes through the type the field was declared with.
            if (t.cpp == std::type_index(typeid(long)))
                *static_cast<long*>(a) = static_cast<long>(v.i);
            else
                *static_cast<long long*>(a) = v.i;
            break;
        case FieldKind::Float:
            *static_cast<float*>(a) = static_cast<float>(v.f);
            break;
        case FieldKind::Double:
            *static_cast<double*>(a) = v.f;
            break;
        case FieldKind::String:
            *static_cast<std::string*>(a) = v.s;
            break;
        case FieldKind::Enum:
            WriteEnum(a, t.enumBytes, v.i);
            break;
        case FieldKind::Vector2:
            *static_cast<Vector2*>(a) = Vector2{v.v[0], v.v[1]};
            break;
        case FieldKind::Vector3:
            *static_cast<Vector3*>(a) = Vector3{v.v[0], v.v[1], v.v[2]};
            break;
        case FieldKind::Color:
            *static_cast<Color*>(a) = Color{v.v[0], v.v[1], v.v[2], v.v[3]};
            break;
        case FieldKind::Rect:
            *static_cast<Rect*>(a) = Rect{v.v[0], v.v[1], v.v[2], v.v[3]};
            break;
        case FieldKind::List:
            // Resized first so that listAt finds an element for each index. The live list takes
            // the length of the one read, shorter or longer than before.
            t.listResize(a, v.items.size());
            for (size_t i = 0; i < v.items.size(); ++i)
                ApplyValue(*t.element, t.listAt(a, i), v.items[i], objects);
            break;
        case FieldKind::ObjectRef:
            t.setRef(a, object(v.object));
            break;
        case FieldKind::ComponentRef: {
            GameObject* go = object(v.object);
            // ReadRef stores a slot whenever it stores an object for this kind, so the slot is not
            // negative once go is set.
            t.setRef(a, go ? go->ComponentAt(static_cast<size_t>(v.component)) : nullptr);
            break;
        }
        case FieldKind::Asset:
            t.setAsset(a, v.asset);
            break;
        case FieldKind::Struct:
            // The struct's own address becomes `self`, because its fields are located relative to
            // the struct and not to the object around it.
            ApplyFields(v.fields, a, objects);
            break;
        case FieldKind::Params:
            *static_cast<Params*>(a) = v.params;
            break;
        case FieldKind::Calls: {
            auto& list = *static_cast<CallList*>(a);
            // The bindings from the file replace those already in the list instead of adding to
            // them.
            list.bindings.clear();
            for (const DataValue::Binding& b : v.calls) {
                CallBinding c;
                c.target = Ref<GameObject>(object(b.target));
                c.component = b.component;
                c.method = b.method;
                c.passDynamic = b.dynamic;
                // An object argument was stored by index and is turned into a pointer here, to the
                // component when a slot was given and otherwise to the GameObject. Plain values
                // take the other branch.
                if (GameObject* arg = object(b.argObject))
                    c.argument = b.argComponent >= 0 ? Value(static_cast<const Object*>(arg->ComponentAt(
                                                           static_cast<size_t>(b.argComponent))))
                                                     : Value(static_cast<const Object*>(arg));
                else
                    c.argument = b.argument;
                list.bindings.push_back(std::move(c));
            }
            break;
        }
    }
}

}  // namespace

void ApplyFields(const std::vector<DataField>& fields, void* self, const std::vector<GameObject*>& objects) {
    // Writes only the fields in the list, in list order, so the ones a file does not mention keep
    // the object's current values.
    for (const DataField& f : fields) ApplyValue(*f.field->type, f.field->address(self), f.value, objects);
}

}  // namespace engine::detail

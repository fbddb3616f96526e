#pragma once
// Reads field values of template, scene and settings files against the reflection registry, and writes
// them into live objects. Reading checks everything (kinds, ranges, names, references, assets, bindings) and
// stops at the first fault, which it keeps as one message with the file name and the JSON path. Internal to
// engine/assets.

#include <nlohmann/json.hpp>

#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetLoaders.h"
#include "engine/assets/TemplateData.h"

namespace engine {
class GameObject;
}

namespace engine::detail {

using Json = nlohmann::ordered_json;

/// JSON pointer of a member or element below `at` ("/objects/3").
std::string Pointer(const std::string& at, const std::string& key);
std::string Pointer(const std::string& at, size_t index);

/// The object tree of the file being read: what inner references may point at.
struct Skeleton {
    const TemplateData* data = nullptr;
    std::vector<std::vector<int>> children;
    std::vector<int> roots;
    bool scene = false;

    void Build(const TemplateData& d, bool isScene);
    /// A template path is relative to the root ("" is the root, "Panel/Button" below it); a scene path
    /// starts with a root's name. The first of equal sibling names is taken. -1 when none.
    int Find(const std::string& path) const;
    /// Slot of the first component of `object` that a reference of type `target` can hold (0 is the
    /// transform); -1 when none, -2 when `target` is not a registered component type.
    int Slot(int object, std::type_index target) const;
    /// Slot of the first component whose type is (or derives from) `type`; -1 when none.
    int SlotOf(int object, const TypeInfo& type) const;
};

class FieldReader {
public:
    /// `skeleton` is null for files without objects (settings assets): references are refused there.
    FieldReader(std::string fileName, AssetResolver resolve, const Skeleton* skeleton);

    /// Reads an object of field names against the fields of `type` (its bases included).
    bool ReadFields(const Json& j, const TypeInfo& type, const std::string& at, std::vector<DataField>* out);
    /// Reads one value for a field of type `type`.
    bool Read(const Json& j, const FieldType& type, const std::string& at, DataValue* out);
    /// Keeps the first failure; returns false.
    bool Fail(const std::string& at, const std::string& message);
    bool failed() const { return failed_; }
    /// "<file>: <json path>: <what>".
    const std::string& error() const { return error_; }
    const std::string& fileName() const { return fileName_; }

private:
    bool ReadFieldList(const Json& j, const std::vector<const FieldInfo*>& fields,
                       const std::string& typeName, const std::string& at, std::vector<DataField>* out);
    bool ReadNumbers(const Json& j, size_t minCount, size_t maxCount, const std::string& at,
                     const char* expected, float* out);
    bool ReadRef(const Json& j, const FieldType& type, const std::string& at, DataValue* out);
    bool ReadCalls(const Json& j, const std::string& at, DataValue* out);
    bool ReadArgument(const Json* j, const TypeInfo& type, const MethodInfo& m, const std::string& at,
                      DataValue::Binding* out);
    bool ReadParams(const Json& j, const std::string& at, int depth, Params* out);
    bool ReadObjectArgument(const Json& j, const std::string& at, int* object, int* component);

    std::string fileName_;
    AssetResolver resolve_;
    const Skeleton* skeleton_;
    bool failed_ = false;
    std::string error_;
};

/// Writes stored values into a live record or component. `self` is what the fields were described from
/// (a Component* as void* for components, the record's address for records); `objects` are the instances
/// of the file's objects by index.
void ApplyFields(const std::vector<DataField>& fields, void* self, const std::vector<GameObject*>& objects);

}  // namespace engine::detail

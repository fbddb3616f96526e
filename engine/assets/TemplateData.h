#pragma once
// The checked contents of a template or scene file, as the reader leaves them and instancing reads them.
// Everything a file names (types, fields, methods, references, assets) is resolved here, so instancing
// cannot fail half-way. Internal to engine/assets.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/core/Value.h"

namespace engine::detail {

struct DataField;

/// One stored value, shaped by the field type it was read for.
struct DataValue {
    bool b = false;
    long long i = 0;            // Int, Int64, Enum
    double f = 0;               // Float, Double
    float v[4] = {0, 0, 0, 0};  // Vector2, Vector3, Color, Rect
    std::string s;
    int object = -1;     // references: index of the target object, -1 for none
    int component = -1;  // ComponentRef: slot on the target (0 the transform, 1.. its components)
    std::shared_ptr<Asset> asset;
    Params params;
    std::vector<DataValue> items;   // List
    std::vector<DataField> fields;  // Struct
    struct Binding {
        int target = -1;
        std::string component, method;
        Value argument;         // plain arguments
        int argObject = -1;     // an object argument: target index ...
        int argComponent = -1;  // ... and slot, -1 for the object itself
        bool dynamic = false;
    };
    std::vector<Binding> calls;  // Calls
};

struct DataField {
    const FieldInfo* field = nullptr;
    DataValue value;
};

struct ComponentData {
    const TypeInfo* type = nullptr;
    bool enabled = true;
    std::vector<DataField> fields;
};

struct ObjectData {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    int parent = -1;
    const TypeInfo* transformType = nullptr;  // null: a plain Transform
    Vector3 position, euler, scale{1, 1, 1};
    std::vector<DataField> transformFields;
    std::vector<ComponentData> components;
};

struct TemplateData {
    std::vector<ObjectData> objects;  // parents before their children
};

}  // namespace engine::detail

#pragma once
// A template (prefab): an object tree with components and their field values, read from a file
// "<path>.prefab.json" and checked when it loads (format in engine/assets/FORMAT.md). Scenes use the same
// format with any number of roots. Instancing (engine/assets/Instantiate.h) cannot fail: everything the
// file names was resolved here.

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetLoaders.h"
#include "engine/core/Asset.h"

namespace engine {

namespace detail {
struct TemplateData;
}

class Template : public Asset {
public:
    enum class Kind {
        Template,  // exactly one root, the first object
        Scene,     // any number of roots
    };

    /// Reads a file. A bad one gives null after ONE error line "<fileName>: <JSON path>: <what>"; nothing of
    /// it is created. `resolve` loads the assets the file refers to.
    static std::shared_ptr<Template> Parse(std::string_view json, const std::string& fileName,
                                           const AssetResolver& resolve, Kind kind = Kind::Template);

    Kind kind() const { return kind_; }
    size_t objectCount() const;
    /// Name of the first root ("" for an empty scene).
    std::string rootName() const;
    const detail::TemplateData& data() const { return *data_; }

private:
    Kind kind_ = Kind::Template;
    std::shared_ptr<const detail::TemplateData> data_;
};

}  // namespace engine

#pragma once
// Builds a bundle (format in BundleFormat.h): files by their resource file name, as tools/bundle packs
// them and tests make them.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class BundleWriter {
public:
    /// Adds a file under its name ("Prefabs/Board.prefab.json", "Scenes/Play.scene.json"); false (logged)
    /// for an unsafe, over-long or repeated name.
    bool Add(const std::string& fileName, std::vector<uint8_t> bytes);
    size_t count() const { return files_.size(); }
    /// The bundle's bytes.
    std::vector<uint8_t> Build() const;

private:
    std::vector<std::pair<std::string, std::vector<uint8_t>>> files_;
};

}  // namespace engine

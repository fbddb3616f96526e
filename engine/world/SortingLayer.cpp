#include "engine/world/SortingLayer.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct LayerState {
    std::vector<std::string> names{"Default"};
    std::set<std::string> reported;  // unknown names already logged
};
LayerState& S() {
    static LayerState* s = new LayerState();
    return *s;
}
}  // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& backToFront) {
    std::vector<std::string> names;
    for (const auto& n : backToFront)
        if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    S().names = std::move(names);
    S().reported.clear();
}

const std::vector<std::string>& SortingLayer::layers() {
    return S().names;
}

int SortingLayer::GetLayerValueFromName(const std::string& name) {
    auto& s = S();
    for (size_t i = 0; i < s.names.size(); ++i)
        if (s.names[i] == name) return static_cast<int>(i);
    if (s.reported.insert(name).second)
        Log::Write(LogLevel::Warning, "Unknown sorting layer \"" + name + "\"; drawn in \"Default\"");
    auto it = std::find(s.names.begin(), s.names.end(), "Default");
    return static_cast<int>(it - s.names.begin());
}

void SortingLayer::Reset() {
    S() = LayerState{};
}

}  // namespace engine

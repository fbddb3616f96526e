#include "engine/core/ReflectQuestions.h"

#include <map>
#include <utility>

#include "engine/core/Component.h"

namespace engine {

namespace {
// Keyed by the registered type's name: type infos live for the whole run, but names are what data uses.
std::map<std::pair<std::string, std::string>, detail::Answer>& Table() {
    static std::map<std::pair<std::string, std::string>, detail::Answer> table;
    return table;
}

const detail::Answer* Find(const TypeInfo* type, const std::string& name) {
    for (; type; type = type->base) {
        auto it = Table().find({type->name, name});
        if (it != Table().end()) return &it->second;
    }
    return nullptr;
}
}  // namespace

void detail::AddQuestion(const TypeInfo& type, const std::string& name, Answer answer) {
    Table()[{type.name, name}] = std::move(answer);
}

bool HasQuestion(const TypeInfo& type, const std::string& name) {
    return Find(&type, name) != nullptr;
}

Value Ask(Component* component, const std::string& name) {
    if (!component) return {};
    const detail::Answer* answer = Find(TypeRegistry::OfObject(*component), name);
    return answer ? (*answer)(component) : Value{};
}

}  // namespace engine

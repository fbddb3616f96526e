/*
 * Looks the method up by name in the target's type information, asks it and applies the answer to
 * the targets; on each error it logs and leaves the objects' active state alone.
 */
#include "client/services/ShowByFunc.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ReflectQuestions.h"
#include "framework/localisation/CompositeFormat.h"

namespace GameClient {

namespace {
void LogFormatted(const char* format, const std::string& type, const std::string& method) {
    auto line = Tessel::Localization::CompositeFormat::Format(format, {type, method});
    // When formatting fails, the raw pattern is logged, so the error is not lost.
    engine::Debug::LogError(line.ok ? line.text : format);
}
}  // namespace

void ShowByFunc::Awake() {
    engine::Component* target = InvokeTarget.Get();
    if (!target || FuncName.empty()) return;
    const engine::TypeInfo* type = engine::TypeRegistry::OfObject(*target);
    const std::string typeName = type ? type->name : "Component";
    if (!type || !type->FindMethod(FuncName)) {
        LogFormatted("ShowByFunc: {0}.{1} not found!", typeName, FuncName);
        return;
    }
    // A method that is no question still runs, as a call by name would; its missing answer is the error.
    const engine::MethodInfo* method = type->FindMethod(FuncName);
    engine::Value answer;
    // Only a listed question can fill `answer`. Another method without argument is called just for
    // its effects, and one that takes an argument is not called at all; both end in the error
    // below.
    if (engine::HasQuestion(*type, FuncName))
        answer = engine::Ask(target, FuncName);
    else if (method->arg == engine::ArgKind::None)
        (void)method->call(target, {});
    if (!answer.IsBool()) {
        LogFormatted("ShowByFunc: {0}.{1} should return bool!", typeName, FuncName);
        return;
    }
    // Equality lets Show invert the test: with Show false, an answer of false shows the targets
    // and true hides them.
    const bool visible = answer.AsBool() == Show;
    if (Targets.empty()) {
        gameObject()->SetActive(visible);
        return;
    }
    for (const auto& t : Targets)
        if (engine::GameObject* go = t.Get()) go->SetActive(visible);
}

void ShowByFunc::Describe(engine::Reflect<ShowByFunc>& r) {
    r.Base<engine::Behaviour>();
    r.Field("InvokeTarget", &ShowByFunc::InvokeTarget)
        .Field("FuncName", &ShowByFunc::FuncName)
        .Field("Show", &ShowByFunc::Show)
        .Field("Targets", &ShowByFunc::Targets);
}

}  // namespace GameClient

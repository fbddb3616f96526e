/*
 * Switches tabs in a row. The toggle reaches OnToggleOn, which calls HandleData(true); that sends
 * HandleData(false) to the neighbouring tabs before showing its own contents and raising its
 * event. Only the activating call walks the row, so the calls do not recurse further.
 */
#include "client/services/TabBtn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace GameClient {

void TabBtn::Awake() {
    _toggle = engine::Ref<engine::Toggle>(gameObject()->GetComponent<engine::Toggle>());
}

void TabBtn::OnToggleOn(bool active) {
    // Switching the toggle off is ignored here: a tab goes inactive through HandleData(false),
    // normally from the sibling that takes over.
    if (active && !isActived) HandleData(true);
}

void TabBtn::HandleData(bool active) {
    if (engine::GameObject* node = activeNode.Get()) node->SetActive(active);
    if (engine::GameObject* node = disactiveNode.Get()) node->SetActive(!active);
    // Set before the siblings and listeners run, so an OnToggleOn(true) arriving from one of them
    // is dropped.
    isActived = active;
    if (active) {
        engine::Toggle* toggle = _toggle.Get();
        engine::Transform* row = toggle ? toggle->transform()->parent() : nullptr;
        if (row) {
            // A snapshot: a sibling's handler may change the row.
            std::vector<engine::Ref<engine::GameObject>> siblings;
            for (int i = 0; i < row->childCount(); ++i) siblings.emplace_back(row->GetChild(i)->gameObject());
            for (const auto& sibling : siblings) {
                engine::GameObject* go = sibling.Get();
                if (!go || !go->activeInHierarchy()) continue;
                TabBtn* tab = go->GetComponent<TabBtn>();
                if (!tab) {
                    engine::Debug::LogError("TabBtn: " + go->name + " beside a tab carries no tab");
                    continue;
                }
                // Sent to tabs that are already inactive as well: in a row of three, activating
                // one raises false on both others.
                if (tab != this) tab->HandleData(false);
            }
        }
    }
    // Runs after the siblings have hidden theirs, so content listed by both the old and the new
    // tab ends up visible.
    for (const auto& content : contents)
        if (engine::GameObject* go = content.Get()) go->SetActive(active);
    onActiveChange.Invoke(engine::Params{{"active", active}, {"customArg", customArg}});
}

void TabBtn::SetActive(bool active) {
    if (!active) return;
    if (engine::Toggle* toggle = _toggle.Get()) toggle->SetIsOn(true);
}

void TabBtn::Describe(engine::Reflect<TabBtn>& r) {
    r.Base<engine::Behaviour>();
    r.Field("_toggle", &TabBtn::_toggle)
        .Field("activeNode", &TabBtn::activeNode)
        .Field("disactiveNode", &TabBtn::disactiveNode)
        .Field("contents", &TabBtn::contents)
        .Field("onActiveChange", &TabBtn::onActiveChange)
        .Field("customArg", &TabBtn::customArg)
        .Field("isActived", &TabBtn::isActived);
    r.Method("OnToggleOn", &TabBtn::OnToggleOn)
        .Method("HandleData", &TabBtn::HandleData)
        .Method("SetActive", &TabBtn::SetActive);
}

}  // namespace GameClient

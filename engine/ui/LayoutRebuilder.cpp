/*
 * Gathers the active layout groups and size fitters under a root into one list, then measures and
 * places over that list in two passes. The list holds raw pointers and is built once, so its
 * components must outlive the rebuild.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {
struct Node {
    LayoutGroup* group;
    ContentSizeFitter* fitter;
};

// Parents are stored before their descendants, so reading the list backwards visits children
// first. An inactive object cuts off its whole subtree.
void Collect(Transform* t, std::vector<Node>& out) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    auto* g = go->GetComponent<LayoutGroup>();
    auto* f = go->GetComponent<ContentSizeFitter>();
    Node n{g && g->enabled() ? g : nullptr, f && f->enabled() ? f : nullptr};
    if (n.group || n.fitter) out.push_back(n);
    for (Transform* c : t->children()) Collect(c, out);
}
}  // namespace

void LayoutRebuilder::Rebuild(RectTransform* root) {
    if (!root || live_ <= 0) return;
    std::vector<Node> nodes;
    Collect(root, nodes);
    if (nodes.empty()) return;
    for (int pass = 0; pass < 2; ++pass) {
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
            // The group goes before the fitter on the same object so that its totals are fresh
            // when the fitter applies.
            if (it->group) it->group->CalculateLayout();
            if (it->fitter) it->fitter->Apply();
        }
        for (auto& n : nodes)
            if (n.group) n.group->SetLayout();
    }
}

}  // namespace engine

#pragma once
// UIStack: the page stack, a component on a UI root object. It shows dialogs built from templates and
// keeps them as a stack of pages; a page is a list of groups, a group a list of items, an item one
// instance of one template (from the pool this stack is).
//
//   Cover(templates, args)   a new page on top; the page below is paused (OnUIPause(true)) and hidden
//   Overlay(templates, args) a group on top of the current page; only the previous top group is paused
//                            (OnUIPause(false)); an empty stack gets its first page
//   Back(destroy)            closes the top group (OnUIClose, then its instances go back to the pool);
//                            the new top group resumes (OnUIResume(false)), or when the page emptied the
//                            page below is shown and resumed (OnUIResume(true))
//   BackTo(group, destroy)   closes groups from the top until `group` is on top; one on no page closes all
//
// The new group of Cover/Overlay gets OnUIShow(args), each behaviour then its OnUIShowArgs (UIShowArgs.h),
// after the group is linked into its page. Every notification is delivered synchronously inside the
// operation, in the orders above. UI thread only.
//
// A missing template (null) makes Cover and Overlay log and return null with the stack untouched.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "ui/page-stack/UIArgs.h"
#include "ui/page-stack/UIGroup.h"
#include "ui/page-stack/UIItem.h"
#include "ui/page-stack/UIPage.h"
#include "ui/page-stack/UIPool.h"

namespace TesselUI {

class UIStack : public UIPool {
public:
    /// Whether each group gets a holder object "Group" of its own (filling the stack's object).
    bool CreateGroupHolder = true;
    /// The pages, bottom first (the top page is the last). Read-only for other code.
    std::vector<std::shared_ptr<UIPage>> Pages;

    /// Opens a new page with one group of `templates`; returns the group (null when a template is missing).
    /// `destroyBefore` has no meaning here; every caller passes false.
    std::shared_ptr<UIGroup> Cover(const UITemplates& templates, bool destroyBefore, const UIArgs& args);
    std::shared_ptr<UIGroup> Cover(const UITemplates& templates, const UIArgs& args = {}) {
        return Cover(templates, false, args);
    }
    /// Opens a group on top of the current page (the first page on an empty stack); null when a template
    /// is missing.
    std::shared_ptr<UIGroup> Overlay(const UITemplates& templates, const UIArgs& args = {});
    /// Closes the top group: `destroy` destroys its instances, else they are parked. Logs on an empty stack.
    void Back(bool destroy);
    /// Closes groups from the top until `group` is the top group. Logs "fail" on an empty stack.
    void BackTo(const std::shared_ptr<UIGroup>& group, bool destroy);

    /// An instance of `prefab` from the pool, under `parent` (keeping its world placement) when one is given.
    UIItem PrefabToUIItem(const std::shared_ptr<engine::Template>& prefab, engine::Transform* parent);

    /// Called once for each new group after its items exist and before it is linked into a page.
    virtual void OnUIGroupCreated(UIGroup& uiGroup) { (void)uiGroup; }

    /// The top group of the top page, or null.
    std::shared_ptr<UIGroup> TopGroup() const;

    static void Describe(engine::Reflect<UIStack>& r) {
        r.Base<UIPool>();
        r.Field("CreateGroupHolder", &UIStack::CreateGroupHolder);
    }

private:
    bool CheckTemplates(const UITemplates& templates, const char* operation) const;
    void RemovePage(const std::shared_ptr<UIPage>& page);
};

}  // namespace TesselUI

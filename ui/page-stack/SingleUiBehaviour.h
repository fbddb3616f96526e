#pragma once
// SingleUiBehaviour<T>: a dialog class with a static handle to its instance shown last. `Ins()` is set by
// OnUIShow and cleared by that same instance's OnUIClose; a newer shown instance stays registered.
// A dialog that overrides OnUIShow or OnUIClose calls these first.

#include "engine/core/Ref.h"
#include "ui/page-stack/UIBehaviour.h"

namespace TesselUI {

template <class T>
class SingleUiBehaviour : public UIBehaviour {
public:
    /// The instance shown last and not closed since, or null.
    static T* Ins() { return ins_.Get(); }

    void OnUIShow(const UIArgs& args) override {
        ins_ = engine::Ref<T>(static_cast<T*>(this));
        UIBehaviour::OnUIShow(args);
    }
    void OnUIClose() override {
        UIBehaviour::OnUIClose();
        if (ins_.Get() == static_cast<T*>(this)) ins_.Reset();
    }

protected:
    SingleUiBehaviour() = default;

private:
    static inline engine::Ref<T> ins_;
};

}  // namespace TesselUI

#include "board/services/BoardServices.h"

#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace {

class NullUITop final : public IUITop {
public:
    void SetAddMoves(int) override {}
    void DecreaseMoves(bool) override {}
    void UpdateScoreAmount(int) override {}
    void UpdateProgressBar(int) override {}
};

class NullCommonTip final : public ICommonTip {
public:
    void Show(const std::string&) override {}
};

class NullHelp final : public IHelp {
public:
    int step() const override { return 0; }
    bool help() const override { return false; }
    bool IsObjectActive() const override { return false; }
    void Show() override {}
    void Hide() override {}
    void HideOnSwapBack() override {}
};

class NullBooster final : public IBooster {
public:
    void SetBeginBooster() override {}
    void BoosterComplete() override {}
};

class NullSkipSettlementBtn final : public ISkipSettlementBtn {
public:
    void SetButtonState(bool) override {}
};

// The stand-ins are made on first use and never freed: nothing may outlive them at exit.
IUITop& StandInUITop() {
    static NullUITop* ui = new NullUITop();
    return *ui;
}

// IUITop derives from the component base, so its slot can be typed. The other three interfaces do
// not, so their slots refer to the component. `tips` is a bare pointer: its object must outlive
// the slot or be cleared with SetCommonTip(nullptr).
struct Slots {
    engine::Ref<IUITop> uiTop;
    engine::Ref<engine::Component> help;     // the component that implements IHelp
    engine::Ref<engine::Component> booster;  // the component that implements IBooster
    engine::Ref<engine::Component> skip;     // the component that implements ISkipSettlementBtn
    ICommonTip* tips = nullptr;
};

// Made on the first call, so registration does not depend on the order of static initialisation.
Slots& slots() {
    static Slots s;
    return s;
}

// Cross-casts from the component to an interface it also implements; a destroyed component or one
// of another type gives null.
template <class I>
I* Resolve(const engine::Ref<engine::Component>& slot) {
    engine::Component* c = slot.Get();
    return c ? dynamic_cast<I*>(c) : nullptr;
}

template <class I>
engine::Ref<engine::Component> SlotFor(I* service) {
    if (!service) return {};
    auto* component = dynamic_cast<engine::Component*>(service);
    assert(component && "a scene service must be a component");
    return engine::Ref<engine::Component>(component);
}

template <class I>
void ResetIfSame(engine::Ref<engine::Component>& slot, const I* service) {
    // Compares interface pointers, since the component base of the same object may have a
    // different address. If A was replaced by B, A's late reset finds B and leaves it.
    if (service && Resolve<I>(slot) == service) slot.Reset();
}

}  // namespace

IUITop& BoardServices::UITop() {
    if (IUITop* ui = slots().uiTop.Get()) return *ui;
    return StandInUITop();
}

ICommonTip& BoardServices::CommonTip() {
    static NullCommonTip standIn;
    return slots().tips ? *slots().tips : standIn;
}

IHelp& BoardServices::Help() {
    static NullHelp standIn;
    if (IHelp* help = Resolve<IHelp>(slots().help)) return *help;
    return standIn;
}

IBooster& BoardServices::Booster() {
    static NullBooster standIn;
    if (IBooster* booster = Resolve<IBooster>(slots().booster)) return *booster;
    return standIn;
}

ISkipSettlementBtn& BoardServices::SkipSettlementBtn() {
    static NullSkipSettlementBtn standIn;
    if (ISkipSettlementBtn* button = Resolve<ISkipSettlementBtn>(slots().skip)) return *button;
    return standIn;
}

bool BoardServices::HasUITop() {
    return slots().uiTop.IsValid();
}
bool BoardServices::HasHelp() {
    return Resolve<IHelp>(slots().help) != nullptr;
}
bool BoardServices::HasBooster() {
    return Resolve<IBooster>(slots().booster) != nullptr;
}
bool BoardServices::HasSkipSettlementBtn() {
    return Resolve<ISkipSettlementBtn>(slots().skip) != nullptr;
}

void BoardServices::SetUITop(IUITop* ui) {
    slots().uiTop = engine::Ref<IUITop>(ui);
}

void BoardServices::ResetUITop(const IUITop* ui) {
    if (ui && slots().uiTop.Get() == ui) slots().uiTop.Reset();
}

void BoardServices::SetHelp(IHelp* help) {
    slots().help = SlotFor(help);
}
void BoardServices::ResetHelp(const IHelp* help) {
    ResetIfSame(slots().help, help);
}
void BoardServices::SetBooster(IBooster* booster) {
    slots().booster = SlotFor(booster);
}
void BoardServices::ResetBooster(const IBooster* booster) {
    ResetIfSame(slots().booster, booster);
}
void BoardServices::SetSkipSettlementBtn(ISkipSettlementBtn* button) {
    slots().skip = SlotFor(button);
}
void BoardServices::ResetSkipSettlementBtn(const ISkipSettlementBtn* button) {
    ResetIfSame(slots().skip, button);
}
void BoardServices::SetCommonTip(ICommonTip* tips) {
    slots().tips = tips;
}

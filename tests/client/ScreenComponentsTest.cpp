// The small components of screen layouts: buttons that follow a configuration switch, the social connect
// button with its stored grey state, showing by a question asked by name through the Describe table, tabs,
// and the main background's dimming.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/Client.h"
#include "client/services/MainBGManager.h"
#include "client/services/NetControlBtn.h"
#include "client/services/SNSButton.h"
#include "client/services/ShowByFunc.h"
#include "client/services/TabBtn.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectQuestions.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/security/PlayerPrefsAES.h"
#include "level-flow/CommonTip.h"
#include "tests/client/ClientFixture.h"
#include "ui/widgets/UIGreyOut.h"

namespace clienttest {
namespace {

using namespace GameClient;
using Tessel::Data::Json::JObject;

// Puts small layout components on bare game objects and checks what they do to active states,
// colours, stored preferences and the log. Most objects are built inactive, given their fields and
// then activated, because the components read those fields when they wake or on their first frame;
// Inactive and MakeToast serve this order. Server configuration, the host's settings and clicks
// then drive them, and the tests step frames only where an effect may arrive late. Where a test
// checks without a step in between, the effect must come within the call itself.
class ScreenComponentsTest : public ClientTest {
protected:
    /// A toast whose text the tests read.
    void MakeToast() {
        // The object stays inactive until Content is set, so the toast does not wake without its
        // text.
        engine::GameObject* go = engine::GameObject::Create("Tip");
        go->SetActive(false);
        CommonTip* tip = go->AddComponent<CommonTip>();
        tip->Content = engine::GameObject::Create("Content", go->transform())->AddComponent<engine::Text>();
        go->SetActive(true);
    }
    static std::string Toast() {
        CommonTip* tip = CommonTip::Ins();
        // An absent toast, a hidden one and one without Content all read as the empty string, so a
        // test can state "no toast shown" as "".
        return tip && tip->gameObject()->activeSelf() && tip->Content ? tip->Content->text : "";
    }
    // Returns the component on an inactive object; the caller fills its fields and activates the
    // object itself.
    template <class T>
    T* Inactive(const char* name, engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->SetActive(false);
        return go->AddComponent<T>();
    }
};

TEST_F(ScreenComponentsTest, NetControlButtonsFollowTheirSwitchThroughConfigurationUpdates) {
    Client* client = Boot();
    ASSERT_TRUE(client);
    // Refs and not raw pointers, since one of the buttons is destroyed before the test ends.
    std::vector<engine::Ref<engine::GameObject>> feedback, cdkey;
    for (int i = 0; i < 2; ++i) {
        NetControlBtn* button = Inactive<NetControlBtn>("Feedback");
        button->btnType = NetBtnType::Feedback;
        feedback.emplace_back(button->gameObject());
    }
    NetControlBtn* redeem = Inactive<NetControlBtn>("CDKey");
    redeem->btnType = NetBtnType::CDKey;
    cdkey.emplace_back(redeem->gameObject());
    // The update names only the feedback switch, so the redeem switch stays off and its button
    // must hide itself by the first frame although it was activated.
    client->Config().UpdateServerConfig(JObject{{"SupportFeedback", true}});
    for (auto& b : feedback) b->SetActive(true);
    cdkey[0]->SetActive(true);
    h.Step();
    for (auto& b : feedback) EXPECT_TRUE(b->activeSelf()) << "on at the first frame";
    EXPECT_FALSE(cdkey[0]->activeSelf()) << "its own switch is off";

    // No frame runs between this call and the checks, so the buttons change inside the update. The
    // redeem button is inactive at this point and still comes back, so it must go on listening
    // while hidden.
    client->Config().UpdateServerConfig(JObject{{"SupportFeedback", false}, {"SupportCDKey", true}});
    for (auto& b : feedback) EXPECT_FALSE(b->activeSelf()) << "hidden at once";
    EXPECT_TRUE(cdkey[0]->activeSelf());
    client->Config().UpdateServerConfig(JObject{{"SupportFeedback", true}});
    for (auto& b : feedback) EXPECT_TRUE(b->activeSelf());

    // The destruction is complete after the next step; the update that follows must pass over this
    // button and still reach the other.
    engine::Destroy(feedback[0].Get());
    h.Step();
    client->Config().UpdateServerConfig(JObject{{"SupportFeedback", false}});
    EXPECT_FALSE(feedback[1]->activeSelf()) << "the other button still follows";
}

TEST_F(ScreenComponentsTest, GetConfigByTypeReadsTheSwitchOfEachTypeAndNothingElse) {
    // Asked before Boot, when there is no client to hold a configuration: the answer is false, not
    // a crash.
    EXPECT_FALSE(NetControlBtn::GetConfigByType(NetBtnType::SNS)) << "no host";
    Client* client = Boot();
    client->Config().UpdateServerConfig(JObject{{"SupportSNS", true}});
    EXPECT_TRUE(NetControlBtn::GetConfigByType(NetBtnType::SNS));
    EXPECT_FALSE(NetControlBtn::GetConfigByType(NetBtnType::Feedback));
    // A value without a switch of its own reads as off.
    EXPECT_FALSE(NetControlBtn::GetConfigByType(static_cast<NetBtnType>(7)));
}

TEST_F(ScreenComponentsTest, TheConnectButtonGreysOnceConnectedAndStaysSoInLaterRuns) {
    Boot();
    MakeToast();
    // The refused connect comes first and uses another type, so its row cannot pick up a grey
    // state stored by the successful one.
    struct Row {
        const char* what;
        SNSType type;
        bool hostConnects;
        bool grey;
        const char* toast;
    } rows[] = {
        {"a refused connect", SNSType::Google, false, false, "Connect Failed!"},
        {"a connect", SNSType::Facebook, true, true, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The settings are copied, changed in one field and set again, which leaves the host's
        // other settings as they were.
        auto settings = host->settings();
        settings.sns = r.hostConnects;
        host->SetSettings(settings);
        SNSButton* button = Inactive<SNSButton>("SNS");
        engine::Image* icon = button->gameObject()->AddComponent<engine::Image>();
        // Set before activation because the key of the stored state depends on the type, and the
        // button looks that state up when it starts.
        button->type = r.type;
        button->gameObject()->SetActive(true);
        h.Step();
        ASSERT_EQ(button->_icon.Get(), icon);
        EXPECT_FALSE(TesselUI::UIGreyOut::IsGrey(icon));
        engine::PointerEventData click;
        button->OnPointerClick(click);
        // The host's answer may arrive some frames after the click.
        h.Step(3);
        EXPECT_EQ(TesselUI::UIGreyOut::IsGrey(icon), r.grey);
        EXPECT_EQ(icon->raycastTarget, !r.grey) << "clicks only while not connected";
        EXPECT_EQ(Toast(), r.toast);
        // The default of false makes a state that was never stored equal to one stored as not
        // connected, so the refused row accepts either.
        EXPECT_EQ(Tessel::Security::PlayerPrefsAES::GetBool(button->StateKey(), false), r.grey);
        // Hides the toast, or the next row would still read "Connect Failed!" where it expects
        // none.
        if (CommonTip* tip = CommonTip::Ins()) tip->gameObject()->SetActive(false);
    }
    // A later run: the stored state greys the Facebook button from the start.
    SNSButton* again = Inactive<SNSButton>("SNS again");
    engine::Image* icon = again->gameObject()->AddComponent<engine::Image>();
    again->gameObject()->SetActive(true);
    h.Step();
    EXPECT_EQ(again->StateKey(), "SNS_Facebook");
    EXPECT_TRUE(TesselUI::UIGreyOut::IsGrey(icon));
    EXPECT_FALSE(icon->raycastTarget);
}

// The questions ShowByFunc asks, listed in its Describe.
class Asked : public engine::Behaviour {
public:
    bool answer = true;
    // Counts the runs of Count and Poke; IsOn leaves it alone.
    int calls = 0;
    bool IsOn() const { return answer; }
    int Count() { return ++calls; }
    void Poke() { ++calls; }
    // The names given here are the ones FuncName is matched against. Question registers a method
    // together with its answer, Method one that is run without an answer, so the table offers a
    // bool, an int and no answer at all.
    static void Describe(engine::Reflect<Asked>& r) {
        r.Base<engine::Behaviour>();
        engine::Question(r, "IsOn", &Asked::IsOn);
        engine::Question(r, "Count", &Asked::Count);
        r.Method("Poke", &Asked::Poke);
    }
};

TEST_F(ScreenComponentsTest, ShowByFuncShowsWhenTheAnswerEqualsShow) {
    // The registered name is what appears in the error texts, as in "Asked.IsOff".
    engine::TypeRegistry::Register<Asked>("Asked");
    Asked* asked = engine::GameObject::Create("Asked")->AddComponent<Asked>();
    // The target is visible exactly when answer equals show. The last three rows get no usable
    // answer: they log an error and leave the target as it was, which is active.
    struct Row {
        const char* what;
        const char* func;
        bool answer, show;
        bool withTargets;
        bool visible;
        const char* error;
    } rows[] = {
        {"yes, shown on yes", "IsOn", true, true, true, true, nullptr},
        {"no, shown on yes", "IsOn", false, true, true, false, nullptr},
        {"yes, shown on no: hidden", "IsOn", true, false, true, false, nullptr},
        {"no, shown on no: shown", "IsOn", false, false, true, true, nullptr},
        {"its own object without targets", "IsOn", false, true, false, false, nullptr},
        {"no such method", "IsOff", true, true, true, true, "ShowByFunc: Asked.IsOff not found!"},
        {"an int answer", "Count", true, true, true, true, "ShowByFunc: Asked.Count should return bool!"},
        {"no answer", "Poke", true, true, true, true, "ShowByFunc: Asked.Poke should return bool!"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Errors are counted per row, so those of an earlier row must go first.
        h.log().Clear();
        asked->answer = r.answer;
        ShowByFunc* show = Inactive<ShowByFunc>("ShowByFunc");
        engine::GameObject* target = engine::GameObject::Create("Target");
        show->InvokeTarget = engine::Ref<engine::Component>(asked);
        show->FuncName = r.func;
        show->Show = r.show;
        if (r.withTargets) show->Targets.emplace_back(target);
        // The question is asked during this activation, so all fields are set before it and the
        // result is checked without a step.
        show->gameObject()->SetActive(true);
        engine::GameObject* changed = r.withTargets ? target : show->gameObject();
        EXPECT_EQ(changed->activeSelf(), r.visible);
        if (r.error)
            EXPECT_TRUE(h.log().Contains(r.error, engine::LogLevel::Error)) << h.log().Dump();
        else
            EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
        // Removed at once and not at the end of a frame, since this loop never steps one.
        engine::DestroyImmediate(show->gameObject());
        engine::DestroyImmediate(target);
    }
    // The method runs before its answer is found not to be a bool, so its side effects happen even
    // in a row that logs an error: one from Count and one from Poke.
    EXPECT_EQ(asked->calls, 2) << "the int question and the plain method each ran once";
}

TEST_F(ScreenComponentsTest, ShowByFuncWithoutTargetOrNameDoesNothing) {
    // The first pass lacks both target and name, the second only the target.
    for (const char* func : {"", "IsOn"}) {
        ShowByFunc* show = Inactive<ShowByFunc>("ShowByFunc");
        show->FuncName = func;
        // With Show false, a missing answer taken as yes would hide the object and fail the check
        // below.
        show->Show = false;
        show->gameObject()->SetActive(true);
        EXPECT_TRUE(show->gameObject()->activeSelf());
    }
    EXPECT_EQ(h.log().ErrorCount(), 0);
}

TEST_F(ScreenComponentsTest, ActivatingATabDeactivatesItsActiveSiblingsFirst) {
    engine::GameObject* row = engine::GameObject::Create("Tabs");
    std::vector<std::string> events;
    std::vector<TabBtn*> tabs;
    std::vector<engine::GameObject*> pages;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Tab" + std::to_string(i), row->transform());
        // Kept inactive until the toggle, the contents and both nodes are wired, so the tab does
        // not wake half built.
        go->SetActive(false);
        engine::Toggle* toggle = go->AddComponent<engine::Toggle>();
        toggle->isOn = false;
        TabBtn* tab = go->AddComponent<TabBtn>();
        tab->customArg = "tab" + std::to_string(i);
        pages.push_back(engine::GameObject::Create("Page" + std::to_string(i)));
        tab->contents.emplace_back(pages.back());
        tab->activeNode = engine::GameObject::Create("On" + std::to_string(i), go->transform());
        tab->disactiveNode = engine::GameObject::Create("Off" + std::to_string(i), go->transform());
        // Writes each change as the tab's argument and a sign, such as "tab0+", so that one list
        // shows both what changed and in which order.
        tab->onActiveChange.AddListener([&events](const engine::Value& v) {
            const engine::Params& p = v.AsParams();
            events.push_back(p.Get("customArg").AsString() + (p.Get("active").AsBool() ? "+" : "-"));
        });
        // The listener holds a Ref, which gives null once the tab is destroyed; a raw pointer
        // would dangle if the toggle fired later.
        engine::Ref<TabBtn> self(tab);
        toggle->onValueChanged.AddListener([self](const engine::Value& v) {
            if (TabBtn* t = self.Get()) t->OnToggleOn(v.AsBool());
        });
        go->SetActive(true);
        tabs.push_back(tab);
    }
    tabs[2]->gameObject()->SetActive(false);  // an inactive sibling is left alone
    tabs[0]->SetActive(true);
    // Tab 1 was never switched on and still reports a deactivation: a sibling counts as active
    // when its game object is, whatever its isActived says. Tab 2's object is inactive, so it
    // sends nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"tab1-", "tab0+"}));
    events.clear();
    tabs[1]->SetActive(true);
    // The old tab's event comes before the new one's, so a listener does not see two tabs on at
    // once.
    EXPECT_EQ(events, (std::vector<std::string>{"tab0-", "tab1+"}));
    EXPECT_FALSE(pages[0]->activeSelf());
    EXPECT_TRUE(pages[1]->activeSelf());
    EXPECT_FALSE(tabs[0]->activeNode->activeSelf());
    EXPECT_TRUE(tabs[0]->disactiveNode->activeSelf());
    EXPECT_TRUE(tabs[1]->activeNode->activeSelf());
    EXPECT_TRUE(tabs[1]->isActived);
    events.clear();
    // Tab 1 is already on, so turning it on again sends no second event. SetActive(false) does not
    // switch it off either; a tab goes off when a sibling is activated.
    tabs[1]->OnToggleOn(true);
    tabs[1]->SetActive(false);
    EXPECT_TRUE(events.empty()) << "the active tab again, and SetActive(false), do nothing";
}

TEST_F(ScreenComponentsTest, TheMainBackgroundDimsWhileTheBoardIsCovered) {
    MainBGManager* bg = Inactive<MainBGManager>("MainBG");
    engine::Image* flower = engine::GameObject::Create("Flower")->AddComponent<engine::Image>();
    engine::Image* word = engine::GameObject::Create("Word")->AddComponent<engine::Image>();
    engine::GameObject* extra = engine::GameObject::Create("Extra");
    bg->flower = flower;
    bg->word = word;
    // Objects in hide are switched off while the board is covered and on again when it resumes,
    // unlike the two images, which stay visible and only fade.
    bg->hide.emplace_back(extra);
    bg->gameObject()->SetActive(true);
    // The instance is available as soon as the object is activated, before a frame has run.
    EXPECT_EQ(MainBGManager::Ins(), bg);
    bg->onMainBoardCover();
    EXPECT_FLOAT_EQ(flower->color.a, 0.58f);
    EXPECT_FLOAT_EQ(word->color.a, 0.58f);
    // Only alpha changes; the colour channels keep their values.
    EXPECT_FLOAT_EQ(word->color.r, 1);
    EXPECT_FALSE(extra->activeSelf());
    bg->onMainBoardResume();
    // Resuming sets the alpha back to full.
    EXPECT_FLOAT_EQ(flower->color.a, 1);
    EXPECT_TRUE(extra->activeSelf());
}

}  // namespace
}  // namespace clienttest

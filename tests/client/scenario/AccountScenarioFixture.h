#pragma once
// The shipped splash scene booting against the loopback account and house-ad service ("services.json" in
// the data directory points both hosts at it), with helpers to find the client's dialogs over the boot menu,
// type into their fields and press their buttons.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/ModMenu.h"
#include "client/modules/PalloPassLogin.h"
#include "client/services/PalloAdDialog.h"
#include "client/services/PalloPassUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "framework/http/HttpManager.h"
#include "level-flow/CommonTip.h"
#include "tests/level-flow/scenario/SceneFlowFixture.h"
#include "tests/support/LoopbackAccountServer.h"

namespace accounttest {

struct AccountScenario : sceneflow::SceneFlow {
    testsupport::LoopbackAccountServer server;

    AccountScenario() {
        GameClient::PalloPassLogin::Reset();
        EXPECT_TRUE(server.Start());
        std::ofstream(h.dataDir() / "services.json")
            << "{\"account\": \"" << server.Url() << "\", \"userCentre\": \"" << server.Url() << "/uc\"}";
    }
    ~AccountScenario() override {
        h.world().Quit();
        server.Stop();
        GameClient::ClientConfig::CommandLineTVMode = false;
        GameClient::PalloPassLogin::Reset();
    }

    /// Loads the splash; the client host exists afterwards and its modules start in the next frames.
    /// `configure` runs on the configuration before the login module starts.
    template <class F>
    void Boot(F configure) {
        ASSERT_TRUE(h.LoadScene("Splash")) << h.log().Dump();
        ASSERT_NE(GameClient::Client::Ins(), nullptr);
        configure(GameClient::Client::Ins()->Config());
        ASSERT_TRUE(h.RunUntil([] { return GameClient::Client::IsInited(); }, 25)) << h.log().Dump();
    }
    void Boot() {
        Boot([](GameClient::ClientConfig& config) { config.UsePallo = true; });
    }

    /// The account dialog while it is open, else null.
    static GameClient::PalloPassUI* Dialog() { return Open<GameClient::PalloPassUI>(); }
    static GameClient::PalloAdDialog* AdDialog() { return Open<GameClient::PalloAdDialog>(); }
    template <class T>
    static T* Open() {
        T* found = engine::GameObject::FindObjectOfType<T>();
        return found && found->gameObject()->activeInHierarchy() ? found : nullptr;
    }
    /// The one shown panel of the account dialog ("" when none or several).
    static std::string Panel() {
        GameClient::PalloPassUI* ui = Dialog();
        if (!ui) return "";
        std::string shown;
        for (auto* p :
             {&ui->goUserAgreement, &ui->goLogin, &ui->goRegister, &ui->goFindPassword, &ui->goBindCard})
            if (p->Get() && p->Get()->activeSelf()) {
                if (!shown.empty()) return "";
                shown = p->Get()->name;
            }
        return shown;
    }
    static void Type(const engine::Ref<engine::InputField>& field, const std::string& text) {
        ASSERT_TRUE(field.Get());
        field->SetText(text);
    }
    /// Presses the button named `name` inside `root` and lets the frame run.
    void Press(engine::GameObject* root, const std::string& name) {
        ASSERT_NE(root, nullptr);
        engine::Button* button = nullptr;
        for (auto* b : root->GetComponentsInChildren<engine::Button>(true))
            if (b->gameObject()->name == name && b->gameObject()->activeInHierarchy()) button = b;
        ASSERT_NE(button, nullptr) << name;
        button->onClick.Invoke();
        h.Step();
    }
    /// Frames until the web queue is empty.
    bool Settle(double seconds = 3) {
        return h.RunUntil([] { return Tessel::Http::HttpManager::ins()->requests().empty(); }, seconds);
    }
    static std::string Toast() {
        CommonTip* tip = CommonTip::Ins();
        if (!tip || !tip->gameObject()->activeInHierarchy() || !tip->Content) return "";
        return tip->Content->text;
    }
};

}  // namespace accounttest

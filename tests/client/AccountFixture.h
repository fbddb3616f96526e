#pragma once
// A booted client host whose account and user-centre addresses point at the loopback account service, with
// a toast to read. The configuration's account switches are set before the modules start.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/modules/PalloPassLogin.h"
#include "client/services/ServiceAddresses.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/http/HttpManager.h"
#include "level-flow/CommonTip.h"
#include "tests/client/ClientFixture.h"
#include "tests/support/LoopbackAccountServer.h"

namespace clienttest {

class AccountTest : public ClientTest {
protected:
    AccountTest() {
        GameClient::PalloPassLogin::Reset();
        EXPECT_TRUE(server.Start());
        UseAddresses(true);
    }
    ~AccountTest() override {
        server.Stop();
        GameClient::ServiceAddresses::LoadText("{}");
        GameClient::PalloPassLogin::Reset();
    }

    /// Writes "services.json" into the data directory (read by the host when it is made) and reads it now.
    void UseAddresses(bool on) {
        std::ofstream(h.dataDir() / GameClient::ServiceAddresses::kFile)
            << (on ? "{\"account\": \"" + server.Url() + "\", \"userCentre\": \"" + server.Url() + "/uc\"}"
                   : std::string("{}"));
        GameClient::ServiceAddresses::Load();
    }
    /// Creates the host with these account switches and starts it; false when the start did not end.
    bool Start(bool usePallo, bool log = false, bool tv = false) {
        MakeToast();
        GameClient::Client* c = GameClient::Client::Create();
        c->Config().UsePallo = usePallo;
        c->Config().PalloAppID = "app-42";
        c->Config().Log = log;
        c->Config().TVMode = tv;
        c->Init([this] { continuationRan = true; });
        return h.RunUntil([] { return GameClient::Client::IsInited(); }, 1);
    }
    void MakeToast() {
        if (CommonTip::Ins()) return;
        engine::GameObject* go = engine::GameObject::Create("Tip");
        go->SetActive(false);
        CommonTip* tip = go->AddComponent<CommonTip>();
        tip->Content = engine::GameObject::Create("Content", go->transform())->AddComponent<engine::Text>();
        go->SetActive(true);
        go->SetActive(false);
    }
    /// The toast showing now ("" when none), and it is hidden for the next one.
    static std::string TakeToast() {
        CommonTip* tip = CommonTip::Ins();
        if (!tip || !tip->gameObject()->activeSelf() || !tip->Content) return "";
        std::string text = tip->Content->text;
        tip->gameObject()->SetActive(false);
        return text;
    }
    /// Frames until the web queue is empty (replies land in the frame after they are sent).
    bool Settle(double seconds = 2) {
        return h.RunUntil([] { return Tessel::Http::HttpManager::ins()->requests().empty(); }, seconds);
    }
    /// Every byte of every file under the data directory.
    std::string DataBytes() const {
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(h.dataDir())) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            all.append(std::istreambuf_iterator<char>(in), {});
        }
        return all;
    }
    /// Every log line so far, joined.
    std::string LogText() {
        std::string all;
        for (const auto& line : h.log().Entries()) all += line.text + "\n";
        return all;
    }
    /// The field names of a form body, in the order sent.
    static std::vector<std::string> FieldOrder(const std::string& body) {
        std::vector<std::string> names;
        size_t start = 0;
        while (start < body.size()) {
            size_t end = body.find('&', start);
            if (end == std::string::npos) end = body.size();
            names.push_back(body.substr(start, body.find('=', start) - start));
            start = end + 1;
        }
        return names;
    }

    testsupport::LoopbackAccountServer server;
};

}  // namespace clienttest

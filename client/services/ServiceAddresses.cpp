/*
 * Keeps one address per service in a single shared state and answers from it. Load and LoadText
 * both end in Apply, which rebuilds that state from the build settings and lets the file's text
 * fill the gaps. Until one of them has run, every service counts as unavailable. Apply also writes
 * the game centre's result back to ZentraCenter::BASE_URL, so code reading that directly sees the
 * same address as Get.
 */
#include "client/services/ServiceAddresses.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "client/game-centre/ZentraCenter.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/json/JToken.h"

// Build settings: the addresses a build may carry (none by default). The game centre's is
// ZentraCenter::BASE_URL itself.
#ifndef TESSEL_ACCOUNT_URL
#define TESSEL_ACCOUNT_URL ""
#endif
#ifndef TESSEL_USER_CENTRE_URL
#define TESSEL_USER_CENTRE_URL ""
#endif

namespace GameClient {

namespace {

constexpr const char* kTag = "[Services] ";
constexpr std::uintmax_t kMaxBytes = 64 * 1024;
// Must equal the number of Service enumerators, whose values index both arrays of State.
constexpr size_t kCount = 3;

struct State {
    std::array<std::string, kCount> address;
    std::array<bool, kCount> told{};
};

State& Current() {
    static State state;
    return state;
}

size_t Index(ServiceAddresses::Service s) {
    return static_cast<size_t>(s);
}

bool IsWebAddress(const std::string& url) {
    for (const char* scheme : {"http://", "https://"}) {
        const std::string prefix(scheme);
        if (url.size() > prefix.size() && url.compare(0, prefix.size(), prefix) == 0) {
            // Something must name a host, and nothing may hide in blanks or control characters.
            for (unsigned char ch : url)
                if (ch <= ' ' || ch == 0x7f) return false;
            return url[prefix.size()] != '/';
        }
    }
    return false;
}

std::string Trimmed(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

std::string ReadFile(const std::filesystem::path& path, bool* present) {
    std::error_code ec;
    *present = std::filesystem::is_regular_file(path, ec);
    if (!*present) return {};
    // Exactly 65536 bytes still pass. A size that cannot be read is refused too; `present` stays
    // true in both cases, so Apply gets an empty text rather than null.
    if (std::filesystem::file_size(path, ec) > kMaxBytes || ec) {
        engine::Debug::LogWarning(std::string(kTag) + ServiceAddresses::kFile + " is too large; ignored");
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

const char* ServiceAddresses::Name(Service service) {
    switch (service) {
        case Service::GameCentre:
            return "gameCentre";
        case Service::Account:
            return "account";
        case Service::UserCentre:
            return "userCentre";
    }
    return "";
}

void ServiceAddresses::Load() {
    bool present = false;
    const std::string text =
        ReadFile(std::filesystem::path(engine::Application::persistentDataPath()) / kFile, &present);
    Apply(present ? &text : nullptr);
}

void ServiceAddresses::LoadText(const std::string& text) {
    Apply(&text);
}

void ServiceAddresses::Apply(const std::string* file) {
    State& s = Current();
    // A fresh state also clears `told`, so a service still without an address is logged once more
    // after a reload.
    s = State();
    // The order must follow the Service enumeration, because Index is a plain cast.
    s.address = {Trimmed(ZentraCenter::BASE_URL), Trimmed(TESSEL_ACCOUNT_URL),
                 Trimmed(TESSEL_USER_CENTRE_URL)};
    if (file) {
        const std::string& text = *file;
        using Tessel::Data::Json::JObject;
        JObject json = JObject::OptParse(text, JObject(nullptr));
        if (json == nullptr)
            engine::Debug::LogWarning(std::string(kTag) + kFile + " is not a JSON object; ignored");
        for (Service service : {Service::GameCentre, Service::Account, Service::UserCentre}) {
            if (json == nullptr) break;
            auto node = json[Name(service)];
            // An absent member is no error: the build's address stays, without a warning.
            if (!node.IsValid()) continue;
            // A member that yields no string turns into an empty one, which IsWebAddress refuses,
            // so it is warned about like a bad address.
            std::string url = node.GetString().value_or("");
            if (!IsWebAddress(url)) {
                engine::Debug::LogWarning(std::string(kTag) + kFile + ": \"" + Name(service) +
                                          "\" is not an http or https address; ignored");
                continue;
            }
            // The build's own address wins; the file fills only what the build left empty.
            if (s.address[Index(service)].empty()) s.address[Index(service)] = Trimmed(url);
        }
    }
    ZentraCenter::BASE_URL = s.address[Index(Service::GameCentre)];
}

// The reference points into the shared state: it stays valid for the run, but its text changes
// with the next load.
const std::string& ServiceAddresses::Get(Service service) {
    return Current().address[Index(service)];
}

bool ServiceAddresses::IsAvailable(Service service) {
    State& s = Current();
    if (!s.address[Index(service)].empty()) return true;
    if (!s.told[Index(service)]) {
        s.told[Index(service)] = true;
        engine::Debug::Log(std::string(kTag) + Name(service) +
                           " is unavailable: no address; playing offline");
    }
    return false;
}

}  // namespace GameClient

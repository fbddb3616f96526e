#pragma once
// A loopback account and house-ad service for tests, over LoopbackHttpServer. It keeps accounts (name,
// password, bound card, token), answers the four form posts under "/ucenter/user/" ({"code": 0, "msg",
// "data"}), serves one house ad at "/api/Adv/get_adv" with its picture (our own PNG) and remembers reward
// claims per device at "/api/Adv/get_adv_reward" ({"code": 1, "data", "msg"}). Any path can be given a
// fault instead: a refusal with or without "msg", a body that is not JSON, HTTP 500, or a hold that keeps
// the reply until the test releases it (nothing in a test sleeps for it).

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/LoopbackHttpServer.h"

namespace testsupport {

enum class AccountFault {
    Serve,        // the service's own answer
    Refuse,       // {"code": <refuseCode>, "msg": <text>}
    RefuseNoMsg,  // {"code": <refuseCode>}
    NotJson,      // a body that is not JSON
    Http500,      // status 500
    Hold,         // the service's own answer once Release() is called
};

/// The house ad the service hands out.
struct HouseAd {
    int id = 7;
    int type = 1;  // 1 install, 2 view
    std::string url = "https://example.org/app?from=tv";
    bool withPicture = true;  // "img" points at the served PNG (else at a missing file)
};

class LoopbackAccountServer {
public:
    static constexpr const char* kLogin = "/ucenter/user/login_with_username";
    static constexpr const char* kVisitor = "/ucenter/user/login_with_visitor";
    static constexpr const char* kRegister = "/ucenter/user/register_with_username";
    static constexpr const char* kBindCard = "/ucenter/user/bind_card";
    static constexpr const char* kGetAd = "/api/Adv/get_adv";
    static constexpr const char* kGetReward = "/api/Adv/get_adv_reward";
    static constexpr const char* kPicture = "/img/ad7.png";

    LoopbackAccountServer();
    ~LoopbackAccountServer();
    LoopbackAccountServer(const LoopbackAccountServer&) = delete;
    LoopbackAccountServer& operator=(const LoopbackAccountServer&) = delete;

    bool Start();
    /// Stops serving; held replies give up first.
    void Stop();
    /// "http://127.0.0.1:<port>".
    std::string Url() const;

    // ---- accounts ----
    void AddAccount(const std::string& name, const std::string& password, bool cardBound);
    bool CardBound(const std::string& name) const;
    /// What login and registration replies put in "password": nullopt leaves the member out; unset (the
    /// default) gives the account's own.
    void SetReplyPassword(std::optional<std::string> password);
    /// The token of the account's last login ("" before one).
    std::string TokenOf(const std::string& name) const;

    // ---- house ads ----
    void SetAd(const HouseAd& ad);
    /// What a granted claim answers in "reward".
    void SetClaimReward(bool reward);
    /// Fetches of the picture so far.
    int PictureFetches() const;
    /// Our own picture, a small PNG.
    static std::string Png();

    // ---- faults ----
    void SetFault(const std::string& path, AccountFault fault, const std::string& msg = "refused",
                  int refuseCode = 1);
    void Release();
    int HeldCount() const;

    std::vector<RecordedRequest> Requests(const std::string& path) const;
    size_t RequestCount() const { return http_.RequestCount(); }
    LoopbackHttpServer& http() { return http_; }

private:
    struct Account {
        std::string password;
        bool card = false;
        std::string token;
    };
    struct Fault {
        AccountFault kind = AccountFault::Serve;
        std::string msg;
        int code = 1;
    };
    ScriptedReply Answer(const std::string& path, const RecordedRequest& request);
    ScriptedReply Serve(const std::string& path, const std::map<std::string, std::string>& form);
    std::string LoginReply(const std::string& name);
    ScriptedReply Json(const std::string& body) const;

    LoopbackHttpServer http_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    int held_ = 0;
    int releases_ = 0;
    bool stopping_ = false;
    std::map<std::string, Account> accounts_;
    std::optional<std::optional<std::string>> replyPassword_;
    std::map<std::string, Fault> faults_;
    HouseAd ad_;
    bool claimReward_ = true;
    std::set<std::string> claimed_;  // "udid/adv_id"
    int pictureFetches_ = 0;
    int logins_ = 0;
};

}  // namespace testsupport

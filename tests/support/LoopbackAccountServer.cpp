/*
 * Plays the account and advert service over local HTTP, with accounts, advert and failures chosen
 * by the test. Start ties each known path to Answer, which applies the path's fault if there is
 * one and otherwise passes the form to Serve. Serve reads and changes the same state that the
 * public setters and getters use, so both sides take mutex_. A held request waits on released_
 * until Release or Stop lets it go.
 */
#include "tests/support/LoopbackAccountServer.h"

#include <zlib.h>

#include <cstdint>

#include "framework/json/JToken.h"

namespace testsupport {

namespace {
using Tessel::Data::Json::JObject;

// Highest byte first, as PNG wants its numbers: 8 becomes 00 00 00 08.
void Be32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

// The length counts the data alone, while the checksum covers type and data. An empty IEND thus
// has length 0 but still a checksum over its four letters.
void Chunk(std::string& png, const char* type, const std::string& data) {
    Be32(png, static_cast<uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    png += body;
    Be32(png, static_cast<uint32_t>(
                  crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}
}  // namespace

LoopbackAccountServer::LoopbackAccountServer() = default;

LoopbackAccountServer::~LoopbackAccountServer() {
    Stop();
}

bool LoopbackAccountServer::Start() {
    // The path is copied into each callback because the loop variable is gone when a request
    // comes. The callbacks also keep this object's address, so it must stay in place while http_
    // runs.
    for (const char* path : {kLogin, kVisitor, kRegister, kBindCard, kGetAd, kGetReward, kPicture})
        http_.Reply(path,
                    [this, path = std::string(path)](const RecordedRequest& r) { return Answer(path, r); });
    return http_.Start();
}

void LoopbackAccountServer::Stop() {
    {
        // Set under the lock, so a request about to wait cannot miss it. The lock is given up
        // before http_ stops, since woken requests need it to finish.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    released_.notify_all();
    http_.Stop();
}

std::string LoopbackAccountServer::Url() const {
    return http_.Url("");
}

void LoopbackAccountServer::AddAccount(const std::string& name, const std::string& password, bool cardBound) {
    std::lock_guard lock(mutex_);
    // Replaces an account of the same name, and its token with it.
    accounts_[name] = Account{password, cardBound, ""};
}

bool LoopbackAccountServer::CardBound(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = accounts_.find(name);
    return it != accounts_.end() && it->second.card;
}

void LoopbackAccountServer::SetReplyPassword(std::optional<std::string> password) {
    std::lock_guard lock(mutex_);
    // Leaves three cases for LoginReply: never called sends the account's own password, called
    // with no value leaves the field out, and called with a text sends that text.
    replyPassword_ = std::move(password);
}

std::string LoopbackAccountServer::TokenOf(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = accounts_.find(name);
    // Empty for an unknown name as well as for an account that has not logged in.
    return it == accounts_.end() ? std::string() : it->second.token;
}

void LoopbackAccountServer::SetAd(const HouseAd& ad) {
    std::lock_guard lock(mutex_);
    ad_ = ad;
}

void LoopbackAccountServer::SetClaimReward(bool reward) {
    std::lock_guard lock(mutex_);
    claimReward_ = reward;
}

int LoopbackAccountServer::PictureFetches() const {
    std::lock_guard lock(mutex_);
    return pictureFetches_;
}

std::string LoopbackAccountServer::Png() {
    // 8 x 8, RGBA, a warm orange with a darker diagonal.
    constexpr int kSide = 8;
    std::string raw;
    for (int y = 0; y < kSide; ++y) {
        // Each row starts with its filter byte, so the raw data is 8 x (1 + 8 x 4) = 264 bytes.
        raw += '\0';  // no filter
        for (int x = 0; x < kSide; ++x) {
            const bool diagonal = x == y;
            raw += static_cast<char>(diagonal ? 0x80 : 0xF5);
            raw += static_cast<char>(diagonal ? 0x40 : 0xA6);
            raw += static_cast<char>(diagonal ? 0x10 : 0x23);
            raw += static_cast<char>(0xFF);
        }
    }
    // Room for the worst case. compress then puts the real length into size, and the resize drops
    // the unused rest, which would otherwise end up in the chunk.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
             static_cast<uLong>(raw.size()));
    packed.resize(size);
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    Be32(header, kSide);
    Be32(header, kSide);
    // The length is given because the text holds zero bytes, at the first of which a plain
    // conversion would stop.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", "");
    return png;
}

void LoopbackAccountServer::SetFault(const std::string& path, AccountFault fault, const std::string& msg,
                                     int refuseCode) {
    std::lock_guard lock(mutex_);
    faults_[path] = Fault{fault, msg, refuseCode};
}

void LoopbackAccountServer::Release() {
    {
        std::lock_guard lock(mutex_);
        // A counter, not a flag, so one call frees those waiting now and later requests are held
        // again. A request that saw 0 goes on at 1, while the next one sees 1 and waits for 2.
        ++releases_;
    }
    released_.notify_all();
}

// Lets a test make sure that a request has arrived before it calls Release, which does nothing for
// requests that come later.
int LoopbackAccountServer::HeldCount() const {
    std::lock_guard lock(mutex_);
    return held_;
}

std::vector<RecordedRequest> LoopbackAccountServer::Requests(const std::string& path) const {
    std::vector<RecordedRequest> out;
    for (RecordedRequest& r : http_.Requests())
        if (r.path == path) out.push_back(std::move(r));
    return out;
}

ScriptedReply LoopbackAccountServer::Json(const std::string& body) const {
    ScriptedReply reply;
    reply.body = body;
    reply.contentType = "application/json";
    return reply;
}

ScriptedReply LoopbackAccountServer::Answer(const std::string& path, const RecordedRequest& request) {
    Fault fault;
    {
        std::unique_lock lock(mutex_);
        // Copied under the lock, so a SetFault during the wait does not change how this request
        // ends. Once released, a held request is served normally.
        if (auto it = faults_.find(path); it != faults_.end()) fault = it->second;
        if (fault.kind == AccountFault::Hold) {
            ++held_;
            const int seen = releases_;
            // Waiting gives up mutex_, so the test and other requests can go on meanwhile.
            released_.wait(lock, [&] { return stopping_ || releases_ != seen; });
            --held_;
        }
    }
    switch (fault.kind) {
        case AccountFault::Refuse:
            return Json(JObject{{"code", fault.code}, {"msg", fault.msg}}.ToString());
        case AccountFault::RefuseNoMsg:
            return Json(JObject{{"code", fault.code}}.ToString());
        case AccountFault::NotJson:
            return Json("<html>not json</html>");
        case AccountFault::Http500: {
            ScriptedReply reply = Json("{\"code\": 500}");
            reply.status = 500;
            return reply;
        }
        default:
            break;
    }
    // Serve and LoginReply run with this lock held and must not call the public methods that take
    // it again.
    std::lock_guard lock(mutex_);
    return Serve(path, request.Form());
}

std::string LoopbackAccountServer::LoginReply(const std::string& name) {
    Account& account = accounts_[name];
    // Each login gives a new token and so ends the old one: the first, for "ann", is tok-1-ann.
    // Callers make sure that the account exists, as the lookup above would create a blank one.
    account.token = "tok-" + std::to_string(++logins_) + "-" + name;
    JObject data{
        {"username", name}, {"open_id", "oid-" + name}, {"token", account.token}, {"id_card", account.card}};
    if (!replyPassword_)
        data.Add("password", account.password);
    else if (*replyPassword_)
        data.Add("password", **replyPassword_);
    return JObject{{"code", 0}, {"msg", "ok"}, {"data", data}}.ToString();
}

ScriptedReply LoopbackAccountServer::Serve(const std::string& path,
                                           const std::map<std::string, std::string>& form) {
    auto field = [&](const char* name) {
        auto it = form.find(name);
        return it == form.end() ? std::string() : it->second;
    };
    auto refuse = [&](int code, const char* msg) {
        return Json(JObject{{"code", code}, {"msg", msg}}.ToString());
    };
    if (path == kLogin) {
        auto it = accounts_.find(field("username"));
        if (it == accounts_.end() || it->second.password != field("pwd"))
            return refuse(1001, "wrong name or password");
        return Json(LoginReply(it->first));
    }
    if (path == kRegister) {
        const std::string name = field("username");
        if (accounts_.count(name)) return refuse(1002, "name taken");
        accounts_[name] = Account{field("pwd"), false, ""};
        return Json(LoginReply(name));
    }
    if (path == kVisitor) {
        // The name depends on the device alone, so the same device gets its account back: "d1"
        // gives visitor_d1 with the password v-d1.
        const std::string name = "visitor_" + field("device");
        if (!accounts_.count(name)) accounts_[name] = Account{"v-" + field("device"), false, ""};
        return Json(LoginReply(name));
    }
    if (path == kBindCard) {
        for (auto& [name, account] : accounts_)
            if (!account.token.empty() && account.token == field("token")) {
                account.card = true;
                return Json(JObject{{"code", 0}, {"msg", "ok"}}.ToString());
            }
        return refuse(1003, "not logged in");
    }
    if (path == kGetAd) {
        const std::string base = http_.Url("");
        JObject data{{"id", ad_.id},
                     {"type", ad_.type},
                     {"url", ad_.url},
                     {"img", base + (ad_.withPicture ? kPicture : "/img/missing.png")},
                     {"rewarded", claimed_.count(field("udid") + "/" + std::to_string(ad_.id)) > 0}};
        // The advert answers report success as code 1, the account answers as code 0.
        return Json(JObject{{"code", 1}, {"data", data}, {"msg", ""}}.ToString());
    }
    if (path == kGetReward) {
        const std::string key = field("udid") + "/" + field("adv_id");
        // The claim is recorded even when claimReward_ is off, so a second one for the same device
        // and advert pays nothing and the advert then reads as rewarded.
        const bool first = claimed_.insert(key).second;
        return Json(JObject{{"code", 1}, {"data", JObject{{"reward", first && claimReward_}}}, {"msg", ""}}
                        .ToString());
    }
    if (path == kPicture) {
        // Counts only pictures really served, as requests answered by a fault return before Serve.
        ++pictureFetches_;
        ScriptedReply reply;
        reply.body = Png();
        reply.contentType = "image/png";
        return reply;
    }
    ScriptedReply missing;
    missing.status = 404;
    return missing;
}

}  // namespace testsupport

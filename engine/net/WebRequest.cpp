/*
 * Carries one web request from set-up to its single end on the main thread. Send checks the
 * address and headers, takes a hold on the world's gate and passes the request to the web worker;
 * a refused request fails through the gate's queue instead. Outcomes, refusals and virtual-clock
 * limits all end in Finish, which lets just the first one count, and Abort sets the end state
 * itself to shut out later ones. VirtualLimits checks remote requests against their time-outs each
 * frame.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/MainThreadGate.h"
#include "engine/net/WebWorker.h"

namespace engine {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

/// "http", "https" or "file" (lower case), or empty for anything else.
std::string SchemeOf(const std::string& url) {
    size_t colon = url.find("://");
    if (colon == std::string::npos) return {};
    std::string scheme = Lower(url.substr(0, colon));
    if (scheme == "http" || scheme == "https" || scheme == "file") return scheme;
    return {};
}

// Working on unsigned bytes keeps c >> 4 within 0 to 15, so it can index the digits. A space
// (0x20) becomes %20, and a two-byte UTF-8 character becomes two %XX groups.
std::string Encode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool IsHeaderText(const std::string& s) {
    return std::none_of(s.begin(), s.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

// Bytes of 0x80 and up fail whether char is signed (negative) or unsigned (above 0x7f), which
// leaves printable ASCII without the space and the colon.
bool IsHeaderName(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return c > 0x20 && c < 0x7f && c != ':';
    });
}

}  // namespace

// The limits of the requests of a virtual-clock World, checked each frame once the answers of the frame are in.
struct VirtualLimits {
    explicit VirtualLimits(World& world) : world_(world) {
        world.AddHook(FramePhase::Input, [this] { Check(); });
    }
    void Watch(WebRequest::Ptr request) { watched_.push_back(std::move(request)); }
    void Check() {
        if (watched_.empty()) return;
        double now = world_.clocks().realTime();
        // A callback may send new requests: they join the list for the next frame.
        std::vector<WebRequest::Ptr> snapshot;
        // The swap leaves watched_ empty, so a Send inside a callback does not grow the vector
        // being walked. The snapshot's pointers also keep each request alive through its own
        // callback.
        snapshot.swap(watched_);
        for (auto& r : snapshot)
            if (r->CheckVirtualLimits(now)) watched_.push_back(r);
    }

private:
    World& world_;
    std::vector<WebRequest::Ptr> watched_;
};

WebRequest::WebRequest(std::string url, std::string method) : url_(std::move(url)), method_(std::move(method)) {}

WebRequest::Ptr WebRequest::Get(const std::string& url) { return std::make_shared<WebRequest>(url, "GET"); }

WebRequest::Ptr WebRequest::Post(const std::string& url, const WebForm& form) {
    auto r = std::make_shared<WebRequest>(url, "POST");
    for (auto& [name, value] : form) {
        // The body is empty only before the first field, since each field adds at least "=".
        // Fields a = "1 2" and b = "x" give a=1%202&b=x.
        if (!r->body_.empty()) r->body_ += '&';
        r->body_ += EscapeURL(name) + "=" + EscapeURL(value);
    }
    r->hasBody_ = true;
    r->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
    return r;
}

WebRequest::Ptr WebRequest::Post(const std::string& url, std::string body, const std::string& contentType,
                                 const WebHeaders& headers) {
    auto r = std::make_shared<WebRequest>(url, "POST");
    r->body_ = std::move(body);
    r->hasBody_ = true;
    // Set before the caller's headers, so a Content-Type among those replaces this one.
    if (!contentType.empty()) r->SetRequestHeader("Content-Type", contentType);
    for (auto& [name, value] : headers) r->SetRequestHeader(name, value);
    return r;
}

WebRequest::Ptr WebRequest::Download(const std::string& url, const std::string& filePath) {
    auto r = std::make_shared<WebRequest>(url, "GET");
    r->filePath_ = filePath;
    return r;
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    // Outside text in a header must not be able to start a header of its own.
    if (!IsHeaderName(name) || !IsHeaderText(value)) {
        // The flag stays set: a later valid header does not clear it, and Send then fails the
        // request rather than sending it without the header.
        badHeader_ = true;
        return;
    }
    // Names match in any case, so setting "content-type" after "Content-Type" changes the value in
    // place and keeps the first spelling.
    auto same = [&](auto& h) { return Lower(h.first) == Lower(name); };
    auto it = std::find_if(requestHeaders_.begin(), requestHeaders_.end(), same);
    if (it != requestHeaders_.end())
        it->second = value;
    else
        requestHeaders_.emplace_back(name, value);
}

void WebRequest::Send(Callback onDone) {
    if (sent_) {
        Debug::LogWarning("WebRequest: " + method_ + " request sent twice; the second send is ignored");
        return;
    }
    sent_ = true;
    std::string scheme = SchemeOf(url_);
    if (scheme.empty()) return FailSoon("Unsupported address: only http, https and file addresses are taken", std::move(onDone));
    if (badHeader_) return FailSoon("Invalid request header", std::move(onDone));
    World& world = World::Current();
    onDone_ = std::move(onDone);
    gate_ = MainThreadGate::Of(world);
    // The hold must exist before the worker starts, or an answer could come with nothing to settle
    // and the hold would then keep a frame waiting.
    hold_ = gate_->BeginHold();
    if (scheme != "file" && world.clocks().IsVirtual()) {
        virtualLimits_ = true;
        sentAt_ = lastMoveAt_ = world.clocks().realTime();
        world.System<VirtualLimits>().Watch(shared_from_this());
    }
    WebWorker::Instance().Start(shared_from_this(), scheme == "file");
}

void WebRequest::SendAndWait() {
    if (sent_) {
        Debug::LogWarning("WebRequest: " + method_ + " request sent twice; the second send is ignored");
        return;
    }
    sent_ = true;
    Outcome outcome;
    std::string scheme = SchemeOf(url_);
    if (scheme == "file") {
        WebWorker::ReadFileUrl(url_, filePath_, outcome);
    } else if (scheme.empty()) {
        outcome.error = "Unsupported address: only http, https and file addresses are taken";
    } else {
        outcome.error = "A blocking wait serves file:// addresses only; use Send for " + scheme;
        Debug::LogWarning("WebRequest: " + outcome.error);
    }
    Finish(std::move(outcome));
}

// The callback travels in the queued work instead of onDone_, so it never runs inside Send. An
// Abort before then makes Finish return false, which drops it uncalled.
void WebRequest::FailSoon(const std::string& error, Callback onDone) {
    Outcome outcome;
    outcome.error = error;
    auto self = shared_from_this();
    MainThreadGate::Of(World::Current())->Post([self, outcome, onDone = std::move(onDone)]() mutable {
        if (self->Finish(std::move(outcome)) && onDone)
            World::Guard("web request callback", self->url_, [&] { onDone(*self); });
    });
}

// Also works before Send: marking the request as sent makes a later Send do nothing but warn.
// gate_ is null unless Send got past its checks.
void WebRequest::Abort() {
    if (done_) return;
    progress_->aborted = true;
    if (sent_) WebWorker::Instance().Wake();
    sent_ = true;
    done_ = true;
    error_ = kAbortedError;
    onDone_ = nullptr;
    if (gate_) gate_->EndHold(hold_);
}

void WebRequest::Deliver(Outcome outcome) {
    if (!Finish(std::move(outcome))) return;
    // Taken out of the member first, so a callback that captured this request's own pointer does
    // not keep it alive in a cycle after the call.
    Callback onDone = std::move(onDone_);
    onDone_ = nullptr;
    if (onDone) World::Guard("web request callback", url_, [&] { onDone(*this); });
}

// done_ is still false here, so Finish accepts the error and the callback runs, unlike after
// Abort. An outcome that arrives later is refused.
void WebRequest::FailNow(const std::string& error) {
    progress_->aborted = true;
    WebWorker::Instance().Wake();
    if (gate_) gate_->EndHold(hold_);
    Outcome outcome;
    outcome.error = error;
    Deliver(std::move(outcome));
}

bool WebRequest::CheckVirtualLimits(double now) {
    if (done_) return false;
    uint64_t moved = progress_->downNow + progress_->upNow;
    if (moved != lastBytes_) {
        lastBytes_ = moved;
        lastMoveAt_ = now;
    }
    // Rounded up to whole seconds, at least 1: 0.2 gives 1 and 2.5 gives 3. With 30, a request
    // whose last movement was noticed at 12 fails on the first check at 42 or later. The overall
    // limit is tested first, so it names the error when both have run out.
    double stall = std::max(1.0, std::ceil(stallTimeout_));
    if (timeout_ > 0 && now - sentAt_ >= timeout_)
        FailNow(std::string(kTimedOutError) + " after " + std::to_string(static_cast<int>(std::ceil(timeout_))) + " s");
    else if (now - lastMoveAt_ >= stall)
        FailNow(std::string(kStalledError) + " for " + std::to_string(static_cast<int>(stall)) + " s");
    return !done_;
}

WaitUntil WebRequest::Wait() {
    // The condition owns a shared pointer, so the request lives as long as a task waits on it. A
    // request neither sent nor aborted never meets the condition.
    auto self = shared_from_this();
    return WaitUntil([self] { return self->isDone(); });
}

bool WebRequest::Finish(Outcome outcome) {
    if (done_) return false;
    error_ = std::move(outcome.error);
    responseCode_ = outcome.responseCode;
    download_.data_ = std::move(outcome.body);
    responseHeaders_ = std::move(outcome.headers);
    done_ = true;
    return true;
}

float WebRequest::downloadProgress() const {
    if (done_) return 1;
    uint64_t total = progress_->downTotal, now = progress_->downNow;
    return total > 0 ? std::min(1.0f, static_cast<float>(now) / static_cast<float>(total)) : 0.0f;
}

float WebRequest::uploadProgress() const {
    if (done_) return 1;
    uint64_t total = progress_->upTotal, now = progress_->upNow;
    return total > 0 ? std::min(1.0f, static_cast<float>(now) / static_cast<float>(total)) : 0.0f;
}

uint64_t WebRequest::downloadedBytes() const {
    // A finished in-memory request reports the body it kept, which is 0 bytes after an abort.
    if (done_ && filePath_.empty()) return download_.data_.size();
    return progress_->downNow;
}

std::string WebRequest::GetResponseHeader(const std::string& name) const {
    std::string want = Lower(name);
    for (auto& [n, v] : responseHeaders_)
        if (Lower(n) == want) return v;
    return {};
}

std::string WebRequest::EscapeURL(const std::string& text) { return Encode(text); }

}  // namespace engine

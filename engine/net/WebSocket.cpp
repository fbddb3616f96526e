#include "engine/net/WebSocket.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/MainThreadGate.h"
#include "engine/net/WebSocketTransport.h"

namespace engine {

namespace {
constexpr int kAbnormalClose = 1006;

std::string SchemeOf(const std::string& url) {
    size_t colon = url.find("://");
    if (colon == std::string::npos) return {};
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}
}  // namespace

std::shared_ptr<WebSocket> WebSocket::Create(const std::string& url) { return std::make_shared<WebSocket>(url); }

WebSocket::WebSocket(std::string url) : url_(std::move(url)) {}

WebSocket::~WebSocket() { transport_.reset(); }

void WebSocket::Connect() {
    if (state_ == State::Connecting || state_ == State::Open || state_ == State::Closing) return;
    // Events of an earlier connection that are still queued no longer count.
    uint64_t generation = ++generation_;
    transport_.reset();
    gate_ = MainThreadGate::Of(World::Current());
    state_ = State::Connecting;
    std::weak_ptr<WebSocket> weak = weak_from_this();
    std::shared_ptr<MainThreadGate> gate = gate_;
    auto post = [weak, gate, generation](const char* what, std::function<void(WebSocket&)> fn) {
        gate->Post([weak, generation, what, fn = std::move(fn)] {
            if (auto self = weak.lock()) self->Raise(generation, what, fn);
        });
    };
    auto closed = [post](int code, std::string reason, std::string error) {
        post("closed", [code, reason = std::move(reason), error = std::move(error)](WebSocket& s) {
            s.state_ = State::Closed;
            if (!error.empty()) s.onError.Invoke(error);
            s.onClose.Invoke(code, reason);
        });
    };

    std::string scheme = SchemeOf(url_);
    if (scheme != "ws" && scheme != "wss") {
        closed(kAbnormalClose, "", "Unsupported address: only ws and wss addresses are taken");
        return;
    }
    WebSocketEvents events;
    events.opened = [post] {
        post("opened", [](WebSocket& s) {
            s.state_ = State::Open;
            s.onOpen.Invoke();
        });
    };
    events.message = [post](std::string text) {
        post("message", [text = std::move(text)](WebSocket& s) { s.onMessage.Invoke(text); });
    };
    events.closed = closed;
    transport_ = WebSocketTransport::Create(scheme == "wss");
    std::string error;
    if (!transport_->Open(url_, std::move(events), error)) {
        transport_.reset();
        closed(kAbnormalClose, "", "Invalid address: " + error);
    }
}

bool WebSocket::Send(const std::string& text) {
    if (state_ != State::Open || !transport_) return false;
    transport_->Send(text);
    return true;
}

void WebSocket::Close(int code, const std::string& reason) {
    if (state_ != State::Open && state_ != State::Connecting) return;
    state_ = State::Closing;
    if (transport_) transport_->Close(code, reason);
}

void WebSocket::Raise(uint64_t generation, const char* what, const std::function<void(WebSocket&)>& fn) {
    if (generation != generation_) return;
    World::Guard("WebSocket event", std::string(what) + " of " + url_, [&] { fn(*this); });
}

}  // namespace engine

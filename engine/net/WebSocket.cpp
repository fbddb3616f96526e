/*
 * Turns what happens on a connection's own thread into events raised on the main thread. Connect
 * builds callbacks that queue work through the gate, each taking the holds it settles from the
 * shared Holds record; Raise later runs the work unless a newer Connect has changed generation_.
 * Send and Close pass their work to the transport and enter holds for the answers they expect.
 * state_ changes on the main thread, so it can lag behind the connection until the queued event is
 * raised.
 */
#include "engine/net/WebSocket.h"

#include <cctype>
#include <mutex>
#include <utility>
#include <vector>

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

// The holds of one connection, shared with its socket thread, which settles them as it queues the events.
struct WebSocket::Holds {
    using HoldId = MainThreadGate::HoldId;
    std::mutex mutex;
    std::vector<HoldId> steps;  // connect and close: settled by opened (connect only) or closed
    HoldId connect = MainThreadGate::kNoHold;
    std::vector<std::pair<HoldId, ReplyTest>> replies;

    // On a real-clock world BeginHold gives kNoHold, so the list stays empty there.
    void Add(HoldId id) {
        if (id == MainThreadGate::kNoHold) return;
        std::lock_guard lock(mutex);
        steps.push_back(id);
    }
    // The connect hold leaves steps as well, so it is not handed out again when the connection
    // closes; a close hold entered meanwhile stays.
    std::vector<HoldId> Opened() {
        std::lock_guard lock(mutex);
        std::erase(steps, connect);
        return {std::exchange(connect, MainThreadGate::kNoHold)};
    }
    // One message settles at most one wait, the oldest whose test passes: with two sends both
    // waiting for "ok", the first "ok" frees the first and the next frees the other. The test runs
    // with the mutex held, so it must not send on this socket.
    std::vector<HoldId> Received(const std::string& text) {
        std::lock_guard lock(mutex);
        for (auto it = replies.begin(); it != replies.end(); ++it) {
            bool passes = false;
            // A test that throws counts as not passing, and the search goes on to the next one.
            try {
                passes = it->second(text);
            } catch (...) {
            }
            if (passes) {
                HoldId id = it->first;
                replies.erase(it);
                return {id};
            }
        }
        return {};
    }
    // Hands over each id once and leaves the record empty, so DropHolds finds nothing to end after
    // a closed event has taken them.
    std::vector<HoldId> All() {
        std::lock_guard lock(mutex);
        std::vector<HoldId> all = std::move(steps);
        steps.clear();
        for (auto& r : replies) all.push_back(r.first);
        replies.clear();
        connect = MainThreadGate::kNoHold;
        return all;
    }
};

std::shared_ptr<WebSocket> WebSocket::Create(const std::string& url) { return std::make_shared<WebSocket>(url); }

WebSocket::WebSocket(std::string url) : url_(std::move(url)) {}

WebSocket::~WebSocket() {
    // Joins the socket thread first, so no callback is still adding events when the remaining
    // holds are dropped. Events already queued find the weak pointer expired.
    transport_.reset();
    DropHolds();
}

void WebSocket::DropHolds() {
    if (!holds_) return;
    for (auto id : holds_->All()) gate_->EndHold(id);
    holds_.reset();
}

void WebSocket::Connect() {
    if (state_ == State::Connecting || state_ == State::Open || state_ == State::Closing) return;
    // Events of an earlier connection that are still queued no longer count.
    uint64_t generation = ++generation_;
    transport_.reset();
    DropHolds();
    gate_ = MainThreadGate::Of(World::Current());
    holds_ = std::make_shared<Holds>();
    holds_->connect = gate_->BeginHold();
    holds_->Add(holds_->connect);
    state_ = State::Connecting;
    // The transport, owned by this socket, keeps the callbacks; a shared pointer in them would
    // make a cycle and the socket would not be destroyed.
    std::weak_ptr<WebSocket> weak = weak_from_this();
    std::shared_ptr<MainThreadGate> gate = gate_;
    std::shared_ptr<Holds> holds = holds_;
    auto post = [weak, gate, generation](const char* what, std::function<void(WebSocket&)> fn,
                                         std::vector<MainThreadGate::HoldId> settles) {
        gate->Post(
            [weak, generation, what, fn = std::move(fn)] {
                if (auto self = weak.lock()) self->Raise(generation, what, fn);
            },
            settles);
    };
    auto closed = [post, holds](int code, std::string reason, std::string error) {
        post(
            "closed",
            [code, reason = std::move(reason), error = std::move(error)](WebSocket& s) {
                // Set before the handlers run, so an onClose handler can call Connect at once.
                s.state_ = State::Closed;
                if (!error.empty()) s.onError.Invoke(error);
                s.onClose.Invoke(code, reason);
            },
            holds->All());
    };

    std::string scheme = SchemeOf(url_);
    if (scheme != "ws" && scheme != "wss") {
        // Even this failure is queued, so Connect returns before a handler runs, and the state is
        // Connecting until then.
        closed(kAbnormalClose, "", "Unsupported address: only ws and wss addresses are taken");
        return;
    }
    WebSocketEvents events;
    events.opened = [post, holds] {
        post(
            "opened",
            [](WebSocket& s) {
                s.state_ = State::Open;
                s.onOpen.Invoke();
            },
            holds->Opened());
    };
    events.message = [post, holds](std::string text) {
        std::vector<MainThreadGate::HoldId> settles = holds->Received(text);
        post(
            "message", [text = std::move(text)](WebSocket& s) { s.onMessage.Invoke(text); }, std::move(settles));
    };
    events.closed = closed;
    transport_ = WebSocketTransport::Create(scheme == "wss");
    std::string error;
    // The socket library reads only a lower-case scheme; the address itself is taken in any case.
    std::string address = scheme + url_.substr(scheme.size());
    if (!transport_->Open(address, std::move(events), error)) {
        transport_.reset();
        // The moved events held a copy of closed, so this one is still usable.
        closed(kAbnormalClose, "", "Invalid address: " + error);
    }
}

bool WebSocket::Send(const std::string& text, ReplyTest awaitsReply) {
    if (state_ != State::Open || !transport_) return false;
    // The wait is entered before the message leaves, so its reply cannot pass unseen.
    if (awaitsReply && holds_) {
        MainThreadGate::HoldId id = gate_->BeginHold();
        if (id != MainThreadGate::kNoHold) {
            std::lock_guard lock(holds_->mutex);
            holds_->replies.emplace_back(id, std::move(awaitsReply));
        }
    }
    transport_->Send(text);
    return true;
}

void WebSocket::Close(int code, const std::string& reason) {
    // Idle, closing and closed sockets are left as they are, so a second Close enters no further
    // hold.
    if (state_ != State::Open && state_ != State::Connecting) return;
    state_ = State::Closing;
    if (holds_) holds_->Add(gate_->BeginHold());
    if (transport_) transport_->Close(code, reason);
}

// The queued work keeps what as a bare pointer, so it must be a string literal or live as long as
// the queue entry.
void WebSocket::Raise(uint64_t generation, const char* what, const std::function<void(WebSocket&)>& fn) {
    if (generation != generation_) return;
    World::Guard("WebSocket event", std::string(what) + " of " + url_, [&] { fn(*this); });
}

}  // namespace engine

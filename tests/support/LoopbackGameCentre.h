#pragma once
// A loopback game centre for tests, on a plain asio socket: it reads each request's body exactly as sent,
// inflates it as raw DEFLATE (a zlib-wrapped or undeclared body is refused with 400), checks the headers,
// records each action's "P" and answers per action. By default it serves the game centre's actions
// (uploads with a configurable reply, the heartbeat, the red point, pay orders with each pay result
// handed out once, redeem codes and the update check); a test may give an action a fault instead.
//
// A held reply waits until the test releases it: nothing in a test sleeps for it. Listens on a free port
// of 127.0.0.1; one thread accepts, one thread per connection answers.

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

/// One request as the game centre got it.
struct GameCentreRequest {
    std::string action;  // the address path after "/api/": "report/upload"
    std::string contentType, contentEncoding;
    size_t compressedBytes = 0;
    std::string body;  // the inflated body
    std::string p;     // the JSON text of its "P" member ("" when the body was not {"P": ...})
};

enum class GameCentreFault {
    Serve,    // the action's own answer
    Reply,    // {"P": <text>} with the scripted text as "P"
    Raw,      // the scripted text as the whole body
    Error,    // {"E": <text>}
    NotJson,  // a body that is not JSON
    Array,    // a JSON array
    Http500,  // status 500
    Hold,     // the action's answer once Release() is called
    Stall,    // headers and nothing more; Release() then closes the connection
    Close,    // the connection closes without a reply
};

class LoopbackGameCentre {
public:
    LoopbackGameCentre();
    ~LoopbackGameCentre();
    LoopbackGameCentre(const LoopbackGameCentre&) = delete;
    LoopbackGameCentre& operator=(const LoopbackGameCentre&) = delete;

    /// Binds a free port and serves; false when no port could be had.
    bool Start();
    /// Stops serving: held and stalled replies give up, every thread is joined.
    void Stop();
    /// "http://127.0.0.1:<port>" (the game centre's base address).
    std::string Url() const;

    /// How `action` ("report/upload") is answered from now on; `text` is the "P" JSON text (Reply) or the
    /// error (Error).
    void SetFault(const std::string& action, GameCentreFault fault, const std::string& text = "");
    /// Lets every held reply go and ends every stalled one.
    void Release();
    /// Held replies waiting now.
    int HeldCount() const;

    /// The upload reply's "P" (JSON text); {"hbTime": 0} by default.
    void SetUploadReply(const std::string& pJson);
    /// "Order.GetList"'s array of order records (JSON text).
    void SetOrders(const std::string& arrayJson);
    /// Pay results handed out once by the next "Order.GetPayResult" (JSON text of an array).
    void SetPayResults(const std::string& arrayJson);
    /// "Feedback.RedPoint"'s answer.
    void SetRedPoint(bool red);

    std::vector<GameCentreRequest> Requests() const;
    /// Requests of one action.
    std::vector<GameCentreRequest> Requests(const std::string& action) const;
    size_t RequestCount() const;
    /// Every event of every accepted upload, in arrival order (JSON texts).
    std::vector<std::string> UploadedEvents() const;

private:
    struct Connection;
    void AcceptLoop();
    void Serve(std::shared_ptr<Connection> connection);
    std::string Answer(const GameCentreRequest& request, int* status, bool* close, bool* stall);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    int held_ = 0;
    uint64_t releases_ = 0;
    std::map<std::string, std::pair<GameCentreFault, std::string>> faults_;
    std::string uploadReply_ = R"({"hbTime":0})";
    std::string orders_ = "[]";
    std::string payResults_ = "[]";
    bool redPoint_ = false;
    int nextOrder_ = 0;
    std::vector<GameCentreRequest> requests_;
    std::vector<std::string> uploaded_;
    std::thread acceptThread_;
    std::vector<std::thread> workers_;
    int port_ = 0;
};

}  // namespace testsupport

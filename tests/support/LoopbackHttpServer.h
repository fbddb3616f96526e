#pragma once
// A loopback HTTP server for tests: scripted replies per path, a record of every request, and faults (error
// status, garbage body, stall, closed connection). Listens on a free port of 127.0.0.1 on its own threads.

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace testsupport {

/// One request as the server got it. A body sent with "Content-Encoding" gzip or deflate is recorded
/// inflated (the header stays), so a wrongly compressed body fails with 400 instead.
struct RecordedRequest {
    std::string method;
    std::string path;   // without the query
    std::string query;  // after "?", as sent
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    /// A header by name (any case); empty when absent.
    std::string Header(const std::string& name) const;
    /// Fields of a URL-encoded form body, decoded.
    std::map<std::string, std::string> Form() const;
};

enum class HttpFault {
    None,
    GarbageBody,      // the status and headers as scripted, the body replaced by random bytes
    Stall,            // nothing is sent for `stallSeconds`, then the scripted reply
    CloseConnection,  // headers promise a body; the connection closes before it
};

struct ScriptedReply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::vector<std::pair<std::string, std::string>> headers;
    HttpFault fault = HttpFault::None;
    double stallSeconds = 0;
};

class LoopbackHttpServer {
public:
    using Responder = std::function<ScriptedReply(const RecordedRequest&)>;

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    /// Binds a free port and starts serving; false when no port could be had.
    bool Start();
    /// Stops serving; stalled replies give up at once.
    void Stop();
    int port() const { return port_; }
    /// "http://127.0.0.1:<port>" + path.
    std::string Url(const std::string& path) const;

    /// The reply for every request to `path` (any method). Unscripted paths get 404 "not scripted".
    void Reply(const std::string& path, ScriptedReply reply);
    void Reply(const std::string& path, Responder responder);

    std::vector<RecordedRequest> Requests() const;
    size_t RequestCount() const;
    void ClearRequests();

private:
    void Serve(const RecordedRequest& request, ScriptedReply reply, void* response);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Responder> replies_;
    std::vector<RecordedRequest> requests_;
};

}  // namespace testsupport

#pragma once
// Web requests: GET, form POST, raw-body POST with headers and downloads to a file, over http(s), and reads
// of file:// addresses. The transfer runs on the engine's web worker thread; its end reaches the main thread
// through World::Post, in a frame: `isDone` turns true and the completion callback runs there.
//
// Every request has a connect time-out and a stalled-transfer limit, so none hangs for ever even when the
// caller sets no time-out; an overall time-out is optional. On a virtual-clock World (a headless run) the
// frame holds for the answer as MainThreadGate says, and the overall time-out and the stall limit count
// virtual seconds, so a stalled server fails a request after the same frames on every run. Only http, https and file addresses are taken;
// anything else ends with an error and sends nothing. A transport error and an HTTP status of 400 or more
// both give an error text (the body of an error reply is still kept).
//
// Requests are held by shared pointer; a sent request lives until its end is delivered, even when the caller
// keeps no pointer. Use from the main thread; the worker works on its own copy of the request.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"

namespace engine {

class World;
class MainThreadGate;

/// Form fields in the order they are sent.
using WebForm = std::vector<std::pair<std::string, std::string>>;
using WebHeaders = std::vector<std::pair<std::string, std::string>>;

/// The reply body, whole in memory (not for downloads to a file).
class DownloadHandler {
public:
    const std::vector<uint8_t>& data() const { return data_; }
    std::string text() const { return std::string(data_.begin(), data_.end()); }

private:
    friend class WebRequest;
    std::vector<uint8_t> data_;
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    using Ptr = std::shared_ptr<WebRequest>;
    using Callback = std::function<void(WebRequest&)>;

    static constexpr double kDefaultConnectTimeout = 15;  // seconds to reach the server
    static constexpr double kDefaultStallTimeout = 30;    // seconds without a byte moving
    static constexpr const char* kAbortedError = "Request aborted";

    static Ptr Get(const std::string& url);
    /// Percent-encodes `text` for an address or a form: unreserved characters stay, every other byte
    /// (space included) becomes %XX.
    static std::string EscapeURL(const std::string& text);
    /// POST of URL-encoded fields ("application/x-www-form-urlencoded").
    static Ptr Post(const std::string& url, const WebForm& form);
    /// POST of `body` as it is, with its content type and extra headers; sent whole, not chunked.
    static Ptr Post(const std::string& url, std::string body, const std::string& contentType,
                    const WebHeaders& headers = {});
    /// GET into `filePath`, written under a temporary name and renamed when the whole reply came.
    /// Nothing is written for an error.
    static Ptr Download(const std::string& url, const std::string& filePath);

    /// Before Send. A name or value with a line break makes the request fail.
    void SetRequestHeader(const std::string& name, const std::string& value);
    /// Seconds for the whole transfer; 0 (the default) leaves only the connect and stall limits.
    void SetTimeout(double seconds) { timeout_ = seconds; }
    void SetConnectTimeout(double seconds) { connectTimeout_ = seconds; }
    /// Seconds a transfer may go on without a byte moving before it fails (whole seconds, at least 1).
    void SetStallTimeout(double seconds) { stallTimeout_ = seconds; }

    /// Starts the request once; `onDone` runs on the main thread, in a frame, after `isDone` turned true.
    void Send(Callback onDone = {});
    /// file:// addresses only: reads now and returns done (no callback). A remote address ends with an
    /// error at once: it would block the frame that has to deliver it.
    void SendAndWait();
    /// Ends the request now: `isDone` is true, `error` is kAbortedError and the callback is not called.
    void Abort();
    /// For tasks: `co_await request->Wait();`
    WaitUntil Wait();

    const std::string& url() const { return url_; }
    const std::string& method() const { return method_; }
    bool isDone() const { return done_; }
    bool isSent() const { return sent_; }
    /// Empty when the request went fine.
    const std::string& error() const { return error_; }
    /// The HTTP status (200 for a file read); 0 when there was none.
    long responseCode() const { return responseCode_; }
    const DownloadHandler& downloadHandler() const { return download_; }
    /// 0 to 1; 1 once done. 0 while the size of the reply is not known.
    float downloadProgress() const;
    float uploadProgress() const;
    uint64_t downloadedBytes() const;
    /// A reply header by name (any case); empty when absent.
    std::string GetResponseHeader(const std::string& name) const;
    const WebHeaders& responseHeaders() const { return responseHeaders_; }
    /// The download target (Download requests).
    const std::string& filePath() const { return filePath_; }

    struct Progress {
        std::atomic<uint64_t> downNow{0}, downTotal{0}, upNow{0}, upTotal{0};
        std::atomic<bool> aborted{false};
    };
    struct Outcome {
        std::string error;
        long responseCode = 0;
        std::vector<uint8_t> body;
        WebHeaders headers;
    };

    WebRequest(std::string url, std::string method);

    static constexpr const char* kTimedOutError = "Request timed out";
    static constexpr const char* kStalledError = "Transfer stalled";

private:
    friend struct VirtualLimits;
    /// Main thread: takes the outcome; false when the request had already ended (aborted).
    bool Finish(Outcome outcome);
    /// Main thread: Finish, then the completion callback (once).
    void Deliver(Outcome outcome);
    void FailSoon(const std::string& error, Callback onDone);
    /// Main thread, virtual clock: fails the request when a limit ran out; false once it is done.
    bool CheckVirtualLimits(double now);
    /// Ends the transfer and delivers `error` now.
    void FailNow(const std::string& error);

    std::string url_, method_;
    std::string body_;
    bool hasBody_ = false;
    WebHeaders requestHeaders_;
    std::string filePath_;
    double timeout_ = 0;
    double connectTimeout_ = kDefaultConnectTimeout;
    double stallTimeout_ = kDefaultStallTimeout;
    bool badHeader_ = false;

    bool sent_ = false;
    bool done_ = false;
    std::string error_;
    long responseCode_ = 0;
    DownloadHandler download_;
    WebHeaders responseHeaders_;
    std::shared_ptr<Progress> progress_ = std::make_shared<Progress>();

    Callback onDone_;
    std::shared_ptr<MainThreadGate> gate_;
    uint64_t hold_ = 0;  // MainThreadGate::HoldId
    bool virtualLimits_ = false;
    double sentAt_ = 0, lastMoveAt_ = 0;  // virtual seconds
    uint64_t lastBytes_ = 0;

    friend class WebWorker;
};

}  // namespace engine

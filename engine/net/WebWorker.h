#pragma once
// The web worker: one thread running every http(s) transfer and file read through one curl multi handle.
// Started on the first request, stopped (transfers dropped) at exit. Used by WebRequest only.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/WebRequest.h"

namespace engine {

class MainThreadGate;
struct WebJob;

class WebWorker {
public:
    static WebWorker& Instance();
    ~WebWorker();

    /// Queues the request's transfer; its end is posted through the request's gate, settling its hold.
    void Start(const std::shared_ptr<WebRequest>& request, bool isFile);
    /// Makes the worker look at aborted transfers now.
    void Wake();

    /// Reads a file:// address (any thread). Fills the outcome: body, or error.
    static void ReadFileUrl(const std::string& url, const std::string& downloadPath, WebRequest::Outcome& out);

private:
    WebWorker();
    void Run();
    void Begin(const std::shared_ptr<WebJob>& job);
    void Complete(const std::shared_ptr<WebJob>& job, int curlCode);
    void Deliver(const std::shared_ptr<WebJob>& job);

    void* multi_ = nullptr;  // CURLM*
    std::mutex mutex_;
    std::vector<std::shared_ptr<WebJob>> incoming_;
    std::vector<std::shared_ptr<WebJob>> active_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace engine

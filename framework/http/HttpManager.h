#pragma once
// HttpManager: the one queue of web requests (GET and form POST) of the framework and the client services.
// A request starts at once on the engine's web requests; once per frame the queue polls every entry in
// order, reports progress, hands a finished request to its response callback (error text or none) and
// fails a request older than its time-out (real seconds; 0 or less: none) with "TimeOut".
//
// The queue lives on its own persistent object "HttpManager(Auto)", made by the first ins(). Main thread
// only; every callback runs from the per-frame pass.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/net/WebRequest.h"

namespace Tessel::Http {

/// error: none on success, the engine's error text on failure, "TimeOut" after the time-out.
using OnHttpResponse =
    std::function<void(const std::optional<std::string>& error, const engine::WebRequest::Ptr& www)>;
/// progress: 0 to 1.
using OnProgress = std::function<void(float progress)>;

/// One pending request.
struct HttpRequest {
    engine::WebRequest::Ptr www;
    OnHttpResponse onDone;
    OnProgress onProgress;
    float AddTime = 0;  // real seconds since start when queued
    float TimeOut = 0;  // seconds; 0 or less means none

    void CallOnDone(const std::optional<std::string>& error) const;
    void CallOnProgress() const;
};

class HttpManager : public engine::Behaviour {
public:
    static constexpr const char* TIMEOUT_ERROR = "TimeOut";
    static constexpr float DEFAUT_TIMEOUT = 20.0f;
    static constexpr const char* kObjectName = "HttpManager(Auto)";

    /// The queue; made on first use on a persistent object when none is registered.
    static HttpManager* ins();

    static void Get(const std::string& url, OnHttpResponse onResponse, OnProgress onProgress, float TimeOut);
    static void Post(const std::string& url, const engine::WebForm& form, OnHttpResponse onResponse,
                     OnProgress onProgress, float timeOut);
    /// POST of `body` as it is, with its content type and extra headers (sent whole).
    static void Post(const std::string& url, std::string body, const std::string& contentType,
                     const engine::WebHeaders& headers, OnHttpResponse onResponse, OnProgress onProgress,
                     float timeOut);
    static void SimpleGet(const std::string& url, OnHttpResponse onResponse, OnProgress onProgress = {});
    static void SimplePost(const std::string& url, const engine::WebForm& form, OnHttpResponse onResponse,
                           OnProgress onProgress = {});

    /// The engine's limit for a transfer that stops moving, for requests started from now on (at least
    /// 1 s; the engine default when never set). Tests shorten it to see stalls end.
    static void SetStallTimeout(double seconds);

    /// Pending entries, oldest first.
    const std::vector<HttpRequest>& requests() const { return _reqests; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    static void Describe(engine::Reflect<HttpManager>& r);

private:
    static void Enqueue(engine::WebRequest::Ptr www, OnHttpResponse onResponse, OnProgress onProgress,
                        float timeOut);

    std::vector<HttpRequest> _reqests;
    static inline engine::Ref<HttpManager> _ins;
    static inline double stallTimeout_ = 0;
};

}  // namespace Tessel::Http

/*
 * The request calls all end in Enqueue, which starts the transfer and appends an HttpRequest to
 * the list of the instance that ins() returns. Update walks that list by index and takes a
 * finished or late entry out before its callbacks run, so its response is delivered once. User
 * callbacks go through World::Guard, labelled with the request's url. Awake and OnDestroy keep
 * _ins in step with the live component.
 */
#include "framework/http/HttpManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Tessel::Http {

void HttpRequest::CallOnDone(const std::optional<std::string>& error) const {
    // Calling an empty std::function throws std::bad_function_call, so a request queued without a
    // response callback is skipped here.
    if (onDone)
        engine::World::Guard("HttpManager response", www ? www->url() : "", [&] { onDone(error, www); });
}

void HttpRequest::CallOnProgress() const {
    if (onProgress && www)
        engine::World::Guard("HttpManager progress", www->url(),
                             [&] { onProgress(www->downloadProgress()); });
}

HttpManager* HttpManager::ins() {
    // A component already being destroyed can still resolve through _ins. Its list is about to be
    // cleared, so a request must go to a new instance instead.
    if (HttpManager* m = _ins.Get(); m && !m->IsDestroying()) return m;
    engine::GameObject* go = engine::GameObject::Create(kObjectName);
    engine::DontDestroyOnLoad(go);
    return go->AddComponent<HttpManager>();
}

void HttpManager::Describe(engine::Reflect<HttpManager>& r) {
    r.Base<engine::Behaviour>();
}

void HttpManager::Awake() {
    _ins = engine::Ref<HttpManager>(this);
}

void HttpManager::OnDestroy() {
    // Pending entries go without calls; their engine requests are let go.
    for (auto& r : _reqests)
        if (r.www) r.www->Abort();
    _reqests.clear();
    // When ins() has already made a replacement, _ins points to that one and has to stay.
    if (_ins.Get() == this) _ins.Reset();
}

void HttpManager::SetStallTimeout(double seconds) {
    stallTimeout_ = seconds;
}

void HttpManager::Enqueue(engine::WebRequest::Ptr www, OnHttpResponse onResponse, OnProgress onProgress,
                          float timeOut) {
    // Applied before Send, so it covers the whole transfer. A setting of 0.2 becomes 1 second, 5
    // stays 5, and 0 or less leaves the request's own limit untouched.
    if (stallTimeout_ > 0) www->SetStallTimeout(std::max(1.0, stallTimeout_));
    HttpManager* queue = ins();
    www->Send();
    // AddTime is taken here, so the time-out counts the request's whole age, however steadily data
    // arrives.
    queue->_reqests.push_back(HttpRequest{std::move(www), std::move(onResponse), std::move(onProgress),
                                          engine::Time::realtimeSinceStartup(), timeOut});
}

void HttpManager::Get(const std::string& url, OnHttpResponse onResponse, OnProgress onProgress,
                      float TimeOut) {
    Enqueue(engine::WebRequest::Get(url), std::move(onResponse), std::move(onProgress), TimeOut);
}

void HttpManager::Post(const std::string& url, const engine::WebForm& form, OnHttpResponse onResponse,
                       OnProgress onProgress, float timeOut) {
    Enqueue(engine::WebRequest::Post(url, form), std::move(onResponse), std::move(onProgress), timeOut);
}

void HttpManager::Post(const std::string& url, std::string body, const std::string& contentType,
                       const engine::WebHeaders& headers, OnHttpResponse onResponse, OnProgress onProgress,
                       float timeOut) {
    Enqueue(engine::WebRequest::Post(url, std::move(body), contentType, headers), std::move(onResponse),
            std::move(onProgress), timeOut);
}

void HttpManager::SimpleGet(const std::string& url, OnHttpResponse onResponse, OnProgress onProgress) {
    Get(url, std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT);
}

void HttpManager::SimplePost(const std::string& url, const engine::WebForm& form, OnHttpResponse onResponse,
                             OnProgress onProgress) {
    Post(url, form, std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT);
}

void HttpManager::Update() {
    // Read once, so the time spent in callbacks does not age the later entries of this pass.
    const float now = engine::Time::realtimeSinceStartup();
    // Callbacks may queue new requests; those are appended and polled in this same pass.
    size_t index = 0;
    while (index < _reqests.size()) {
        const HttpRequest& entry = _reqests[index];
        // Completion is tested before age: with a limit of 20 seconds, a request found done after
        // 25 still delivers its own result, not the time-out error.
        if (entry.www->isDone()) {
            HttpRequest done = std::move(_reqests[index]);
            // The next entry slides into this position, so index stays put; advancing it would
            // skip that entry for this frame.
            _reqests.erase(_reqests.begin() + static_cast<std::ptrdiff_t>(index));
            if (done.www->error().empty())
                done.CallOnDone(std::nullopt);
            else
                done.CallOnDone(done.www->error());
            done.CallOnProgress();
        } else if (entry.TimeOut > 0 && now - entry.AddTime >= entry.TimeOut) {
            // Out of the list before the callback runs, so nothing the callback does can meet it again.
            HttpRequest late = std::move(_reqests[index]);
            _reqests.erase(_reqests.begin() + static_cast<std::ptrdiff_t>(index));
            // With AddTime 100 and TimeOut 20 this is reached from 120 on. The callback receives
            // the request before it is aborted.
            late.CallOnDone(std::string(TIMEOUT_ERROR));
            late.CallOnProgress();
            late.www->Abort();  // nobody reads it again; free its transfer
        } else {
            HttpRequest pending = entry;  // a callback that queues a request may move the list
            ++index;
            pending.CallOnProgress();
        }
    }
}

}  // namespace Tessel::Http

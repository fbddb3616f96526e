#pragma once
// The bridge's registry of numbered one-shot callbacks and named event handlers. The host may answer on a
// thread of its own while the main thread registers, so every operation takes the registry's lock; handlers
// are always called outside it.
//
// Callback ids come from one counter for the whole process: an answer meant for a registry of an earlier run
// (before a game restart) can never match a handler of the new one.

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "framework/json/JToken.h"

namespace GameClient {

class NativeDelegate {
public:
    /// Receives the host's content as a JSON object, or an absent one when it is not the text of one.
    using Handler = std::function<void(const Tessel::Data::Json::JObject& content)>;

    /// The id the host is given for `cb`: -1 for an absent callback (nothing stored), else the next id of
    /// the process.
    int WrapCallback(Handler cb);
    /// Takes the handler of `id` out (each id is answered once); empty when unknown.
    Handler TakeCallback(int id);
    /// The last id this registry gave out; 0 before the first.
    int cbID() const;
    /// Callbacks still waiting for their answer.
    size_t PendingCallbacks() const;

    /// Chains a handler behind earlier ones of the name; returns an id for RemoveEvent.
    int RegisterEvent(const std::string& evt, Handler cb);
    /// Takes that handler out of the chain; the name stays known. An unknown name or id is ignored.
    void RemoveEvent(const std::string& evt, int id);
    /// Calls the handlers of `evt` in registration order on the calling thread; the chain is read first, so
    /// handlers may register or remove handlers.
    void OnEvent(const std::string& evt, const std::string& content);

    /// The content read as a JSON object, absent when it is not one.
    static Tessel::Data::Json::JObject Read(const std::string& content);

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::vector<std::pair<int, Handler>>> evtList_;
    std::map<int, Handler> cbList_;
    int cbID_ = 0;
    int nextEventId_ = 0;
};

}  // namespace GameClient

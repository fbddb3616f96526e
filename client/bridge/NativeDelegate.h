#pragma once
// The bridge's registry of numbered one-shot callbacks and named event handlers.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/json/JToken.h"

namespace GameClient {

class NativeDelegate {
public:
    /// Receives the host's content as a JSON object, or an absent one when it is not the text of one.
    using Handler = std::function<void(const Tessel::Data::Json::JObject& content)>;

    std::map<std::string, std::vector<std::pair<int, Handler>>> evtList;
    std::map<int, Handler> cbList;
    int cbID = 0;  // the last id given out

    /// The id the host is given for `cb`: -1 for an absent callback (nothing stored), else the next id.
    int WrapCallback(Handler cb);
    /// Takes the handler of `id` out (each id is answered once); empty when unknown.
    Handler TakeCallback(int id);
    /// Chains a handler behind earlier ones of the name; returns an id for RemoveEvent.
    int RegisterEvent(const std::string& evt, Handler cb);
    void RemoveEvent(const std::string& evt, int id);
    /// Calls the handlers of `evt` at once, in registration order.
    void OnEvent(const std::string& evt, const std::string& content);

private:
    int nextEventId_ = 0;
};

}  // namespace GameClient

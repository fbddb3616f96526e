#include "client/bridge/NativeDelegate.h"

using Tessel::Data::Json::JObject;

namespace GameClient {

int NativeDelegate::WrapCallback(Handler cb) {
    if (!cb) return -1;
    cbList[++cbID] = std::move(cb);
    return cbID;
}

NativeDelegate::Handler NativeDelegate::TakeCallback(int id) {
    auto it = cbList.find(id);
    if (it == cbList.end()) return {};
    Handler h = std::move(it->second);
    cbList.erase(it);
    return h;
}

int NativeDelegate::RegisterEvent(const std::string& evt, Handler cb) {
    evtList[evt].emplace_back(++nextEventId_, std::move(cb));
    return nextEventId_;
}

void NativeDelegate::RemoveEvent(const std::string& evt, int id) {
    auto it = evtList.find(evt);
    if (it == evtList.end()) return;
    auto& chain = it->second;
    for (auto h = chain.begin(); h != chain.end(); ++h)
        if (h->first == id) {
            chain.erase(h);
            return;
        }
}

void NativeDelegate::OnEvent(const std::string& evt, const std::string& content) {
    auto it = evtList.find(evt);
    if (it == evtList.end()) return;
    JObject object = JObject::OptParse(content, JObject(nullptr));
    auto chain = it->second;
    for (auto& [id, handler] : chain) handler(object);
}

}  // namespace GameClient

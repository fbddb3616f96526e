#include "client/modules/AnalytcsModule.h"

#include "client/Client.h"

namespace GameClient {

void AnalytcsModule::Event(const std::string& id, const std::string& label, const StatEvent::Params* param) {
    (void)label;
    HostMap map;
    if (param)
        for (const auto& [name, value] : *param) {
            if (value.kind() == StatValue::Kind::Number)
                map.emplace_back(name, value.number());
            else
                map.emplace_back(name, value.text());
        }
    if (Client* c = Client::Ins()) c->Native().ReportEvent(id, map);
}

}  // namespace GameClient

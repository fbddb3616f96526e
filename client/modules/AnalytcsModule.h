#pragma once
// The analytics module: turns an event's parameters into the two kinds the host accepts (texts and
// numbers; everything else into its text) and reports it through the host function "reportEvent".

#include <string>

#include "client/BaseModule.h"
#include "game-data/events/StatEvent.h"

namespace GameClient {

class AnalytcsModule : public BaseModule {
public:
    void Init(std::function<void()> cb) override { cb(); }
    /// Reports `id` with `param` (may be null: an empty map is sent). `label` is not used.
    void Event(const std::string& id, const std::string& label, const StatEvent::Params* param);
};

}  // namespace GameClient

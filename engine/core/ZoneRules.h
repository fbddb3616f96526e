#pragma once
// Where virtual clocks take their local zone from. By default a virtual clock keeps the fixed offset of its
// settings; with zone rules on, every virtual clock of the process reads the C library's local zone (TZ, as
// tzset read it) at its own virtual time, daylight saving included. Real clocks always read that zone.

namespace engine {

void UseZoneRules(bool on);

}  // namespace engine

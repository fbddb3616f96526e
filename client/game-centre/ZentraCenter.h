#pragma once
// The game-centre back end's client, in its first form: only the addresses the boot menu needs. The base
// address is a setting of the build; a build without one (every desktop build so far) has no game centre:
// its services report as unavailable and the game plays offline.

#include <string>

namespace GameClient {

class ZentraCenter {
public:
    /// The back end's API base address (secure web scheme and host, no trailing "/"); empty: none.
    static inline std::string BASE_URL;

    /// BASE_URL + "/api/update/check"; empty without a base address.
    static std::string CheckUpdateURL() { return BASE_URL.empty() ? std::string() : BASE_URL + "/api/update/check"; }
};

}  // namespace GameClient

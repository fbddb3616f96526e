// Any reply text to an account request: the common reply step answers absent or login data of the account
// service's type, never raises, and a successful one leaves the session values it read.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "client/modules/PalloPassLogin.h"
#include "engine/testing/Harness.h"
#include "tests/framework/TestKeys.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::testing::Harness* harness = new engine::testing::Harness();
    static frameworktest::TestKeys keys;  // removed with its folder at exit
    (void)harness;
    using GameClient::PalloPassLogin;
    const std::string reply(reinterpret_cast<const char*>(data), size);
    const auto answer = PalloPassLogin::RequestCallback(std::nullopt, reply);
    if (!(answer == nullptr)) {
        if (answer["type"].OptString() != PalloPassLogin::PALLOPASS_NAME) std::abort();
        if (answer["token"].OptString() != PalloPassLogin::Token) std::abort();
    }
    PalloPassLogin::Reset();
    return 0;
}

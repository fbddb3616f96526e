#pragma once
// The application host behind the numbered bridge: on a phone the platform's own app, on the desktop an
// in-process stand-in (DesktopHost). The bridge asks the host for the method name of a function number,
// then calls that method with the arguments in the order of the function table; the host answers at once
// (functions with a result) or later through the callback proxy, naming the callback id it was given.
// The proxy may be called from any thread.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace GameClient {

/// A parameter value the host accepts: a text or a number.
using HostValue = std::variant<std::string, double>;
/// Analytics parameters in their order.
using HostMap = std::vector<std::pair<std::string, HostValue>>;
/// Bytes handed to the host (a photo to save).
using HostBytes = std::vector<uint8_t>;
/// One argument of a host function: none, a flag, an int (callback ids too), a long, a text (JSON texts
/// too), a parameter map or bytes.
using HostArg = std::variant<std::monostate, bool, int32_t, int64_t, std::string, HostMap, HostBytes>;

/// What the host calls back: a numbered one-shot answer, or a named event. Thread-safe.
class IHostCallback {
public:
    virtual ~IHostCallback() = default;
    virtual void onCallback(int id, const std::string& content) = 0;
    virtual void onEvent(const std::string& evt, const std::string& content) = 0;
};

class IHost {
public:
    virtual ~IHost() = default;
    /// Where answers and events go ("setCallback").
    virtual void SetCallback(IHostCallback* proxy) = 0;
    /// The host's method name of function `number`; empty when the host has none.
    virtual std::string getFunc(int number) = 0;
    /// Calls the host method `method`; the answer as text, empty for functions without one.
    virtual std::string Call(const std::string& method, const std::vector<HostArg>& args) = 0;
    /// Once a frame on the main thread, for hosts that answer later.
    virtual void Tick() {}
};

}  // namespace GameClient

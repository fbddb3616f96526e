#pragma once
// The application host behind the numbered bridge: on a phone the platform's own app, on the desktop an
// in-process stand-in (DesktopHost). The bridge calls host functions by name with their arguments in the
// order of the function table; the host answers at once (functions with a result) or later through the
// callback proxy, naming the callback id it was given.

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
/// One argument of a host function: none, a flag, an int (callback ids too), a long, a text (JSON texts
/// too) or a parameter map.
using HostArg = std::variant<std::monostate, bool, int32_t, int64_t, std::string, HostMap>;

/// What the host calls back: a numbered one-shot answer, or a named event.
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
    /// Calls host function `name`; the answer as text, empty for functions without one.
    virtual std::string Call(const std::string& name, const std::vector<HostArg>& args) = 0;
};

}  // namespace GameClient

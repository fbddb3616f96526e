#pragma once
// Where the web services are: the game centre, the account service and the user centre. Each address is a
// build setting (empty in desktop builds) that "services.json" in the data directory may give instead:
// {"gameCentre": url, "account": url, "userCentre": url}, http or https addresses only. A service without
// an address is unavailable: the first use logs it once and the game plays offline.
//
// Main thread only.

#include <string>

namespace GameClient {

class ServiceAddresses {
public:
    static constexpr const char* kFile = "services.json";
    enum class Service { GameCentre, Account, UserCentre };

    /// Reads "services.json" of the data directory under the build settings (ZentraCenter::BASE_URL for
    /// the game centre, which then holds the address in use). A missing file leaves the build settings; a bad
    /// file or member is logged and ignored.
    static void Load();
    /// The same with `text` as the file's content (present).
    static void LoadText(const std::string& text);
    /// The address of `service` without a trailing "/"; empty when it has none.
    static const std::string& Get(Service service);
    /// Whether `service` has an address; the first "no" of each service in a run logs one line.
    static bool IsAvailable(Service service);
    static const char* Name(Service service);

private:
    /// Over the build settings: the file's text when there is one.
    static void Apply(const std::string* file);
};

}  // namespace GameClient

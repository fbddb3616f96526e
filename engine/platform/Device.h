#pragma once
// What the game asks of the device: a stable installation id, the device language, network reachability,
// the battery level and opening an address in the browser. Screen size and safe area are in
// engine/core/Screen.h. Main thread only.
//
// Headless runs and tests never start a browser: opened addresses are recorded, and the test reads them.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SystemLanguage {
    Unknown,
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Device {
public:
    /// Made once per installation (32 lower-case hex digits) and kept in the file "device-id" in the data
    /// directory; follows a change of the data directory.
    static std::string deviceUniqueIdentifier();
    /// Where a new device id's random bits come from (a headless run's own seeded stream); null: the
    /// system's random device.
    static void SetIdSource(std::function<uint32_t()> next);
    /// 32 random bits for a new id (session ids and the like), from the same source as the device id.
    static uint32_t NextIdBits();

    /// From the locale (LC_ALL, else LC_MESSAGES, else LANG) unless a test set one.
    static SystemLanguage systemLanguage();
    /// nullopt goes back to the locale.
    static void SetSystemLanguage(std::optional<SystemLanguage> language);
    /// "zh_CN.UTF-8" gives ChineseSimplified, "zh_TW"/"zh_HK"/"zh_MO" ChineseTraditional, "C" Unknown.
    static SystemLanguage LanguageFromLocale(std::string_view locale);
    /// The member's name ("ChineseSimplified").
    static const char* LanguageName(SystemLanguage language);

    /// Reachable over the local network unless set otherwise.
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    /// 0 to 1; negative when the device has no battery or does not say.
    static float batteryLevel();
    /// nullopt reads the power-supply folder again.
    static void SetBatteryLevel(std::optional<float> level);
    /// Where battery levels are read ("/sys/class/power_supply"); tests point it at a folder of their own.
    static void SetPowerSupplyPath(const std::string& path);

    /// Opens an http or https address in the browser (xdg-open, started without a shell); any other
    /// scheme is refused and logged. Headless, or while recording, the address is only recorded.
    /// True when the address was accepted.
    static bool OpenURL(const std::string& url);
    /// Whether OpenURL records instead of starting a browser (forced on in headless runs).
    static void SetRecordOpenedUrls(bool record);
    static const std::vector<std::string>& openedUrls();
    static void ClearOpenedUrls();
    /// Whether `url` is an address OpenURL accepts.
    static bool IsOpenableUrl(std::string_view url);

    /// Restores the defaults (tests).
    static void Reset();
};

}  // namespace engine

#pragma once
// Constants of the client layer that the game data and the meta-game read (stored key texts, day
// thresholds of the returning-player mail).

namespace GameClient {

struct Defines {
    static constexpr const char* ZENTRA_CENTER_APPID = "7A1E93B4C60F2D58E1B7049A3C6D8F25";
    static constexpr const char* ZENTRA_SHARE_URL = "";
    static constexpr const char* SettingUDID = "UDID";
    static constexpr const char* LogoutEvent = "User.Logout";
    static constexpr const char* IAPUpdateEvent = "IAP.Update";
    static constexpr const char* IAPResultEvent = "IAP.Result";
    static constexpr const char* ConfigUpdateEvent = "Config.Update";
    static constexpr const char* hadAlreadyPayStarterpack = "hadAlreadyPayStarterpack";
    static constexpr const char* hadAlreadyReview = "hadAlreadyReview";
    static constexpr const char* LastQuitTime = "LastQuitTime";
    static constexpr const char* alreadyBackOnce = "alreadyBackOnce";
    static constexpr const char* MailCache = "MailCache";
    static constexpr const char* StartPackNum = "StartPackNum";
    static constexpr const char* OpenNum = "OpenNum";
    static constexpr const char* OpenAdTime = "OpenAdTime";
    static constexpr const char* HasResumed = "HasResumed";
    static constexpr const char* ShareAssetsImage = "AssetImage";
    static constexpr const char* ShareMacketUrl = "MarketURL";
    static constexpr int ReviewLevels = 20;
    static constexpr int firstBackShowDays = 3;  // days away before the first returning-player mail
    static constexpr int otherBackShowDays = 7;  // days away before each later one
};

}  // namespace GameClient

/*
 * Enters the meta-game's classes in the engine's type registry, one call per class, and has two
 * classes register their static services. A type entry pairs a C++ class with a string. It does
 * not make a model ready for use: DailyRewards and DailyTask publish their instance in Awake, once
 * a component of that type wakes. The function takes no input, keeps no state of its own and runs
 * straight down, so a new component needs both its header above and a line in the list.
 */
#include "meta/RegisterMetaTypes.h"

#include "engine/core/Reflect.h"
#include "meta/daily/CDKPopup.h"
#include "meta/daily/DailyRewards.h"
#include "meta/daily/DailyRewardsInterface.h"
#include "meta/daily/DailyTask.h"
#include "meta/daily/DailyTaskPopup.h"
#include "meta/daily/FortuneWheelManager.h"
#include "meta/daily/GetItemPopup.h"
#include "meta/daily/MailInfoData.h"
#include "meta/daily/MailRedPoint.h"
#include "meta/daily/OnlineCD.h"
#include "meta/daily/RewardItem.h"
#include "meta/map/ActionPointManager.h"
#include "meta/map/ActionPointPopup.h"
#include "meta/map/AdButton.h"
#include "meta/map/AdComing.h"
#include "meta/map/CheastButton.h"
#include "meta/map/CheastPopup.h"
#include "meta/map/FiveStarPopup.h"
#include "meta/map/GM.h"
#include "meta/map/LevelCheastPopup.h"
#include "meta/map/MapClick.h"
#include "meta/map/MapScene.h"
#include "meta/map/MapTip.h"
#include "meta/map/MapTipPopup.h"
#include "meta/map/NeedStarItem.h"
#include "meta/map/NeedStarPopup.h"
#include "meta/map/RoadPointManager.h"
#include "meta/map/ShowFloatNativeAds.h"
#include "meta/map/StarsItem.h"
#include "meta/map/StarsPopup.h"
#include "meta/map/WatchAdPopup.h"
#include "meta/settings/AnimatedButton.h"
#include "meta/settings/AudioManager.h"
#include "meta/settings/AutoAudioBtn.h"
#include "meta/settings/BackgroundMusic.h"
#include "meta/settings/BatteryIcon.h"
#include "meta/settings/LangItem.h"
#include "meta/settings/LanguagePopup.h"
#include "meta/settings/ResourceManager.h"
#include "meta/settings/SettingPopup.h"
#include "meta/settings/SwitchButton.h"
#include "meta/settings/UISettings.h"
#include "meta/settings/UISettingsPopup.h"
#include "meta/shop/VIPManager.h"
// shop, packs, mail and bag
#include "meta/daily/MailPopup.h"
#include "meta/daily/MainItemCell.h"
#include "meta/daily/Package.h"
#include "meta/daily/PackageItemCell.h"
#include "meta/shop/ShopButton.h"
#include "meta/shop/ShopItem.h"
#include "meta/shop/StarterpackBtn.h"
#include "meta/shop/StarterpackPopup.h"
#include "meta/shop/UIShopPopupMap.h"
#include "meta/shop/VIPPopup.h"
#include "meta/shop/VipPurchaserBtn.h"

// No flag guards against a second call: each call runs the whole list again, so whatever is added
// here has to bear being run twice. A class left out still compiles, since nothing checks the list
// against the includes.
void RegisterMetaTypes() {
    using engine::TypeRegistry;
    // The string is written by hand and equals the class name throughout the list. The compiler
    // checks the template argument but not the string, so renaming a class means changing both
    // together.
    TypeRegistry::Register<AudioManager>("AudioManager");
    TypeRegistry::Register<BackgroundMusic>("BackgroundMusic");
    TypeRegistry::Register<AnimatedButton>("AnimatedButton");
    TypeRegistry::Register<ActionPointManager>("ActionPointManager");
    TypeRegistry::Register<MapScene>("MapScene");
    TypeRegistry::Register<MapTip>("MapTip");
    TypeRegistry::Register<MapTipPopup>("MapTipPopup");
    TypeRegistry::Register<MapClick>("MapClick");
    TypeRegistry::Register<FiveStarPopup>("FiveStarPopup");
    TypeRegistry::Register<StarsPopup>("StarsPopup");
    TypeRegistry::Register<StarsItem>("StarsItem");
    TypeRegistry::Register<NeedStarPopup>("NeedStarPopup");
    TypeRegistry::Register<NeedStarItem>("NeedStarItem");
    TypeRegistry::Register<LevelCheastPopup>("LevelCheastPopup");
    TypeRegistry::Register<CheastPopup>("CheastPopup");
    TypeRegistry::Register<CheastButton>("CheastButton");
    TypeRegistry::Register<GM>("GM");
    TypeRegistry::Register<RoadPointManager>("RoadPointManager");
    // This is the type entry alone. The IDailyTask service comes later, when DailyTask::Awake
    // registers the first instance with GameServices; OnDestroy takes it out again.
    TypeRegistry::Register<DailyTask>("DailyTask");
    TypeRegistry::Register<DailyRewards>("DailyRewards");
    TypeRegistry::Register<GetItemPopup>("GetItemPopup");
    TypeRegistry::Register<MailRedPoint>("MailRedPoint");
    TypeRegistry::Register<OnlineCD>("OnlineCD");
    TypeRegistry::Register<VIPManager>("VIPManager");
    TypeRegistry::Register<ActionPointPopup>("ActionPointPopup");
    TypeRegistry::Register<RewardItem>("RewardItem");
    // MusicButton and SoundButton have no include under their own names; one of the headers above
    // brings them in, so look for them before dropping an include.
    TypeRegistry::Register<MusicButton>("MusicButton");
    TypeRegistry::Register<SoundButton>("SoundButton");
    TypeRegistry::Register<AutoAudioBtn>("AutoAudioBtn");
    TypeRegistry::Register<AdButton>("AdButton");
    TypeRegistry::Register<WatchAdPopup>("WatchAdPopup");
    TypeRegistry::Register<AdComing>("AdComing");
    TypeRegistry::Register<ShowFloatNativeAds>("ShowFloatNativeAds");
    // Daily tasks, online time, sign-in and the lucky wheel.
    TypeRegistry::Register<DailyTaskPopup>("DailyTaskPopup");
    // The popup half of the sign-in. It finds its model through DailyRewards::instance() at run
    // time, not through the entry of DailyRewards above.
    TypeRegistry::Register<DailyRewardsInterface>("DailyRewardsInterface");
    TypeRegistry::Register<FortuneWheelManager>("FortuneWheelManager");
    // shop, packs, mail and bag
    TypeRegistry::Register<VipPurchaserBtn>("VipPurchaserBtn");
    TypeRegistry::Register<VIPPopup>("VIPPopup");
    TypeRegistry::Register<ShopButton>("ShopButton");
    TypeRegistry::Register<ShopItem>("ShopItem");
    TypeRegistry::Register<UIShopPopupMap>("UIShopPopupMap");
    TypeRegistry::Register<StarterpackBtn>("StarterpackBtn");
    TypeRegistry::Register<StarterpackPopup>("StarterpackPopup");
    TypeRegistry::Register<MailPopup>("MailPopup");
    TypeRegistry::Register<MainItemCell>("MainItemCell");
    TypeRegistry::Register<Package>("Package");
    TypeRegistry::Register<PackageItemCell>("PackageItemCell");
    // MailInfoData has this call alone and no type entry in the list.
    MailInfoData::RegisterService();
    // Needed besides GetItemPopup's type entry above, as the two calls are separate. CDKPopup,
    // DailyRewardsInterface and DailyTask reach this popup through its static Show, without
    // holding an instance.
    GetItemPopup::RegisterService();
    // The settings and language popups, the level's settings, the battery icon and the texture replacement.
    TypeRegistry::Register<SettingPopup>("SettingPopup");
    TypeRegistry::Register<LanguagePopup>("LanguagePopup");
    TypeRegistry::Register<LangItem>("LangItem");
    TypeRegistry::Register<CDKPopup>("CDKPopup");
    TypeRegistry::Register<UISettings>("UISettings");
    TypeRegistry::Register<UISettingsPopup>("UISettingsPopup");
    TypeRegistry::Register<BatteryIcon>("BatteryIcon");
    TypeRegistry::Register<ResourceManager>("ResourceManager");
}

#include "meta/RegisterMetaTypes.h"

#include "engine/core/Reflect.h"
#include "meta/daily/DailyRewards.h"
#include "meta/daily/DailyTask.h"
#include "meta/daily/GetItemPopup.h"
#include "meta/daily/MailInfoData.h"
#include "meta/daily/MailRedPoint.h"
#include "meta/daily/RewardItem.h"
#include "meta/map/ActionPointManager.h"
#include "meta/map/ActionPointPopup.h"
#include "meta/map/AdButton.h"
#include "meta/map/AdComing.h"
#include "meta/map/MapScene.h"
#include "meta/map/ShowFloatNativeAds.h"
#include "meta/map/WatchAdPopup.h"
#include "meta/settings/AnimatedButton.h"
#include "meta/settings/AudioManager.h"
#include "meta/settings/AutoAudioBtn.h"
#include "meta/settings/BackgroundMusic.h"
#include "meta/settings/SwitchButton.h"
#include "meta/shop/VIPManager.h"

void RegisterMetaTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<AudioManager>("AudioManager");
    TypeRegistry::Register<BackgroundMusic>("BackgroundMusic");
    TypeRegistry::Register<AnimatedButton>("AnimatedButton");
    TypeRegistry::Register<ActionPointManager>("ActionPointManager");
    TypeRegistry::Register<MapScene>("MapScene");
    TypeRegistry::Register<DailyTask>("DailyTask");
    TypeRegistry::Register<DailyRewards>("DailyRewards");
    TypeRegistry::Register<GetItemPopup>("GetItemPopup");
    TypeRegistry::Register<MailRedPoint>("MailRedPoint");
    TypeRegistry::Register<VIPManager>("VIPManager");
    TypeRegistry::Register<ActionPointPopup>("ActionPointPopup");
    TypeRegistry::Register<RewardItem>("RewardItem");
    TypeRegistry::Register<MusicButton>("MusicButton");
    TypeRegistry::Register<SoundButton>("SoundButton");
    TypeRegistry::Register<AutoAudioBtn>("AutoAudioBtn");
    TypeRegistry::Register<AdButton>("AdButton");
    TypeRegistry::Register<WatchAdPopup>("WatchAdPopup");
    TypeRegistry::Register<AdComing>("AdComing");
    TypeRegistry::Register<ShowFloatNativeAds>("ShowFloatNativeAds");
    MailInfoData::RegisterService();
    GetItemPopup::RegisterService();
}

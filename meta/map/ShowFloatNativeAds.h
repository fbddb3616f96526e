#pragma once
// An area of a screen that shows the host's native or floating advert: on its first frame it waits `waitTime`
// seconds and then shows it over its own rectangle; it hides it whenever it is disabled (hidden or
// destroyed). `Other` shows nothing. Without a client host or a main camera nothing shows.

#include "engine/core/Coroutine.h"
#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"

enum class NativeAdsType { FloatAds = 0, NativeAds = 1, Other = 2 };

template <>
struct engine::EnumNames<NativeAdsType> {
    static std::vector<std::pair<long long, std::string>> Get() {
        return {{0, "FloatAds"}, {1, "NativeAds"}, {2, "Other"}};
    }
};

class ShowFloatNativeAds : public engine::Behaviour {
public:
    float waitTime = 0;
    NativeAdsType type = NativeAdsType::FloatAds;
    engine::Ref<engine::RectTransform> _rect;  // its own rectangle, taken on its first frame

    void ShowAds();
    void HideAds();

    void Start() override;
    void OnDisable() override;
    static void Describe(engine::Reflect<ShowFloatNativeAds>& r);

private:
    engine::Coroutine ShowLater();
};

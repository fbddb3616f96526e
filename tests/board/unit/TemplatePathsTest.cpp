// Every template the explosions, the combos, the floating scores and flights and the level's opening and
// closing load by path exists, instances with what its caller looks for on it, and loads its pictures
// without an error. The board's popups are the ones the Play scene's openers name.

#include <fstream>
#include <functional>
#include <sstream>

#include "board/services/ICookieScoreText.h"
#include "board/services/ISimpleFlyItem.h"
#include "board/services/IUITarget.h"
#include "board/services/IUVChainLightning.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/localisation/Localization.h"
#include "framework/localisation/LocalizedDict.h"
#include "game-data/paths/PrefabPath.h"
#include "level-flow/LString.h"
#include "level-flow/Popup.h"
#include "tests/board/BoardFixture.h"

using namespace boardtest;

namespace {

/// With the English texts the popups' labels look up, as a level run loads them.
struct TemplatePaths : BoardFixture {
    TemplatePaths() {
        Tessel::Localization::Localization::Init(Tessel::Localization::LanguageEnum::en);
        LString::Load_UIPrefabText();
        LString::Load_ClientScriptText();
    }
    ~TemplatePaths() override {
        Tessel::Localization::LocalizedDict::Ins().UnLoad();
        Tessel::Localization::Localization::Init(Tessel::Localization::LanguageEnum::unkonwn);
    }
};

using Check = std::function<bool(engine::GameObject*)>;

bool Particles(engine::GameObject* o) {
    return !o->GetComponentsInChildren<engine::ParticleSystem>(true).empty();
}
bool Picture(engine::GameObject* o) {
    auto* renderer = o->GetComponent<engine::SpriteRenderer>();
    return renderer && renderer->sprite;
}
template <class T>
bool Has(engine::GameObject* o) {
    return o->GetComponent<T>() != nullptr;
}
bool Lightning(engine::GameObject* o) {
    return Has<IUVChainLightning>(o) && Has<engine::LineRenderer>(o);
}
bool APopup(engine::GameObject* o) {
    return Has<Popup>(o);
}
/// The board reads the popup's target panel at its second child.
bool TargetsPopup(engine::GameObject* o) {
    engine::Transform* panel = o->transform()->GetChild(1);
    return APopup(o) && panel && panel->gameObject()->GetComponent<IUITarget>();
}

}  // namespace

TEST_F(TemplatePaths, EveryEffectAndPopupPathInstancesWithWhatItsCallerUses) {
    struct Case {
        std::string path;
        Check check;
    };
    std::vector<Case> cases = {
        {PrefabPath::RainbowExplosion(), Particles},
        {PrefabPath::ChocolateExplosion(), Particles},
        {PrefabPath::MarshmallowExplosion(), Particles},
        {PrefabPath::ChainThunderEffect(), Lightning},
        {PrefabPath::StarGold(), Picture},
        {"Prefabs/PlayScene/FlyItem", Has<ISimpleFlyItem>},
    };
    for (int c = 1; c <= 6; ++c) {
        auto colour = static_cast<ItemColor>(c);
        cases.push_back({PrefabPath::CookieExplosion(colour), Particles});
        cases.push_back({PrefabPath::BreakerExplosion(colour), Particles});
        cases.push_back({PrefabPath::ColRowBreaker(colour), Particles});
        cases.push_back({PrefabPath::ColumnBreakerAnimation(colour), Picture});
        cases.push_back({PrefabPath::BigColumnBreakerAnimation(colour), Picture});
        cases.push_back({PrefabPath::CookieScore(colour), Has<ICookieScoreText>});
    }

    // The board's openers in the Play scene, one object a line: opener name and the template it opens.
    std::ifstream file(SourceDir() / "assets" / "Scenes" / "Play.scene.json");
    ASSERT_TRUE(file.good());
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    auto opened = [&](const std::string& opener) {
        const std::string name = "\"name\": \"" + opener + "\"", field = "\"popupPrefab\": \"";
        for (const std::string& line : lines) {
            size_t at = line.find(field);
            if (line.find(name) == std::string::npos || at == std::string::npos) continue;
            at += field.size();
            return line.substr(at, line.find('"', at) - at);
        }
        return std::string();
    };
    const std::pair<const char*, Check> openers[] = {
        {"targetPopup", TargetsPopup},  {"completedPopup", APopup}, {"plus5MovesPopup", APopup},
        {"amazingPopup", APopup},       {"excellentPopup", APopup}, {"greatPopup", APopup},
        {"winPopup", APopup},           {"finalLosePopup", APopup},
    };
    for (const auto& [opener, check] : openers) {
        std::string path = opened(opener);
        EXPECT_FALSE(path.empty()) << "the Play scene has no " << opener;
        if (!path.empty()) cases.push_back({path, check});
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto prefab = engine::Resources::Load<engine::Template>(c.path);
        ASSERT_NE(prefab, nullptr);
        engine::GameObject* made = engine::Instantiate(prefab, nullptr, false);
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(c.check(made));
        engine::DestroyImmediate(made);
    }
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

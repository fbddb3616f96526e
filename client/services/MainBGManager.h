#pragma once
// The main screen's background: dimmed, with its extra decorations hidden, while the board is covered.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "framework/Singleton.h"

namespace GameClient {

class MainBGManager : public Singleton<MainBGManager> {
public:
    engine::Ref<engine::Image> flower;
    engine::Ref<engine::Image> word;
    std::vector<engine::Ref<engine::GameObject>> hide;

    /// White at alpha 0.58 on both pictures; the `hide` objects go.
    void onMainBoardCover();
    /// Opaque white again; the `hide` objects come back.
    void onMainBoardResume();
    static void Describe(engine::Reflect<MainBGManager>& r);

private:
    void Apply(float alpha, bool shown);
};

}  // namespace GameClient

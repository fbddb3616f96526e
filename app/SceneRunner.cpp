/*
 * Plays a scene script against the running game and reports what the screen and the save hold
 * after each line. Run parses the script, waits for the client host, then takes each line through
 * RunLine, Settle and, if asked, DumpState; LevelRunner calls the same steps for scene lines
 * inside a level script. All input and frames go through a Driver, a set of callbacks that lets
 * the same code work headless or in a window. The number of host calls already reported is kept
 * between dumps, so the order of SkipHostCalls and the dumps matters.
 */
#include "app/SceneRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>

#include "app/LevelRunner.h"
#include "app/SceneScript.h"
#include "app/Screenshot.h"
#include "app/WindowInput.h"
#include "board/services/IPopup.h"
#include "client/Client.h"
#include "client/ModMenu.h"
#include "client/bridge/DesktopHost.h"
#include "client/bridge/NativeModule.h"
#include "client/game-centre/ZentraCenter.h"
#include "client/modules/PalloPassLogin.h"
#include "client/services/QRCodeDialog.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/WindowHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GUI.h"
#include "engine/ui/GuiSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "framework/json/JToken.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/config/Configure.h"
#include "game-data/data/Defines.h"
#include "game-data/data/GameEnums.h"
#include "game-data/progress/GameData.h"
#include "level-flow/SceneTransition.h"
#include "meta/daily/DailyRewards.h"
#include "meta/daily/DailyTask.h"
#include "meta/daily/FortuneWheelManager.h"
#include "meta/map/ActionPointManager.h"
#include "meta/map/ActionPointPopup.h"
#include "meta/map/MapScene.h"
#include "meta/settings/BackgroundMusic.h"
#include "meta/shop/VIPManager.h"
#include "ui/UIStateDump.h"
#include "ui/focus/FocusManager.h"

namespace tessel {

namespace {

using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;
using Tessel::Security::PlayerPrefsAES;

// One infinite-energy period, in seconds.
constexpr int64_t kInfinitePeriod = 1800;

// Climbs from the object to its root and puts each parent's name in front, giving for example
// "Canvas/Panel/Ok". Siblings with the same name share one path, so a path need not be unique.
std::string PathOf(engine::GameObject* go) {
    std::string path = go->name;
    for (engine::Transform* t = go->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name + "/" + path;
    return path;
}

// Visits a parent before its children, in child order, inactive objects included. The visitor has
// no way to end the walk, so callers that want the first match must ignore later visits
// themselves.
template <class F>
void Walk(engine::GameObject* go, const F& visit) {
    visit(go);
    engine::Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) Walk(t->GetChild(i)->gameObject(), visit);
}

/// The object a path names, active or not: names from a root joined by "/"; "*/" + tail: the first active
/// object whose path ends so.
engine::GameObject* Resolve(engine::World& world, const std::string& path) {
    engine::GameObject* found = nullptr;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (path.rfind("*/", 0) == 0) {
        const std::string tail = path.substr(2);
        for (engine::GameObject* root : world.Roots()) {
            if (root->IsDestroying()) continue;
            Walk(root, [&](engine::GameObject* go) {
                if (found || !go->activeInHierarchy()) return;
                const std::string full = PathOf(go);
                // The tail must begin at a whole name: "Ok" fits "Canvas/Ok" but not
                // "Canvas/BookOk". For "Canvas/Ok" (9 characters) and "Ok" (2) the comparison
                // starts at 9 - 2 - 1 = 6, the slash. The size test before it keeps that
                // subtraction from wrapping below zero.
                if (full == tail ||
                    (full.size() > tail.size() &&
                     full.compare(full.size() - tail.size() - 1, std::string::npos, "/" + tail) == 0))
                    found = go;
            });
            if (found) break;
        }
        return found;
    }
    // A full path also finds inactive objects, which lets Click answer "hidden" instead of "no
    // such object". When several objects share the path, the first in walk order is taken.
    for (engine::GameObject* root : world.Roots()) {
        if (root->IsDestroying()) continue;
        Walk(root, [&](engine::GameObject* go) {
            if (!found && PathOf(go) == path) found = go;
        });
        if (found) break;
    }
    return found;
}

// An object counts as within itself. Click relies on the climb through the parents because the
// raycast may hit a label or image inside the button that the script names.
bool IsWithin(engine::GameObject* go, engine::GameObject* ancestor) {
    for (engine::Transform* t = go->transform(); t; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}

engine::Vector2 ScreenCentre(engine::GameObject* go) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(go->transform())) {
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre whatever the
        // pivot: (100, 200) and (300, 260) give (200, 230).
        engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        engine::Canvas* canvas = go->GetComponentInParent<engine::Canvas>();
        // A nested canvas is drawn the way its root is, so the root's render mode decides how the
        // point is converted.
        if (canvas && canvas->rootCanvas()) canvas = canvas->rootCanvas();
        // On an overlay canvas world units are already screen pixels. In the other modes the point
        // has to go through the main camera, or is used as it stands when there is none.
        if (!canvas || canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay)
            return {centre.x, centre.y};
        engine::Camera* camera = engine::Camera::main();
        engine::Vector3 screen = camera ? camera->WorldToScreenPoint(centre) : centre;
        return {screen.x, screen.y};
    }
    engine::Camera* camera = engine::Camera::main();
    engine::Vector3 world = go->transform()->position();
    engine::Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
    return {screen.x, screen.y};
}

// Rounds up, so at least the asked time passes: with a step of 0.02, 0.05 seconds is 2.5 steps and
// gives 3 frames. The small subtraction keeps a quotient a hair above a whole number, from
// floating-point division, from costing an extra frame. Zero seconds gives zero frames.
int FramesFor(engine::World& world, double seconds) {
    return static_cast<int>(std::ceil(seconds / world.clocks().settings().frameStep - 1e-9));
}

/// [count, claimed] of each daily task, in task-number order.
JArray DailyTasks() {
    JArray tasks;
    for (int n = 0; n < kTaskTypeCount; ++n) {
        const TaskType t = static_cast<TaskType>(n);
        // A task with nothing stored still gets an entry, [0, false], so a task's position in the
        // array is its number.
        tasks.Add(JArray{PlayerPrefsAES::GetInt(DailyTask::ProgressKey(t), 0),
                         PlayerPrefsAES::GetBool(DailyTask::ReceiveKey(t), false)});
    }
    return tasks;
}

// Reads most values straight from the stored preferences, with a default for each missing key, so
// the result has the same members in every scene, whether or not the objects that own the values
// are alive.
JObject Saved() {
    JObject items;
    int coins = 0;
    for (int i = 0; i < kRewardTypeCount; ++i) {
        const std::string name = RewardTypeName(static_cast<RewardType>(i));
        const int amount = PlayerPrefsAES::GetInt(name, 0);
        items.Add(name, amount);
        if (static_cast<RewardType>(i) == RewardType::PlayCoin) coins = amount;
    }
    int totalStar = 0;
    // The stars are added up from the per-level results, not read from a stored total. An entry
    // that is not an object is passed over, and one without a star count adds 0.
    JObject levels = JObject::OptParse(PlayerPrefsAES::GetString(Configure::level_data, "{}"));
    for (const std::string& key : levels.Keys()) {
        JToken result = levels[key];
        if (result.IsObject()) totalStar += result[Configure::level_star].OptInt(0);
    }
    const int64_t infiniteStart = PlayerPrefsAES::GetLong("LastUseInfiniteAP", 0);
    const int64_t overlay = PlayerPrefsAES::GetInt(Configure::OVERLAY_TIME, 0);
    // A stacked run keeps its own end; saves without it tell the end by the run's start.
    int64_t infiniteUntil = PlayerPrefsAES::GetLong(ActionPointManager::InfiniteAPEnd, 0);
    // The run lasts one period plus one for each stacked use: a start of 1000 with an overlay of 1
    // ends at 1000 + 2 * 1800 = 4600. With neither an end nor a start stored the value stays as
    // read, 0 by default.
    if (infiniteUntil <= 0 && infiniteStart) infiniteUntil = infiniteStart + (overlay + 1) * kInfinitePeriod;
    // The mail cache is read through the plain preferences, unlike the encrypted entries around
    // it. If parsing yields a null array, the count below is 0.
    const JArray mails =
        JArray::OptParse(engine::PlayerPrefs::GetString(GameClient::Defines::MailCache, "[]"));
    return JObject{{"coins", coins},
                   {"items", items},
                   {"actionPoints", PlayerPrefsAES::GetInt("CurrentActionPoint", 0)},
                   {"infiniteUntil", infiniteUntil},
                   {"apPeriodStart", PlayerPrefsAES::GetLong(ActionPointManager::LastAddAPTime, 0)},
                   {"apVideosLeft", PlayerPrefsAES::GetInt(ActionPointPopup::WATCHADTIMES, 0)},
                   {"musicOn", BackgroundMusic::IsOn(BackgroundMusic::kMusicSwitch)},
                   {"soundOn", BackgroundMusic::IsOn(BackgroundMusic::kSoundSwitch)},
                   {"openedLv", PlayerPrefsAES::GetInt(Configure::opened_level, 1)},
                   {"totalStar", totalStar},
                   {"vip", VIPManager::Ins() && VIPManager::Ins()->isVip()},
                   {"signInDay", PlayerPrefsAES::GetInt("LastDayNum", 0)},
                   {"mails", mails == nullptr ? 0 : mails.Count()},
                   {"lang", PlayerPrefsAES::GetString("lang", "")},
                   {"udid", PlayerPrefsAES::GetString(GameClient::Defines::SettingUDID, "")},
                   {"adRemoved", PlayerPrefsAES::GetBool(Configure::IS_REMOVE_AD, false)},
                   {"sns", JObject{{"Facebook", PlayerPrefsAES::GetBool("SNS_Facebook", false)},
                                   {"Google", PlayerPrefsAES::GetBool("SNS_Google", false)}}},
                   // The map's chests, star road and rating prompt.
                   {"levelChest", JArray{PlayerPrefsAES::GetInt(Configure::CURRENT_LEVELCHEAST_LEVEL, 0),
                                         PlayerPrefsAES::GetBool(Configure::IS_LEVELCHEAST_ON, false)}},
                   {"airdropClick", PlayerPrefsAES::GetLong(Configure::CHEAST_CLICK, 0)},
                   {"receiveStar", PlayerPrefsAES::GetInt(GameData::RECEIVE_STAR, 0)},
                   {"hadAlreadyReview", PlayerPrefsAES::GetBool(MapScene::kHadAlreadyReview, false)},
                   // The daily tasks, the sign-in and the lucky wheel.
                   {"lastSignIn", PlayerPrefsAES::GetLong(DailyRewards::LAST_REWARD_TIME, 0)},
                   {"weekEnd", PlayerPrefsAES::GetLong(DailyRewards::END_TIME, 0)},
                   {"tasks", DailyTasks()},
                   {"lastFreeSpin", PlayerPrefsAES::GetLong(FortuneWheelManager::LAST_FREE_TIME, 0)},
                   {"luckyTurnNum", PlayerPrefsAES::GetInt(GameData::LUCKY_TURN_NUM, 0)},
                   {"boxOn", JArray::OptParse(PlayerPrefsAES::GetString(FortuneWheelManager::BOX_ON, "[]"))},
                   {"refreshLevel", PlayerPrefsAES::GetInt(FortuneWheelManager::LastCostAddLevel, 0)},
                   // The shop's restore and the starter pack: [videos watched, obtained].
                   {"hasResumed", PlayerPrefsAES::GetBool(GameClient::Defines::HasResumed, false)},
                   {"starterPack",
                    JArray{PlayerPrefsAES::GetInt(GameClient::Defines::StartPackNum, 0),
                           PlayerPrefsAES::GetBool(GameClient::Defines::hadAlreadyPayStarterpack, false)}}};
}

/// A line as the dump and the errors show it: what a type line typed may be a password or card data, so it
/// shows as dots, one a character.
std::string Shown(const SceneLine& line) {
    if (line.kind != SceneLine::Kind::Type) return line.text;
    std::string dots;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and add no dot. "é" is C3 A9: C3 masks
    // to C0 and gives a dot, A9 masks to 80 and gives none, so one character shows as one dot.
    for (unsigned char c : line.typed)
        if ((c & 0xC0) != 0x80) dots += "\u2022";
    return "type " + line.argument + " \"" + dots + "\"";
}

/// The stored account: its name, the agreement and whether a password is kept (never which).
JObject SavedAccount() {
    using GameClient::PalloPassLogin;
    return JObject{{"username", PalloPassLogin::Username()},
                   {"agreed", PalloPassLogin::UserAgree()},
                   {"hasPassword", !PalloPassLogin::Password().empty()}};
}

}  // namespace

// A script that comes with a level belongs to LevelRunner, which builds its own SceneRunner for
// the scene lines, so the two kinds of run exclude each other.
bool SceneRunner::Wanted(const AppOptions& options) {
    return !options.script.empty() && !LevelRunner::Wanted(options);
}

// Writes straight into the input device, and the next frame picks the changes up. The frame
// callback holds a reference to the world, which must therefore outlive the driver.
SceneRunner::Driver SceneRunner::Headless(engine::World& world) {
    Driver d;
    d.frame = [&world] { world.Step(); };
    d.pointer = [](engine::Vector2 at, bool down) {
        // The move comes first so that the button changes at the new position and not at the old
        // one.
        engine::InputDevice::MouseMove(at);
        engine::InputDevice::MouseButton(0, down);
    };
    d.move = [](engine::Vector2 at) { engine::InputDevice::MouseMove(at); };
    d.text = [](const std::string& utf8) { engine::InputDevice::Text(utf8); };
    d.key = [](int code, bool down) {
        if (down)
            engine::InputDevice::KeyDown(static_cast<engine::KeyCode>(code));
        else
            engine::InputDevice::KeyUp(static_cast<engine::KeyCode>(code));
    };
    return d;
}

// Sends input by way of the window's event path instead of setting the device directly. The
// callbacks refer to the world and the window host, so both must outlive the driver.
SceneRunner::Driver SceneRunner::Windowed(engine::World& world, engine::WindowHost& host) {
    Driver d;
    d.frame = [&world, &host] {
        // Events are pumped before the step, so input pushed since the last frame can reach the
        // game in this one; the wait afterwards keeps the run at the window's pace.
        host.PumpEvents();
        world.Step();
        host.WaitForNextFrame();
    };
    // The pointer mapping is asked for at each event and not stored, so a change in it takes
    // effect with the next press or move.
    d.pointer = [&host](engine::Vector2 at, bool down) { PushPointer(host.PointerMapping(), at, down); };
    d.key = [](int code, bool down) { PushKey(code, down); };
    d.move = [&host](engine::Vector2 at) { PushPointerMove(host.PointerMapping(), at); };
    d.text = [](const std::string& utf8) { PushText(utf8); };
    // Makes PressGui click at a button's place on the screen instead of asking the GUI to press it
    // by its text.
    d.guiByPointer = true;
    return d;
}

// Stops early once the game has asked to quit, so a long wait does not go on stepping a finished
// game. A count of zero or less runs nothing.
void SceneRunner::Frames(int count) {
    for (int i = 0; i < count && !engine::Application::quitRequested(); ++i) driver_.frame();
}

// Runs frames until no scene change is under way. The test comes before the frame, so a scene at
// rest costs none. A quit counts as settled: the callers then look at the quit flag themselves and
// end the run without an error.
bool SceneRunner::Settle(engine::World& world) {
    const int limit = FramesFor(world, kLimit);
    for (int i = 0; i < limit; ++i) {
        if (engine::Application::quitRequested()) return true;
        if (!SceneTransition::isLoading && !world.IsSceneLoadPending()) return true;
        driver_.frame();
    }
    // Asked once more because the last frame allowed may have been the one that finished the load.
    return !SceneTransition::isLoading && !world.IsSceneLoadPending();
}

// Checks everything before it touches the pointer, so a refused click leaves the game as it was.
// The result is 0 or the exit status 2, with the reason on stderr.
int SceneRunner::Click(engine::World& world, const SceneLine& line) {
    const std::string& path = line.argument;
    engine::GameObject* target = Resolve(world, path);
    auto refuse = [&](const char* why) {
        std::fprintf(stderr, "tessel-match: line %d: %s: %s\n", line.number, path.c_str(), why);
        return 2;
    };
    if (!target) return refuse("no such object");
    if (!target->activeInHierarchy()) return refuse("hidden");
    const engine::Vector2 at = ScreenCentre(target);
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return refuse("no event system to press it");
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(at, hits);
    // Only the first hit counts, since that is the object a real press would reach. It may be the
    // target or anything below it in the hierarchy; any other object in front means the target is
    // covered.
    if (hits.empty() || !hits.front().gameObject.Get() || !IsWithin(hits.front().gameObject.Get(), target))
        return refuse(hits.empty() ? "nothing to press at its centre" : "covered");
    // Press and release each get a frame of their own. If both came before one step, the game
    // would have no frame in which the button is simply held down.
    driver_.pointer(at, true);
    driver_.frame();
    driver_.pointer(at, false);
    driver_.frame();
    return 0;
}

// Works in three stages: a click to focus the field, a check that it took the focus, then the text
// in a single frame. Any failure gives 2, and nothing is typed before the focus is confirmed.
int SceneRunner::Type(engine::World& world, const SceneLine& line) {
    auto refuse = [&](const char* why) {
        std::fprintf(stderr, "tessel-match: line %d: %s: %s\n", line.number, line.argument.c_str(), why);
        return 2;
    };
    engine::GameObject* target = Resolve(world, line.argument);
    // A target that was not found passes this test on purpose: Click below looks it up again and
    // reports it as missing.
    if (target && !target->GetComponent<engine::InputField>()) return refuse("not an input field");
    // Focused by a press, as a player's finger would: a hidden or covered field is refused like a click.
    SceneLine press = line;
    // The copy keeps the line's number and path, so Click's messages still point at the right
    // script line.
    press.kind = SceneLine::Kind::Click;
    if (int status = Click(world, press)) return status;
    // Looks the field up by path each time instead of keeping a pointer, because the frames run in
    // between may destroy or replace the object.
    auto fieldNow = [&]() -> engine::InputField* {
        engine::GameObject* go = Resolve(world, line.argument);
        return go ? go->GetComponent<engine::InputField>() : nullptr;
    };
    engine::InputField* field = fieldNow();
    if (!field || !field->isFocused()) return refuse("not editable");
    // The old text goes as a select-all and delete would take it; the new one comes in one frame.
    field->SetText("");
    driver_.text(line.typed);
    driver_.frame();
    // Ends the editing so that the field does not hold the focus into the next line. The frame
    // just run may have removed the field, and then there is nothing to do.
    if (engine::InputField* still = fieldNow()) still->DeactivateInputField();
    return 0;
}

// Drags straight up or down from the object's centre. Unlike Click it does not ask what lies on
// top there: the target only has to be active.
int SceneRunner::Drag(engine::World& world, const SceneLine& line) {
    engine::GameObject* target = Resolve(world, line.argument);
    if (!target || !target->activeInHierarchy()) {
        std::fprintf(stderr, "tessel-match: line %d: %s: %s\n", line.number, line.argument.c_str(),
                     target ? "hidden" : "no such object");
        return 2;
    }
    constexpr int kSteps = 10;
    const engine::Vector2 from = ScreenCentre(target);
    driver_.pointer(from, true);
    driver_.frame();
    for (int k = 1; k <= kSteps; ++k) {
        // Each offset is measured from the start, not from the last point, so rounding does not
        // build up. For 200 pixels the ten moves land at 20, 40 and so on up to 200, one per
        // frame.
        driver_.move(from +
                     engine::Vector2(0, static_cast<float>(line.pixels) * static_cast<float>(k) / kSteps));
        driver_.frame();
    }
    // The release is at the point of the last move, so it adds no further travel to the drag.
    driver_.pointer(from + engine::Vector2(0, static_cast<float>(line.pixels)), false);
    driver_.frame();
    return 0;
}

// Finds the button by its exact text. Depending on the driver, the GUI itself presses it or the
// pointer clicks it; both ways return 2 when no such button shows.
int SceneRunner::PressGui(const SceneLine& line) {
    auto missing = [&] {
        std::fprintf(stderr, "tessel-match: line %d: no GUI button shows \"%s\"\n", line.number,
                     line.argument.c_str());
        return 2;
    };
    if (!driver_.guiByPointer) {
        // Pressed in the next GUI pass, as a click would; a button no component draws cannot be.
        auto shown = std::make_shared<bool>(false);
        // The flag is shared with the callback, so it stays valid even if the callback is held
        // longer than this call. It starts out false, so a request that goes unanswered during the
        // frame counts as a missing button.
        engine::GUI::PressButton(line.argument, [shown](bool s) { *shown = s; });
        driver_.frame();
        return *shown ? 0 : missing();
    }
    // The buttons the last pass showed; the press goes down and up at the button's centre.
    for (const auto& button : engine::GuiSystem::Get().shownButtons()) {
        // The first button with the text wins. The function returns from inside the loop after its
        // frames, so it never steps on through a list that a GUI pass may have rebuilt.
        if (button.text != line.argument) continue;
        // GUI rectangles count y from the top and the pointer counts it from the bottom, so y is
        // flipped. On a screen 600 high, a button at y 100 with height 40 has its centre at 120
        // and is pressed at 600 - 1 - 120 = 479.
        const engine::Vector2 at{
            button.rect.x + button.rect.width * 0.5f,
            static_cast<float>(engine::Screen::height()) - 1 - (button.rect.y + button.rect.height * 0.5f)};
        driver_.pointer(at, true);
        driver_.frame();
        driver_.pointer(at, false);
        driver_.frame();
        return 0;
    }
    return missing();
}

int SceneRunner::Open(const SceneLine& line) {
    // The entries that only other builds' screens open; each shows what its screen would.
    if (line.entry == "qr") {
        // Handled ahead of the client lookup because the dialog is shown without one.
        GameClient::QRCodeDialog::Show(line.argument);
        driver_.frame();
        return 0;
    }
    GameClient::Client* client = GameClient::Client::Ins();
    if (!client) {
        std::fprintf(stderr, "tessel-match: line %d: no client host to open %s\n", line.number,
                     line.entry.c_str());
        return 2;
    }
    // An entry that is neither of the two named here, nor "qr" above, ends at the ad. The null
    // arguments mean that no callback hears how the screen was closed.
    if (line.entry == "login")
        client->Login().Login(false, nullptr);
    else if (line.entry == "usercentre")
        client->Login().OpenUserCenter();
    else
        client->Ads().ShowPalloAd(nullptr);
    driver_.frame();
    return 0;
}

// Carries out one line and returns 0 or the exit status that should end the run. It does not wait
// for a scene load that the line may have set off: both callers run Settle afterwards, before they
// dump or go on.
int SceneRunner::RunLine(engine::World& world, const SceneLine& line) {
    using Kind = SceneLine::Kind;
    auto& clocks = world.clocks();
    switch (line.kind) {
        case Kind::Click:
            return Click(world, line);
        case Kind::Wait:
            Frames(FramesFor(world, line.seconds));
            return 0;
        case Kind::Clock:
            // The seconds are cut to a whole number before the multiplication, so 2.7 moves the
            // clock by 2000 milliseconds. No frame is run here, so the game meets the new time in
            // whichever frame comes next.
            clocks.SetUnixMilliseconds(clocks.UnixMilliseconds() + static_cast<int64_t>(line.seconds) * 1000);
            return 0;
        case Kind::Pause:
            // The clock moves between the two messages, so pause handlers see the time of leaving
            // and resume handlers the time of return. That gap is what any reckoning of time away
            // works from.
            world.SendApplicationPause(true);
            clocks.SetUnixMilliseconds(clocks.UnixMilliseconds() + static_cast<int64_t>(line.seconds) * 1000);
            world.SendApplicationPause(false);
            driver_.frame();
            return 0;
        case Kind::Key:
            driver_.key(line.keyCode, true);
            driver_.frame();
            driver_.key(line.keyCode, false);
            driver_.frame();
            return 0;
        case Kind::Hold:
            // Down now, up once the seconds have passed: the frame of the release is the first after them.
            driver_.key(line.keyCode, true);
            driver_.frame();
            // One frame with the key down has already run, so it is taken off. With a step of
            // 0.02, holding for 1 second is 50 frames: 1 above, 49 here, and the release is seen
            // in the 51st.
            Frames(std::max(0, FramesFor(world, line.seconds) - 1));
            driver_.key(line.keyCode, false);
            driver_.frame();
            return 0;
        case Kind::Shot: {
            std::string error;
            // A failed save ends the run with 1; a line that names something it cannot use gives
            // 2.
            if (SaveScreenshotPng(line.argument, &error)) return 0;
            std::fprintf(stderr, "tessel-match: line %d: the screenshot was not saved: %s\n", line.number,
                         error.c_str());
            return 1;
        }
        case Kind::Gui:
            return PressGui(line);
        case Kind::Drag:
            return Drag(world, line);
        case Kind::Type:
            return Type(world, line);
        case Kind::Open:
            return Open(line);
    }
    return 0;
}

// The whole script is parsed before the first frame, so a mistake in its last line ends the run
// before anything has been played.
int SceneRunner::Run(engine::World& world) {
    std::optional<std::string> text = SceneScript::ReadFile(options_.script);
    if (!text) return 2;
    std::istringstream in(*text);
    SceneScript script = SceneScript::Parse(in);
    if (!script.ok()) {
        std::fprintf(stderr, "%s: %s\n", options_.script.c_str(), script.error.c_str());
        return 2;
    }
    const int bootLimit = FramesFor(world, kLimit);
    // Lines may need the client host, which becomes ready only after some frames of the boot. The
    // wait is bounded by the same limit as Settle, so a boot that never finishes ends with status
    // 1.
    for (int i = 0; i < bootLimit && !GameClient::Client::IsInited(); ++i) driver_.frame();
    if (!GameClient::Client::IsInited()) {
        std::fprintf(stderr, "tessel-match: the client host was not ready within %g game seconds\n", kLimit);
        return 1;
    }
    SkipHostCalls();

    int step = 0;
    for (const SceneLine& line : script.lines) {
        ++step;
        if (int status = RunLine(world, line)) return status;
        // Settling comes before the dump, so the printed state is that of the scene the line led
        // to and not of one half loaded.
        if (!Settle(world)) {
            std::fprintf(stderr, "tessel-match: line %d did not settle within %g game seconds: %s\n",
                         line.number, kLimit, Shown(line).c_str());
            return 1;
        }
        if (options_.dumpState) std::printf("%s\n", DumpState(step, Shown(line)).c_str());
        if (engine::Application::quitRequested()) break;  // the game quit: later lines do not run
    }
    std::fflush(stdout);
    return 0;
}

// Marks all calls recorded so far as already shown: after 5 calls during the boot, the next dump
// starts at index 5. With a host that is not the desktop one there is no record to read, and the
// mark stays put.
void SceneRunner::SkipHostCalls() {
    if (auto* host = dynamic_cast<GameClient::DesktopHost*>(&GameClient::NativeModule::Host()))
        hostCallsShown_ = host->record.size();
}

// Reading this changes state: the host calls returned are marked as shown, so a second call
// straight after gives an empty host list. Call it once for each dump and keep the result.
JObject SceneRunner::ScreenAndSaved() {
    engine::World& world = engine::World::Current();
    JArray popups;
    for (engine::GameObject* root : world.Roots()) {
        // Nothing below an inactive root can be active, so the whole tree is skipped.
        if (root->IsDestroying() || !root->activeInHierarchy()) continue;
        Walk(root, [&](engine::GameObject* go) {
            if (go->activeInHierarchy() && go->GetComponent<IPopup>()) popups.Add(PathOf(go));
        });
    }
    // The boot menu's dialogs lie over every popup of the game.
    if (GameClient::ModMenu* menu = GameClient::ModMenu::Ins())
        for (const auto& page : menu->Pages)
            for (const auto& group : page->Groups)
                for (const auto& item : group->Items)
                    if (engine::GameObject* shown = item.Instance.Get(); shown && shown->activeInHierarchy())
                        popups.Add(PathOf(shown));
    JArray host;
    if (auto* desktop = dynamic_cast<GameClient::DesktopHost*>(&GameClient::NativeModule::Host())) {
        // Starts where the last dump ended, so each call appears in one dump only, in the order it
        // was recorded.
        for (size_t i = hostCallsShown_; i < desktop->record.size(); ++i)
            host.Add(GameClient::DesktopHost::ToJson(desktop->record[i]));
        hostCallsShown_ = desktop->record.size();
    }
    JObject saved = Saved();
    saved.Add("account", SavedAccount());
    return JObject{{"popups", popups}, {"host", host}, {"saved", saved}};
}

std::string SceneRunner::DumpState(int step, const std::string& line) {
    engine::World& world = engine::World::Current();
    // The focus navigation's focused item, when it holds one.
    JToken focus(static_cast<const char*>(nullptr));
    // Existence is tested before the manager is asked for, so taking a dump does not depend on the
    // focus navigation being in use. Without a manager or a focused item the member stays null.
    if (Tessel::Focus::FocusManager::Exists())
        if (Tessel::Focus::FocusItem* item = Tessel::Focus::FocusManager::Ins()->CurrentFocusItem.Get())
            focus = JToken(PathOf(item->gameObject()));
    // Taken once into a variable because three members come from it, and another call would lose
    // the host calls.
    JObject shown = ScreenAndSaved();
    const std::string scene = world.activeScene().name;
    JObject state{
        {"step", step},   {"line", line},          {"scene", scene},         {"popups", shown["popups"]},
        {"focus", focus}, {"host", shown["host"]}, {"saved", shown["saved"]}};
    // The UI framework's demonstration screens show their stacks and grids too.
    if (scene != "Splash" && scene != "Map" && scene != "Play") {
        // These screens are recognised by exclusion: any scene other than the three named above
        // gets the two extra members.
        JObject ui = TesselUI::UIStateDump();
        state.Add("stacks", ui["stacks"]);
        state.Add("grids", ui["grids"]);
    }
    return state.ToString();
}

}  // namespace tessel

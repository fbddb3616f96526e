/*
 * Keeps the run's settings, its quit flag and the after-first-scene calls in one process-wide
 * state that the static accessors read and write. The string getters return references into that
 * state, so a reference held across a later setter call reads the new text. Quit only raises a
 * flag, which stays up until ClearQuitRequest.
 */
#include "engine/core/Application.h"

#include <vector>

namespace engine {

namespace {
struct AppState {
    std::string dataPath = ".";
    std::string resources = "assets/Resources";
    std::string streaming = "assets/StreamingAssets";
    std::string scenes = "assets/Scenes";
    std::string version = "1.0.0";
    bool headless = true;
    bool quit = false;
    int targetFrameRate = -1;
    bool keptAwake = false;
    std::vector<std::function<void()>> afterFirstScene;
};
// Built on the first call, so static initialisers in other source files can already use
// Application.
AppState& S() {
    static AppState s;
    return s;
}
}  // namespace

const std::string& Application::persistentDataPath() { return S().dataPath; }
void Application::SetPersistentDataPath(const std::string& path) { S().dataPath = path; }
const std::string& Application::resourcesPath() { return S().resources; }
void Application::SetResourcesPath(const std::string& path) { S().resources = path; }
const std::string& Application::streamingAssetsPath() { return S().streaming; }
void Application::SetStreamingAssetsPath(const std::string& path) { S().streaming = path; }
const std::string& Application::scenesPath() { return S().scenes; }
void Application::SetScenesPath(const std::string& path) { S().scenes = path; }
bool Application::isHeadless() { return S().headless; }
void Application::SetHeadless(bool headless) { S().headless = headless; }
const std::string& Application::version() { return S().version; }
void Application::Quit() { S().quit = true; }
bool Application::quitRequested() { return S().quit; }
void Application::ClearQuitRequest() { S().quit = false; }
int Application::targetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
bool Application::screenKeptAwake() { return S().keptAwake; }
void Application::SetScreenKeptAwake(bool awake) { S().keptAwake = awake; }
void Application::AddAfterFirstSceneLoad(std::function<void()> fn) {
    // An empty std::function would throw std::bad_function_call when run, so it is dropped here.
    if (fn) S().afterFirstScene.push_back(std::move(fn));
}
void Application::RunAfterFirstSceneLoad() {
    // A call added during the walk waits for the next run; the list is not emptied, so the earlier
    // calls run again then too.
    std::vector<std::function<void()>> calls = S().afterFirstScene;  // a call may add another
    for (auto& fn : calls) fn();
}

}  // namespace engine

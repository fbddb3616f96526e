#include "engine/core/Application.h"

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
};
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

}  // namespace engine

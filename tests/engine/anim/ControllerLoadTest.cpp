// Controllers load from the resources by path, through the asset loader registry.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

class ControllerLoad : public ::testing::Test {
protected:
    // The resources path belongs to the whole process, so the old one is saved before it is
    // pointed at a folder inside the harness's data directory. "UI" is created here because an
    // output stream doesn't create folders.
    void SetUp() override {
        RegisterAnimTypes();
        previous = Application::resourcesPath();
        root = h.dataDir() / "Resources";
        std::filesystem::create_directories(root / "UI");
        Application::SetResourcesPath(root.string());
    }
    void TearDown() override { Application::SetResourcesPath(previous); }
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before a load reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }

    engine::testing::Harness h;
    std::filesystem::path root;
    std::string previous;
};

TEST_F(ControllerLoad, LoadsByPathAndRefusesABadFileWithOneLine) {
    Write(
        "UI/Popup.controller.json",
        R"({"states": [ {"name": "Open", "transitions": [ {"to": "Close", "exitTime": 1} ]}, {"name": "Close"} ]})");
    Write("UI/Broken.controller.json",
          R"({"states": [ {"name": "Open", "transitions": [ {"to": "Gone", "exitTime": 1} ]} ]})");
    auto popup = Resources::Load<AnimatorController>("UI/Popup");
    ASSERT_TRUE(popup) << h.log().Dump();
    EXPECT_EQ(popup->states.size(), 2u);
    // The document names no default state, so the first one listed is taken.
    EXPECT_EQ(popup->states[popup->defaultState].name, "Open");
    EXPECT_EQ(Resources::Load<AnimatorController>("UI/Broken"), nullptr);
    // The one error must name the file, and the check after it wants the reason as well.
    EXPECT_EQ(h.log().Count("Broken.controller.json", LogLevel::Error), 1) << h.log().Dump();
    EXPECT_TRUE(h.log().Contains("unknown state 'Gone'", LogLevel::Error));
    EXPECT_EQ(Resources::Load<AnimatorController>("UI/Missing"), nullptr);
}

}  // namespace



// Scenes as files: objects in file order with Awake/OnEnable, references across roots, the World's scene
// contract around them, and bad or unsafe scene names.

#include <gtest/gtest.h>

#include "engine/assets/SceneFiles.h"
#include "engine/core/Application.h"
#include "engine/testing/Harness.h"
#include "tests/engine/assets/AssetTestTypes.h"

using namespace engine;
using namespace assettest;

namespace {

// Loads scenes from fixture files through a provider registered on the harness's world, then
// checks the resulting objects, the log and the shared Awake log. SetUp keeps the old scenes path
// before pointing it at the fixtures, and empties the Awake log so that earlier tests leave no
// entries. TearDown removes the provider by the id it got and puts the path back. Tests load
// either through SceneManager followed by a Step, or through the harness's own LoadScene.
class SceneFiles : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAssetTestTypes();
        saved_ = Application::scenesPath();
        Application::SetScenesPath(FixturePath("Scenes"));
        provider_ = RegisterSceneFiles(h.world());
        AwakeLog().clear();
    }
    void TearDown() override {
        h.world().RemoveSceneProvider(provider_);
        Application::SetScenesPath(saved_);
    }
    engine::testing::Harness h;
    std::string saved_;
    int provider_ = 0;
};

TEST_F(SceneFiles, ObjectsComeInFileOrderWithTheirValuesBeforeAwake) {
    std::vector<std::string> loaded;
    h.world().sceneLoaded.Add([&](Scene s, LoadSceneMode) {
        loaded.push_back(s.name);
        EXPECT_NE(GameObject::Find("Board"), nullptr) << "the objects exist when the event is raised";
    });
    ASSERT_TRUE(h.world().CanLoadScene("Demo"));
    SceneManager::LoadScene("Demo");
    // The requested load is carried out within this step, so the event and the new objects can be
    // checked right after it.
    h.Step();
    EXPECT_EQ(loaded, (std::vector<std::string>{"Demo"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Demo");
    std::vector<std::string> roots;
    for (GameObject* r : h.world().Roots()) roots.push_back(r->name);
    EXPECT_EQ(roots, (std::vector<std::string>{"Main Camera", "Board", "Canvas"}));
    // Board's buddy wakes after Board, and Cell's buddy sits under another root, so references
    // must be resolved across the whole scene before the first Awake.
    EXPECT_EQ(AwakeLog(),
              (std::vector<std::string>{"Board moveLeft=12 buddy=Moves", "Cell moveLeft=0 buddy=Main Camera",
                                        "Moves moveLeft=0 buddy=none"}));
    EXPECT_FALSE(h.Find("Board")->GetComponent<Piece>()->started()) << "the load ended the frame";
    h.Step();
    EXPECT_TRUE(h.Find("Board")->GetComponent<Piece>()->started())
        << "the scene's objects run the next frame";
    auto* canvas = dynamic_cast<TestRect*>(h.Find("Canvas")->transform());
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sizeDelta, (Vector2{720, 1280}));
    EXPECT_EQ(h.Find("Main Camera")->transform()->position(), (Vector3{0, 0, -10}));
}

TEST_F(SceneFiles, LoadingAgainReplacesTheObjects) {
    ASSERT_TRUE(h.LoadScene("Demo"));
    // A Ref tests false once its object is gone, where a raw pointer would dangle after the second
    // load.
    Ref<GameObject> first(h.Find("Board"));
    ASSERT_TRUE(h.LoadScene("Demo"));
    EXPECT_FALSE(first);
    EXPECT_NE(h.Find("Board"), nullptr);
    EXPECT_EQ(h.world().Roots().size(), 3u);
}

TEST_F(SceneFiles, ABadSceneFileLogsOneErrorAndCreatesNothing) {
    // The load itself reports success even though the content is bad; the failure shows in the log
    // and in the empty world.
    ASSERT_TRUE(h.LoadScene("Broken"));
    EXPECT_EQ(h.world().Roots().size(), 0u);
    EXPECT_EQ(h.log().ErrorCount(), 1) << h.log().Dump();
    EXPECT_TRUE(h.log().Contains(
        "Broken.scene.json: /objects/1/components/0/fields/buddy/ref: no object at 'Board/Nowhere'",
        LogLevel::Error))
        << h.log().Dump();
}

TEST_F(SceneFiles, NamesOutsideTheSceneFolderAreNotScenes) {
    // The second name leads back to an existing scene, so it is refused for its form, not for a
    // missing file.
    for (const char* name : {"Nowhere", "../Scenes/Demo", "/Demo", "Demo.scene", ""})
        EXPECT_FALSE(h.world().CanLoadScene(name)) << name;
}

}  // namespace

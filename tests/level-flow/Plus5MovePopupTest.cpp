// The five-moves notice moves itself under the first child of its parent's first child (in the Play scene:
// into the in-level display), keeping its local placement; alone under its parent it stays where it is.

#include <gtest/gtest.h>

#include "EndingsFixture.h"
#include "level-flow/plus5MovePopup.h"

namespace endings {
namespace {

TEST_F(EndingsFixture, TheFiveMovesNoticeMovesIntoTheDisplayKeepingItsLocalPlacement) {
    // The display is the canvas's first child here, as in the Play scene.
    display->transform()->SetSiblingIndex(0);
    engine::Transform* place = display->transform()->GetChild(0);
    ASSERT_NE(place, nullptr);
    engine::GameObject* popup = Open("Prefabs/Popups/Plus5MovesPopup", true, true);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->GetComponent<plus5MovePopup>(), nullptr);
    EXPECT_EQ(popup->transform()->parent(), place);
    EXPECT_EQ(popup->transform()->localPosition(), engine::Vector3::zero());
    h.RunFor(0.3);
    EXPECT_TRUE(popup->activeInHierarchy());
}

TEST_F(EndingsFixture, AloneUnderItsParentTheNoticeStays) {
    engine::GameObject* lonely = engine::GameObject::CreateWith<engine::RectTransform>("Lonely");
    auto prefab = UResources::Load<engine::Template>("Prefabs/Popups/Plus5MovesPopup");
    engine::GameObject* popup = engine::Instantiate(prefab, lonely->transform(), false);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->transform()->parent(), lonely->transform());
}

}  // namespace
}  // namespace endings

// Every shipped popup template keeps the rules the popup base relies on: a Popup at its root, an animator
// whose default state is "Open" and whose "Close" ends within the 0.5 s before the destroy, and a control
// that closes it.

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "tests/support/PopupTemplateCheck.h"

namespace screens {
namespace {

using PopupTemplatesTest = ScreensFixture;

TEST_F(PopupTemplatesTest, EveryPopupOpensAndClosesByItsAnimatorAndHasAClosingControl) {
    // The meta-game's popups name components of the layer above; its own tests check them the same way.
    const testsupport::PopupTemplateCount count =
        testsupport::CheckPopupTemplates(ShippedResources(), canvas->transform(), h);
    EXPECT_GE(count.checked, 2);
    EXPECT_GT(count.leftToHigherLayers, 0) << "the meta-game's popups are there and left to its tests";
}

}  // namespace
}  // namespace screens

// The widget demonstration scene from the command line: it loads without an error line, its pulse logs a
// loop end once a second, the button gives the raw image its own size, and the screenshot shows the slider
// coloured by its value and the ring open in its middle.

#include <array>
#include <fstream>
#include <set>

#include "engine/assets/Texture2D.h"
#include "framework/json/JToken.h"
#include "tests/app/BinaryRun.h"

namespace apptest {
namespace {

class WidgetDemoRun : public BinaryRunTest {
protected:
    Outcome Run(const std::string& script) {
        return Exec("", "--headless --data-dir " + DataDir("data") + " " + ScriptArg(script) +
                            " --dump-state --scene WidgetDemo");
    }
    static int Count(const std::string& text, const std::string& needle) {
        int n = 0;
        for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
        return n;
    }
};

TEST_F(WidgetDemoRun, EveryWidgetShowsAndThePulseLogsItsLoops) {
    fs::create_directories(TESSEL_SHOTS_DIR);
    const fs::path shot = fs::path(TESSEL_SHOTS_DIR) / "widget-demo.png";
    fs::remove(shot);
    Outcome r = Run("wait 3\nclick Canvas/Widgets/FixSize\nwait 0.2\nshot " + shot.string() + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Count(r.err, "[error]"), 0) << r.err;
    EXPECT_EQ(Count(r.err, "[Demo] loop end"), 3) << "a 1 s loop over 3.2 s: " << r.err;

    std::ifstream in(shot, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    std::string error;
    auto picture = engine::Texture2D::Decode(bytes, "png", &error);
    ASSERT_TRUE(picture) << error;
    ASSERT_EQ(picture->width, 1080);
    const std::vector<uint8_t>& rgba = picture->Pixels();
    auto at = [&](int x, int y) {
        size_t i = (static_cast<size_t>(y) * 1080 + static_cast<size_t>(x)) * 4;
        return std::array<int, 3>{rgba[i], rgba[i + 1], rgba[i + 2]};
    };
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4 * 7)
        colours.insert(uint32_t{rgba[i]} | uint32_t{rgba[i + 1]} << 8 | uint32_t{rgba[i + 2]} << 16);
    EXPECT_GT(colours.size(), 20u) << "a picture, not one flat colour";

    // The slider's fill at 0.3 of the way from red to green: orange.
    auto fill = at(100, 100);
    EXPECT_GT(fill[0], 220);
    EXPECT_GT(fill[1], 110);
    EXPECT_LT(fill[1], 190);
    EXPECT_LT(fill[2], 40);
    // The ring is green on its rim and open in its middle.
    auto rim = at(100 + 67, 620), middle = at(100, 620);
    EXPECT_GT(rim[1], 150);
    EXPECT_LT(rim[0], 140);
    EXPECT_LT(middle[1], 100) << "the background shows through";
    // The button gave the raw image its 90-pixel size on its frame's lower-left corner: the frame's own
    // colour shows in its middle, where the stretched picture was.
    auto frame = at(980, 620);
    EXPECT_NEAR(frame[0], 0x30, 6);
    EXPECT_NEAR(frame[1], 0x33, 6);
    EXPECT_NEAR(frame[2], 0x4A, 6);
}

}  // namespace
}  // namespace apptest

/*
 * Checks the two on-screen debug views by reading the text nodes they write to. One view shows
 * recent console messages; the other shows statistics panels, each with its own mode, bound by
 * name to child nodes in the JSON.
 */
#include <gmock/gmock.h>

#include "engine/ui/debug/console_view.h"
#include "engine/ui/debug/stats_overlay.h"
#include "engine/ui/graphics/text.h"
#include "runtime/objects/console.h"
#include "support/game_test.h"

namespace Engine {
namespace {

using DebugViews = GameTest;

// With room for two lines the oldest message falls out. A warning gets a prefix, while a plain
// message stands as it was logged.
TEST_F(DebugViews, TheConsoleShowsItsLatestLinesNewestLast) {
    const Ref<SceneObject> root = Instantiate(R"({"Canvas": {}, "ConsoleView": {"Text": "Lines", "MaxLines": 2},
        "children": [{"name": "Lines", "Text": {}}]})");
    Console::Log("first");
    Console::Warning("second");
    Console::Log("third");
    RunFrames(2);
    EXPECT_EQ(root->Find("Lines")->GetComponent<Text>()->GetText(), "warning: second\nthird");
    TakeMessages();
}

TEST_F(DebugViews, EachStatisticsPanelIsFullCompactOrHidden) {
    const Ref<SceneObject> root =
        Instantiate(R"({"Canvas": {}, "StatsOverlay": {"FrameRate": "Rate", "Memory": "Memory",
        "Device": "Device"}, "children": [{"name": "Rate", "Text": {}}, {"name": "Memory", "Text": {}},
        {"name": "Device", "Text": {}}]})");
    const Ref<StatsOverlay> overlay = root->GetComponent<StatsOverlay>();
    RunSeconds(1);
    using enum StatsOverlay::Panel;
    using Mode = StatsOverlay::PanelMode;
    // A fresh overlay shows the frame rate alone, in short.
    EXPECT_TRUE(root->Find("Rate")->Active());
    EXPECT_FALSE(root->Find("Memory")->Active());
    EXPECT_FALSE(root->Find("Device")->Active());
    // The pattern has to match the whole text, so the short form holds nothing but the number and
    // its unit.
    EXPECT_THAT(overlay->Describe(FrameRate), testing::MatchesRegex("[0-9]+ FPS"));

    overlay->SetMode(FrameRate, Mode::Full);
    overlay->SetMode(Memory, Mode::Compact);
    EXPECT_THAT(overlay->Describe(FrameRate), testing::HasSubstr("target 60"));
    EXPECT_THAT(overlay->Describe(Memory), testing::MatchesRegex("[0-9]+ MB"));
    // Changing a mode shows or hides the panel's node at once; no frame runs between the call and
    // this check.
    EXPECT_TRUE(root->Find("Memory")->Active());
    overlay->SetMode(FrameRate, Mode::Off);
    EXPECT_FALSE(root->Find("Rate")->Active());
    // A panel that is off describes itself as an empty text.
    EXPECT_EQ(overlay->Describe(FrameRate), "");
}

} // namespace
} // namespace Engine

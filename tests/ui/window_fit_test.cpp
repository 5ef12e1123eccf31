#include <fmt/format.h>

#include "engine/host/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/layout/layout.h"
#include "runtime/types/describe.h"
#include "support/game_test.h"
#include "support/windows_test.h"
#include "ui/windows/back_button_clicks.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {
namespace {

class FittedWindow : public Window {
public:
    explicit FittedWindow(std::string path) : Window(std::move(path)) {}
};
DESCRIBE(FittedWindow, Window) {}

/// The templates that the game opens as windows: a root with its own canvas that is shown and hidden as a window is
/// (a visibility of its own, or one of the components that only windows carry). The pieces that other windows include
/// have no canvas of their own, and the effects that have one are not shown as windows.
std::vector<std::string> WindowTemplates() {
    constexpr std::string_view Marks[] = {"DoubleAnimationVisibilityComponent", "MainScreenDialogComponent",
                                          "WindowBackgroundComponent", "StackableWindow", "WindowElement"};
    std::vector<std::string> windows;
    for (const std::string& key : Template::AllKeys()) {
        if (key.starts_with("Kit/"))
            continue;
        const Json& root = Template::Load(key)->Root();
        if (root.Find("Canvas") && std::ranges::any_of(Marks, [&](std::string_view mark) { return root.Find(mark); }))
            windows.push_back(key);
    }
    return windows;
}

/// Whether the window's card shrinks to the screen as a whole, as the kit's dialog does.
bool ShrinksToFit(const std::string& path) {
    const Json* children = Template::Load(path)->Root().Find("children");
    if (!children)
        return false;
    return std::ranges::any_of(children->AsArray(), [](const Json& child) {
        const Json* name = child.Find("name");
        return name && name->AsText() == "Card" && child.Find("FitInParent");
    });
}

class WindowFit : public WindowsTest {
protected:
    /// Whether the whole of the node lies on the canvas of the windows.
    static bool OnScreen(const SceneObject& node) {
        const auto canvas = Resolve<WindowManager>()->Node()->Find("Windows");
        const auto screen = canvas->WorldCorners();
        const float left = screen[0].x, bottom = screen[0].y, right = screen[2].x, top = screen[2].y;
        for (const Vector3& corner : node.WorldCorners()) {
            if (corner.x < left - 0.01f || corner.x > right + 0.01f || corner.y < bottom - 0.01f ||
                corner.y > top + 0.01f)
                return false;
        }
        return true;
    }
    /// The window's ways out that are shown: its cross or back button, which the back key presses too.
    static std::vector<Ref<SceneObject>> WaysOut(const SceneObject& window) {
        std::vector<Ref<SceneObject>> ways;
        for (const Ref<ClickOnBackButton>& way : window.GetComponentsInChildren<ClickOnBackButton>())
            ways.push_back(way->Node());
        for (const Ref<RaycastClickOnBackButton>& way : window.GetComponentsInChildren<RaycastClickOnBackButton>())
            ways.push_back(way->Node());
        return ways;
    }
};

TEST_F(WindowFit, EveryWindowKeepsItsWayOutOnScreenAndADialogEvenWhenItsBodyOutgrowsIt) {
    const std::vector<std::string> windows = WindowTemplates();
    ASSERT_GE(windows.size(), 90u);
    for (const char* known : {"UI/SettingsWindow/SettingsWindow", "UI/CheatWindow/CheatWindow",
                              "UI/SlotSelectorWindow/SlotSelectorWindow", "UI/MainScreen/MainScreen"})
        ASSERT_TRUE(std::ranges::find(windows, known) != windows.end()) << known;
    for (const Vector2Int& size : {Vector2Int(540, 960), Vector2Int(1080, 1920), Vector2Int(1280, 720)}) {
        Screen::SetSize(size);
        for (const std::string& path : windows) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", path, size.x, size.y));
            const auto window = New<FittedWindow>(path);
            window->Activate();
            RunSeconds(0.5);
            ASSERT_TRUE(window->Node());
            const std::vector<Ref<SceneObject>> ways = WaysOut(*window->Node());
            for (const Ref<SceneObject>& way : ways)
                EXPECT_TRUE(OnScreen(*way)) << way->Path() << " as it is";
            // A dialog gets one row more than the screen holds, as a device with more settings would add.
            const auto card = window->Node()->Find("Card");
            const auto body = card ? card->Find("Body") : nullptr;
            if (body && ShrinksToFit(path)) {
                Instantiate(R"({"anchor": "row", "size": [0, 2400], "LayoutElement": {"PreferredHeight": 2400}})",
                            body);
                RunFrames(3);
                if (path == "UI/SettingsWindow/SettingsWindow")
                    Shot(fmt::format("settings-tall-{}x{}", size.x, size.y));
                EXPECT_TRUE(OnScreen(*card)) << "with a tall body";
                for (const Ref<SceneObject>& way : ways)
                    EXPECT_TRUE(OnScreen(*way)) << way->Path() << " with a tall body";
            }
            Await(window->DestroyAsync());
            // The window has none of the members its template binds, which each say so.
            TakeErrors();
        }
    }
}

} // namespace
} // namespace TansyBrook

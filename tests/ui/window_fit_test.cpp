#include <fstream>
#include <regex>

#include "engine/host/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/layout/layout.h"
#include "runtime/types/describe.h"
#include "support/game_test.h"
#include "support/windows_test.h"
#include "ui/windows/window_manager.h"

#include <fmt/format.h>

namespace TansyBrook {
namespace {

class FittedWindow : public Window {
public:
    explicit FittedWindow(std::string path) : Window(std::move(path)) {}
};
DESCRIBE(FittedWindow, Window) {}

/// The templates under content/Templates that are built on the kit's dialog, directly or through another template.
std::vector<std::string> DialogTemplates() {
    namespace fs = std::filesystem;
    const fs::path root = ProjectFolder() / "content/Templates";
    const std::regex include(R"re("include"\s*:\s*"([^"]+)")re");
    std::map<std::string, std::set<std::string>> includes;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json")
            continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Only the include at the template's root makes it a window; those inside name its pieces.
        std::smatch match;
        const auto start = text.find('{');
        if (start == std::string::npos)
            continue;
        const std::string head = text.substr(start, 200);
        if (std::regex_search(head, match, include) && head.find("\"include\"") < head.find("\"children\""))
            includes[fs::relative(entry.path(), root).replace_extension().generic_string()].insert(match[1]);
    }
    std::set<std::string> dialogs{"Kit/Dialog"};
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [path, names] : includes) {
            for (const std::string& name : names)
                grew |= dialogs.contains(name) && dialogs.insert(path).second;
        }
    }
    std::vector<std::string> windows;
    for (const std::string& path : dialogs) {
        if (!path.starts_with("Kit/"))
            windows.push_back(path);
    }
    return windows;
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
};

TEST_F(WindowFit, EveryDialogKeepsItsCloseButtonOnScreenEvenWhenItsBodyOutgrowsIt) {
    const std::vector<std::string> dialogs = DialogTemplates();
    ASSERT_GE(dialogs.size(), 40u);
    ASSERT_TRUE(std::ranges::find(dialogs, "UI/SettingsWindow/SettingsWindow") != dialogs.end());
    for (const Vector2Int& size : {Vector2Int(540, 960), Vector2Int(1080, 1920), Vector2Int(1280, 720)}) {
        Screen::SetSize(size);
        for (const std::string& path : dialogs) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", path, size.x, size.y));
            const auto window = New<FittedWindow>(path);
            window->Activate();
            RunSeconds(0.5);
            const auto card = window->Node()->Find("Card");
            ASSERT_NE(card, nullptr);
            const auto close = card->Find("Close");
            // A dialog that must be answered has no cross.
            const bool hasClose = close && close->Active();
            if (hasClose)
                EXPECT_TRUE(OnScreen(*close)) << "as it is";
            // One row more than the screen holds, as a device with more settings would add.
            if (const auto body = card->Find("Body")) {
                Instantiate(R"({"anchor": "row", "size": [0, 2400], "LayoutElement": {"PreferredHeight": 2400}})",
                            body);
                RunFrames(3);
                if (path == "UI/SettingsWindow/SettingsWindow")
                    Shot(fmt::format("settings-tall-{}x{}", size.x, size.y));
                EXPECT_TRUE(OnScreen(*card)) << "with a tall body";
                if (hasClose)
                    EXPECT_TRUE(OnScreen(*close)) << "with a tall body";
            }
            Await(window->DestroyAsync());
            // The window has none of the members its template binds, which each say so.
            TakeErrors();
        }
    }
}

} // namespace
} // namespace TansyBrook

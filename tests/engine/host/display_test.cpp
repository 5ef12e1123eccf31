#include "engine/host/display.h"

#include "engine/host/host_window.h"
#include "engine/host/screen.h"
#include "engine/render/texture.h"
#include "support/game_test.h"

namespace Engine {
namespace {

using DisplayTest = GameTest;

TEST(HostWindowTest, AWideWindowGetsSideBars) {
    EXPECT_EQ(HostWindow::ContentArea({540, 1200}), (Rect{0, 0, 540, 1200}));
    EXPECT_EQ(HostWindow::ContentArea({1920, 1080}), (Rect{555, 0, 810, 1080}));
    EXPECT_EQ(HostWindow::ContentArea({0, 0}), (Rect{0, 0, 1, 1}));
}

TEST_F(DisplayTest, TheWindowsEventsPauseAndEndTheGame) {
    using enum HostEvent::Kind;
    const Game& game = Game::Current();
    for (const auto kind : {FocusLost, Minimised})
        Screen::Post({.Type = kind});
    RunFrames();
    EXPECT_TRUE(game.IsPaused() && !game.IsFocused() && !game.IsQuitRequested());
    for (const auto kind : {Restored, FocusGained, Close})
        Screen::Post({.Type = kind});
    RunFrames();
    EXPECT_TRUE(!game.IsPaused() && game.IsFocused() && game.IsQuitRequested());
}

TEST_F(DisplayTest, TheWindowKeepsTheDisplayAwakeWhileTheGameAsks) {
    using enum Screen::SleepTimeout;
    const auto window = std::make_shared<HostWindow>(HostWindow::Options{.Size = {90, 160}, .Offscreen = true});
    window->AllowScreenSaver(false);
    Screen::Attach(window);
    EXPECT_TRUE(window->AllowsScreenSaver());
    Screen::SetSleepTimeout(NeverSleep);
    EXPECT_FALSE(window->AllowsScreenSaver());
    Screen::SetSleepTimeout(SystemSetting);
    EXPECT_TRUE(window->AllowsScreenSaver());

    // The next game asks again.
    Screen::SetSleepTimeout(NeverSleep);
    Restart();
    EXPECT_EQ(Screen::CurrentSleepTimeout(), SystemSetting);
    Screen::SetSleepTimeout(NeverSleep);
    Screen::Attach(window);
    EXPECT_FALSE(window->AllowsScreenSaver());
}

TEST_F(DisplayTest, AMinimisedGameDrawsNothing) {
    using enum HostEvent::Kind;
    const auto window = std::make_shared<HostWindow>(HostWindow::Options{.Size = {90, 160}, .Offscreen = true});
    Screen::Attach(window);
    Instantiate(R"({"Canvas": {}, "Image": {"Sprite": "Icons/Star"}})");
    RunFrames();
    EXPECT_GT(Display::Current().DrawCalls(), 0);
    // An offscreen window is never flagged as minimised: the event alone tells.
    Screen::Post({.Type = Minimised});
    RunFrames();
    EXPECT_EQ(Display::Current().DrawCalls(), 0);
    Screen::Post({.Type = Restored});
    RunFrames();
    EXPECT_GT(Display::Current().DrawCalls(), 0);
}

TEST_F(DisplayTest, OneWindowServesGameAfterGame) {
    const auto window = std::make_shared<HostWindow>(HostWindow::Options{.Size = {90, 160}, .Offscreen = true});
    std::vector<std::vector<Color32>> pictures;
    for (int run = 0; run < 2; ++run) {
        Screen::Attach(window);
        Instantiate(R"({"Canvas": {}, "Image": {"Sprite": "Icons/Star"}, "Text": {"Text": "7", "FontSize": 900}})");
        RunFrames();
        EXPECT_GT(Display::Current().DrawCalls(), 0);
        pictures.push_back(Pixmap::Decode(Display::Current().Capture().EncodePng()).Pixels);
        EXPECT_TRUE(pictures.back() == Display::Current().Capture().Pixels);
        Restart();
        EXPECT_EQ(Texture::LiveCount(), 0);
    }
    EXPECT_TRUE(pictures[0] == pictures[1]);
}

} // namespace
} // namespace Engine

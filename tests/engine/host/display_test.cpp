/*
 * Checks how the game's screen meets a window: where the picture sits in it, what is drawn beside
 * it, and how window events, sleep settings and restarts act on the two. Several tests attach an
 * offscreen HostWindow through Screen, instantiate a small scene and run frames, then look at draw
 * calls, captured pixels or the state of a texture. Posted events are checked only after frames
 * have run. Where a test goes on with a window after Restart, it attaches it again.
 */
#include "engine/host/display.h"

#include "engine/assets/assets.h"
#include "engine/host/host_window.h"
#include "engine/host/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "support/game_test.h"

namespace Engine {
namespace {

using DisplayTest = GameTest;

// A height of 1080 gives a strip 810 wide, three quarters of it, with (1920 - 810) / 2 = 555 left
// on either side. 540 by 1200 is narrower than that shape and is used whole. A window without any
// size still gets a 1 by 1 area, so the result is never empty there.
TEST(HostWindowTest, AWideWindowGetsSideBars) {
    EXPECT_EQ(HostWindow::ContentArea({540, 1200}), (Rect{0, 0, 540, 1200}));
    EXPECT_EQ(HostWindow::ContentArea({1920, 1080}), (Rect{555, 0, 810, 1080}));
    EXPECT_EQ(HostWindow::ContentArea({0, 0}), (Rect{0, 0, 1, 1}));
}

// A wide window, real or imaginary, shows the screen as a strip in its middle, and beside it the strip's own edges
// drawn out: the red half's beside the left, the blue half's beside the right, sinking into shade further out.
TEST_F(DisplayTest, AWideWindowDrawsTheStripsEdgesOutBesideIt) {
    constexpr Vector2Int Wide{320, 180};
    const Rect strip = HostWindow::ContentArea(Wide);
    for (const bool real : {false, true}) {
        SCOPED_TRACE(real ? "a window" : "no window");
        // The size goes into Options before Restart, so that the new game starts with it.
        Options.WindowSize = Wide;
        Restart();
        if (real)
            Screen::Attach(std::make_shared<HostWindow>(HostWindow::Options{.Size = Wide, .Offscreen = true}));
        // The game's own screen is the strip alone; the full width shows only in WindowSize.
        EXPECT_EQ(Screen::Size(), Vector2Int(strip.Size()));
        EXPECT_EQ(Screen::WindowSize(), Wide);
        Instantiate(R"({"Canvas": {}, "children": [
            {"anchor": [0, 0, 0.5, 1], "Image": {"Color": "#DD6B62"}},
            {"anchor": [0.5, 0, 1, 1], "Image": {"Color": "#4F9FC8"}}]})");
        RunFrames(2);
        const Pixmap shot = Display::Current().Capture();
        ASSERT_EQ(shot.Size, Wide);
        // right is the first column past the strip, so right - 2 lies inside it and right + 8
        // beside it.
        const int y = Wide.y / 2, left = int(strip.x), right = int(strip.Max().x);
        EXPECT_EQ(shot.At(left + 1, y), (Color32{0xDD, 0x6B, 0x62, 0xFF}));
        EXPECT_EQ(shot.At(right - 2, y), (Color32{0x4F, 0x9F, 0xC8, 0xFF}));
        // Each pair is a column eight pixels out from the strip and the window's outermost one on
        // the same side. near < left holds for the left pair alone, so the same check expects more
        // red than blue there and the opposite on the right. The summed channels then have to fall
        // towards the window's edge.
        for (const auto [near, far] : {std::pair(left - 8, 0), std::pair(right + 8, Wide.x - 1)}) {
            const Color32 beside = shot.At(near, y), outside = shot.At(far, y);
            EXPECT_EQ(beside.r > beside.b, near < left) << near;
            EXPECT_EQ(outside.r > outside.b, near < left) << far;
            EXPECT_LT(outside.r + outside.g + outside.b, beside.r + beside.g + beside.b) << far;
        }
        // A real window's frames take the same way, as the drive's screenshots do.
        RunFrames();
        // Capture makes its picture with or without a window, but an ordinary frame has draw calls
        // only with a real one.
        EXPECT_EQ(Display::Current().DrawCalls() > 0, real);
    }
}

TEST_F(DisplayTest, TheWindowsEventsPauseAndEndTheGame) {
    using enum HostEvent::Kind;
    const Game& game = Game::Current();
    for (const auto kind : {FocusLost, Minimised})
        Screen::Post({.Type = kind});
    // One call to RunFrames deals with the whole batch of posted events, pause and focus being
    // tracked separately.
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
    // Starts the window on the opposite of what the current timeout asks for, so the check after
    // Attach shows that attaching alone applies the timeout.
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
    // This time the request comes before the window, and Attach has to pass it on.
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
    // The count falls back to zero, so it is not a running total over the game's life.
    EXPECT_EQ(Display::Current().DrawCalls(), 0);
    Screen::Post({.Type = Restored});
    RunFrames();
    EXPECT_GT(Display::Current().DrawCalls(), 0);
}

TEST_F(DisplayTest, AGameWhoseWindowIsOpenDecodesAheadForItsFirstFrame) {
    const Ref<Texture> page = Assets::Current().Load<Sprite>("Icons/Star")->GetTexture();
    // Without a window nothing is drawn, so nothing is decoded ahead.
    page->Prefetch();
    EXPECT_FALSE(page->IsPrefetched());
    Screen::Attach(std::make_shared<HostWindow>(HostWindow::Options{.Size = {90, 160}, .Offscreen = true}));
    page->Prefetch();
    EXPECT_TRUE(page->IsPrefetched());
    // The decoded picture is kept only until it is drawn: the frames below put the texture on the
    // device, and IsPrefetched turns false again.
    Instantiate(R"({"Canvas": {}, "Image": {"Sprite": "Icons/Star"}})");
    RunFrames();
    EXPECT_TRUE(page->IsOnDevice());
    EXPECT_FALSE(page->IsPrefetched());
}

TEST_F(DisplayTest, OneWindowServesGameAfterGame) {
    const auto window = std::make_shared<HostWindow>(HostWindow::Options{.Size = {90, 160}, .Offscreen = true});
    std::vector<std::vector<Color32>> pictures;
    // Both runs draw the same scene into the same window with a Restart between them, so a
    // difference in the pictures means that something carried over from the first game.
    for (int run = 0; run < 2; ++run) {
        Screen::Attach(window);
        Instantiate(R"({"Canvas": {}, "Image": {"Sprite": "Icons/Star"}, "Text": {"Text": "7", "FontSize": 900}})");
        RunFrames();
        EXPECT_GT(Display::Current().DrawCalls(), 0);
        // The first capture goes through PNG and back and is then compared with a second one, so
        // neither the encoding nor capturing twice may change a pixel.
        pictures.push_back(Pixmap::Decode(Display::Current().Capture().EncodePng()).Pixels);
        EXPECT_TRUE(pictures.back() == Display::Current().Capture().Pixels);
        Restart();
        // The test itself holds no texture, so one still alive here would have outlasted its game.
        EXPECT_EQ(Texture::LiveCount(), 0);
    }
    EXPECT_TRUE(pictures[0] == pictures[1]);
}

} // namespace
} // namespace Engine

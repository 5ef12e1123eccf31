/*
 * Plays the painting screen through its buttons, keys and application events and checks palette,
 * pause menu, toolbar, buffs and layout. Most tests open a striped picture, whose cell counts per
 * colour are easy to work out, then tap a path below the window and read back texts or model
 * state. Animations need time to run between an action and its check. The last tests change the
 * screen size and measure what is drawn or hit there.
 */
#include "painting/screen/pixel_screen.h"

#include "catalogue/pictures/lobby_data.h"
#include "catalogue/pictures/playing_level_data.h"
#include "core/events/application_events.h"
#include "drive/painter.h"
#include "drive/screen_view.h"
#include "engine/host/screen.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/text.h"
#include "model/boosters/boosters_data.h"
#include "model/player/settings_data.h"
#include "painting/buffs/painting_buffs.h"
#include "painting/screen/color_palette.h"
#include "painting/screen/drawing_screen_disabler.h"
#include "painting/screen/toolbar.h"
#include "painting/tools/base_tool.h"
#include "support/painting_test.h"
#include "support/playing_tutorial.h"

namespace TansyBrook {
namespace {

class ToolbarProbeTool final : public BaseTool {
public:
    // A state passed in here lets a test add a locked tool, which must refuse to be selected.
    ToolbarProbeTool(Ref<IBoosterData> stock, State state) : BaseTool(std::move(stock), state) {}
    bool AllowDeselection() const override { return true; }

private:
    // The result is dropped, so the call matters just for its side effects. The toolbar test needs
    // a tool that goes off again while it is being enabled with empty stock.
    void OnEnabled() override { CanEnable(); }
    void OnDisabled() override {}
};

class PixelScreenTest : public PaintingTest {
protected:
    /// Opens a picture of upright stripes, a colour each.
    void OpenStripes(int size, int colors) {
        CellImage image = CellImage::Filled(size, size, {});
        for (int id = 0; id < size * size; ++id) {
            // Evaluated from left to right, so that the columns are shared out evenly: with size
            // 24 and 12 colours, column 5 gives 5 * 12 / 24 = 2, and a stripe is two columns wide.
            const int stripe = id % size * colors / size;
            // Red and blue wrap around at 256, but green falls by 5 a stripe, which keeps up to 41
            // stripes distinct.
            image.Cells[id] = {uint8_t(stripe * 97), uint8_t(200 - stripe * 5), uint8_t(stripe * 41), 255};
        }
        AddPicture("Stripes", image);
        Open("Stripes");
        Resolve<LobbyData>()->CurrentColoring = New<PlayingLevelData>();
    }

    static Ref<PixelScreen> Window() { return Gameplay()->Screen(); }
    static Ref<ColorPalette> Palette() { return Window()->Palette(); }
    static bool Shows(const std::string& path) { return ScreenView().Find({path}).has_value(); }
    static std::string TextAt(const std::string& path) { return ScreenView().TextOf(Window()->Node()->Find(path)); }

    void Tap(const std::string& path) {
        Pointer::Tap(Window()->Node()->Find(path));
        RunSeconds(0.5);
    }

    static void PaintColors(std::vector<int> ids) {
        // Works on a copy, since the cells of other colours are erased from the list. The order of
        // the picture is kept, whatever the order of the ids.
        PixelList pixels = View()->Pixels();
        std::erase_if(pixels, [&](const Ref<Pixel>& pixel) { return std::ranges::count(ids, pixel->ColorId) == 0; });
        View()->Paint(pixels, true, {});
    }

    /// Gives the item and the path of its button.
    std::pair<Ref<BoosterItem>, std::string> AddBooster(BoosterType type, int amount, BaseTool::State state = {}) {
        const Ref<BoosterData> stock = Resolve<BoostersData>()->GetBooster(type);
        stock->SetAmount(amount);
        const auto item = Window()->Toolbar()->AddBooster(New<ToolbarProbeTool>(stock, state), stock, "Tools");
        RunFrames(2);
        // The path is built from the last index, so it must be taken right after the item is added
        // and before another one follows.
        return {item, "Boosters/" + LastIndex() + "/Button"};
    }
    static std::string LastIndex() { return std::to_string(Window()->Toolbar()->Items->Count() - 1); }
};

TEST_F(PixelScreenTest, CompletedColoursLeaveThePaletteAndTheSelectionMovesOn) {
    OpenStripes(10, 5);
    std::vector<int> completed;
    Palette()->OnDecreasedColor.Subscribe(Palette(), [&](Ref<ColorItem> item) { completed.push_back(item->Id()); });
    // Button paths count from 0 and colour ids from 1, so this button selects colour 3.
    Tap("Colors/2");
    EXPECT_EQ(Palette()->SelectedItem()->Id(), 3);

    PaintColors({3, 1});
    // Both colours are completed by one call and reported in palette order, not in the order asked
    // for.
    EXPECT_EQ(completed, (std::vector{1, 3}));
    EXPECT_EQ(Palette()->SelectedItem()->Id(), 4);
    RunSeconds(0.5);
    EXPECT_TRUE(Shows("Colour complete!"));
    RunSeconds(2);
    EXPECT_FALSE(Shows("Colour complete!"));
    EXPECT_EQ(TextAt("Colors"), "2 4 5");
    // Five colours share 100 cells, 20 each, so two finished colours make 40%.
    EXPECT_EQ(TextAt("Progress"), "40%");

    Tap("Colors/4");
    PaintColors({5});
    // There is no colour after 5 to move on to, so the selection goes back to the one before it.
    EXPECT_EQ(Palette()->SelectedItem()->Id(), 4);

    // After a reset, the cells of a colour that has left can be painted again.
    Gameplay()->ResetAllPaintedPixels();
    PaintColors({1});
    // Colours 2 and 4 remain: the reset does not bring finished colours back, and painting one
    // again must not remove a further item.
    EXPECT_EQ(Palette()->Items->Count(), 2);
}

TEST_F(PixelScreenTest, ThePaletteBringsANewlySelectedColourIntoView) {
    OpenStripes(30, 30);
    // Goes to the far end, to the middle and back to the start, so the palette has to scroll both
    // ways.
    for (const int id : {30, 12, 1}) {
        Gameplay()->SelectColor(id);
        RunSeconds(1.5);
        const float x = Pointer::Spot(Palette()->SelectedItem()->SceneObject()).x;
        // Accepts 100 to 980, which keeps the button off both edges of a screen 1080 wide.
        EXPECT_NEAR(x, 540, 440) << id;
    }
}

TEST_F(PixelScreenTest, ThePauseMenuOpensByButtonBackKeyAndLossOfFocus) {
    OpenStripes(10, 2);
    EXPECT_FALSE(Shows("Resume"));
    Tap("Pause");
    Tap("Music/Switch");
    EXPECT_FALSE(Resolve<SettingsData>()->IsMusicEnabled());
    Tap("Resume");
    EXPECT_FALSE(Shows("Resume"));

    // The same key opens the menu and closes it again.
    for (const bool paused : {true, false}) {
        Pointer::PressKey(KeyCode::Escape);
        RunSeconds(0.5);
        EXPECT_EQ(Window()->Paused(), paused);
    }
    // With false as the second argument the window does not count as paused, and the loss of focus
    // below must still be able to open the menu.
    Window()->SetPaused(true, false);
    EXPECT_FALSE(Window()->Paused());
    Resolve<IApplicationEventProvider>()->ApplicationFocused.Raise(false);
    EXPECT_TRUE(Window()->Paused());
}

TEST_F(PixelScreenTest, ALossOfFocusOpensNoPauseMenuOverALesson) {
    const Ref<PlayingTutorial> tutorial = PlayingTutorial::Install();
    tutorial->Id = "AnyLesson";
    OpenStripes(10, 2);
    Resolve<IApplicationEventProvider>()->ApplicationFocused.Raise(false);
    RunSeconds(0.5);
    EXPECT_FALSE(Window()->Paused());
    EXPECT_FALSE(Shows("Resume"));

    // An empty id means that no lesson is running. The same event then opens the menu at once,
    // which shows that it was the lesson that held it back.
    tutorial->Id.clear();
    Resolve<IApplicationEventProvider>()->ApplicationFocused.Raise(false);
    EXPECT_TRUE(Window()->Paused());
}

TEST_F(PixelScreenTest, TheToolbarKeepsExactlyOneToolEnabled) {
    OpenStripes(10, 2);
    const Ref<Toolbar> toolbar = Window()->Toolbar();
    const auto [brush, button] = AddBooster(BoosterType::Brush, 2);
    const auto [locked, lockedButton] = AddBooster(BoosterType::Search, 1, BaseTool::State::Locked);
    EXPECT_EQ(TextAt(button), "2");

    Tap(button);
    Tap(lockedButton);
    // The tap on the locked tool must leave the brush as it was, rather than fall back to the
    // default tool.
    EXPECT_TRUE(brush->Tool->IsEnabled());
    EXPECT_FALSE(toolbar->DefaultTool()->IsEnabled());
    brush->SetHaveProgress(true);
    brush->SetProgress(0.501f);
    RunFrames();
    // Progress is rounded up: 50.1 percent is shown as 51.
    EXPECT_EQ(TextAt(button), "51%");
    brush->SetHaveProgress(false);
    // The probe tool allows deselection, so a second tap hands over to the default tool.
    Tap(button);
    EXPECT_FALSE(brush->Tool->IsEnabled());

    // An empty booster switches itself off while it is being selected.
    Resolve<BoostersData>()->GetBooster(BoosterType::Brush)->SetAmount(0);
    EXPECT_TRUE(brush->ShowBuyProperty->GetValue());
    brush->OnClick();
    EXPECT_FALSE(brush->IsSelected());
    EXPECT_EQ(toolbar->SelectedTool(), toolbar->DefaultTool());
    EXPECT_TRUE(toolbar->DefaultTool()->IsEnabled());
}

TEST_F(PixelScreenTest, TheInterfaceCanBePutAwayAndWorksWhenItIsBack) {
    OpenStripes(10, 5);
    const auto disabler = Window()->Node()->GetComponent<DrawingScreenDisabler>();
    for (const bool shown : {false, true}) {
        // The argument says whether the parts are to be visible: false puts them away and true
        // brings them back.
        disabler->Disable(shown);
        RunSeconds(1);
        for (const char* part : {"Pause", "Percent", "Colors/0"})
            EXPECT_EQ(Shows(std::string("DrawingScreen/") + part), shown) << part;
    }
    Tap("Colors/2");
    EXPECT_EQ(Palette()->SelectedItem()->Id(), 3);
}

TEST_F(PixelScreenTest, ABuffMarksItsButton) {
    OpenStripes(10, 2);
    const auto [item, button] = AddBooster(BoosterType::Brush, 1);
    // Switches the buff on twice, with a gap between, to prove that marks are replaced and do not
    // pile up.
    for (const bool isActive : {false, true, false, true}) {
        item->SetBuff(Resolve<PaintingBuffFactory>()->Create(BoosterType::Brush, isActive));
        RunFrames(2);
        EXPECT_EQ(Shows("Buffs/Disc"), isActive);
    }
    const Ref<SceneObject> marks = Window()->Node()->Find("Buffs");
    ASSERT_EQ(marks->Children().size(), 1u);
    EXPECT_NEAR(marks->Children()[0]->Position().y, Window()->Node()->Find(button)->Position().y, 0.001);
}

TEST_F(PixelScreenTest, TheScriptedPainterReachesEveryCellAndStopsForAMenu) {
    OpenStripes(24, 12);
    AddBooster(BoosterType::Brush, 1);
    EXPECT_EQ(New<Painter>(Painter::Aim::WrongCells)->Paint(3).Cells, 3);
    // The three touches were in the wrong colour, so none of them may count as painted.
    EXPECT_EQ(View()->NumPaintedFragments(), 0);

    // With all other cells locked, it has to scroll the palette to the last colour.
    const auto lockAllButLast = [](bool locked) {
        for (const Ref<Pixel>& pixel : View()->Pixels()) {
            if (pixel->ColorId != 12)
                pixel->SetLocked(locked);
        }
    };
    lockAllButLast(true);
    EXPECT_EQ(New<Painter>(Painter::Aim::RightCells)->Paint(5).Cells, 5);
    // Colour 12 covers two columns of 24 cells, 48 in all, and five of them have just been
    // painted.
    EXPECT_EQ(Palette()->GetItem(12)->Amount(), 43);
    lockAllButLast(false);

    Tap("Pause");
    EXPECT_EQ(New<Painter>(Painter::Aim::RightCells)->Paint(5).Reason, Painter::Stop::Interrupted);
    Tap("Resume");
    // The limit of 1000 lies above the 571 cells left, so the painter stops because the picture is
    // finished. The locks had to be lifted first.
    EXPECT_EQ(New<Painter>(Painter::Aim::RightCells)->Paint(1000).Reason, Painter::Stop::Finished);
    EXPECT_FALSE(Window()->IsPauseAvailableProperty->GetValue());
}

TEST_F(PixelScreenTest, TheTopBarsTextIsOfTheKitsBodySizeOrLarger) {
    OpenStripes(24, 12);
    Screen::SetSize({1080, 1920});
    RunSeconds(1);
    const std::vector<Ref<Text>> texts = Window()->Node()->Find("Top")->GetComponentsInChildren<Text>();
    // Without this check an empty list would let the loop pass with nothing measured.
    ASSERT_FALSE(texts.empty());
    for (const Ref<Text>& text : texts) {
        const SceneObject& node = *text->Node();
        // On the 1080 canvas a pixel is a unit, whatever the bar's own scale.
        const float shown = text->Layout().FontSize * ScreenRectOf(node).height / node.LocalRect().height;
        EXPECT_GE(shown, 35.5f) << node.Path() << " \"" << text->PlainText() << "\"";
        EXPECT_FALSE(text->Layout().Truncated) << node.Path();
    }
}

TEST_F(PixelScreenTest, EveryCellCanBeBroughtClearOfTheControls) {
    OpenStripes(24, 12);
    const Ref<SceneObject> scene = Placement()->Transform();
    // Whether nothing of the screen lies over the cell; its rim may touch the controls.
    const auto isClear = [&](Vector2Int cell) {
        const Vector2 middle = OnScreen(cell);
        // The step to the next cell's middle measures one cell in screen pixels, and it works for
        // the last cell too, where the neighbour lies outside the picture.
        const Vector2 diagonal = OnScreen(cell + 1) - middle;
        for (const Vector2& share :
             {Vector2(0, 0), Vector2(-0.4f, -0.4f), Vector2(0.4f, -0.4f), Vector2(-0.4f, 0.4f), Vector2(0.4f, 0.4f)}) {
            const Ref<SceneObject> hit = EventSystem::Current().Raycast(middle + share * diagonal).Node;
            // Hitting nothing counts as a failure as well, since the cell could not be touched
            // there.
            if (!hit || !hit->IsWithin(scene))
                return false;
        }
        return true;
    };
    for (const Vector2Int& size :
         {Vector2Int(540, 960), Vector2Int(1080, 1920), Vector2Int(1280, 720), Vector2Int(800, 600)}) {
        Screen::SetSize(size);
        RunFrames(2);
        for (const float zoom : {1.0f, 0.5f, 0.0f}) {
            // The corners are the hardest cells to bring clear, so they stand for the rest.
            for (const Vector2Int& cell :
                 {Vector2Int(0, 0), Vector2Int(23, 0), Vector2Int(0, 23), Vector2Int(23, 23)}) {
                LookAt(cell, Placement()->ConvertZoomToCameraDistance(zoom));
                RunSeconds(1);
                EXPECT_TRUE(isClear(cell))
                    << "cell " << cell.x << "," << cell.y << " at zoom " << zoom << " in " << size.x << "x" << size.y;
            }
        }
    }
}

} // namespace
} // namespace TansyBrook

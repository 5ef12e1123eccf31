/*
 * Checks what highlighting a control does to the screen: the control is raised above a dim that
 * covers the rest, may get an arrow, and is put back as it was afterwards. The dim is one shared
 * object with a count of its users, so it has to outlast each single highlight but not the last. A
 * highlight takes effect on a following frame, which is why the tests run frames after switching
 * it on. Taps are checked by asking which node a raycast at the control's spot hits first.
 */
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/image.h"
#include "model/quests/tutorials_interface.h"
#include "runtime/types/container.h"
#include "support/windows_test.h"
#include "ui/elements/highlighter.h"
#include "ui/elements/scene_elements.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {
namespace {

// The two buttons differ on purpose: Play has no canvas, so a highlight has to add one and remove
// it later, while Shop has its own with order 7, which must be kept and restored.
constexpr std::string_view TwoButtons =
    R"({"anchor": "fill", "Canvas": {"OverrideSorting": true, "SortingOrder": 100}, "children": [
    {"name": "Play", "position": [0, 300], "size": [400, 160], "Image": {}, "ButtonElement": {"Id": "Play"}},
    {"name": "Shop", "position": [0, -300], "size": [300, 120], "Image": {}, "ButtonElement": {"Id": "Shop"},
     "Canvas": {"OverrideSorting": true, "SortingOrder": 7}}]})";

class Highlights : public WindowsTest {
protected:
    // The frames at the end let both buttons start before a test highlights them.
    void SetUp() override {
        WindowsTest::SetUp();
        const Ref<SceneObject> root = Instantiate(TwoButtons, Resolve<WindowManager>()->WindowsParent());
        Play = root->Find("Play")->GetComponent<ButtonElement>();
        Shop = root->Find("Shop")->GetComponent<ButtonElement>();
        RunFrames();
    }

    /// What a tap there would reach.
    static Ref<SceneObject> TopmostAt(const Ref<SceneObject>& node) {
        return EventSystem::Current().Raycast(Pointer::Spot(node)).Node;
    }

    Ref<ButtonElement> Play;
    Ref<ButtonElement> Shop;
};

TEST_F(Highlights, OnlyTheHighlightedControlTakesTapsUntilTheHighlightGoes) {
    // Before any highlight Shop is reachable, so the dim found there later is the highlight's
    // doing.
    EXPECT_EQ(TopmostAt(Shop->Node()), Shop->Node());
    Play->SetHighlighted(true, {});
    RunFrames();
    EXPECT_EQ(TopmostAt(Play->Node()), Play->Node());
    const Ref<SceneObject> dim = HighlighterFadeScreen::Instance()->Image->Node();
    EXPECT_EQ(TopmostAt(Shop->Node()), dim);

    // No frame runs between this and the next check, so the dim has to stop taking taps inside the
    // call itself, however much of it is still visible.
    Play->SetHighlighted(false, {});
    EXPECT_EQ(TopmostAt(Shop->Node()), Shop->Node()) << "at once, while the dim is still fading out";
    RunSeconds(HighlighterFadeScreen::FadeSeconds + 0.1);
    EXPECT_EQ(HighlighterFadeScreen::Instance()->Image->Color().a, 0);
    EXPECT_EQ(Play->Node()->GetComponent<Canvas>(), nullptr) << "the canvas it added is gone";
    EXPECT_EQ(Play->Node()->GetComponent<ButtonHighlighter>(), nullptr);
}

TEST_F(Highlights, TheDimIsSharedAndShowsWhileAnyHighlightUsesIt) {
    Play->SetHighlighted(true, {});
    Shop->SetHighlighted(true, {});
    RunSeconds(HighlighterFadeScreen::FadeSeconds);
    const Ref<HighlighterFadeScreen> fade = HighlighterFadeScreen::Instance();
    // Two highlights count as two uses of the one dim, and its alpha is no greater than for a
    // single one.
    EXPECT_EQ(HighlighterFadeScreen::RefCount(), 2);
    EXPECT_FLOAT_EQ(fade->Image->Color().a, HighlighterFadeScreen::VisibleAlpha);

    // The count falls from 2 to 1. A full fade time later the dim must be unchanged, which shows
    // that no fade out was started.
    Play->SetHighlighted(false, {});
    RunSeconds(HighlighterFadeScreen::FadeSeconds);
    EXPECT_TRUE(fade->IsVisible());
    EXPECT_FLOAT_EQ(fade->Image->Color().a, HighlighterFadeScreen::VisibleAlpha);

    Shop->SetHighlighted(false, {});
    // IsVisible() turns false at once with the last user, while the alpha needs the whole fade to
    // reach 0; the two must not be taken for each other.
    EXPECT_FALSE(fade->IsVisible());
    RunSeconds(HighlighterFadeScreen::FadeSeconds / 2);
    EXPECT_GT(fade->Image->Color().a, 0) << "it fades out over a second";
    RunSeconds(HighlighterFadeScreen::FadeSeconds / 2 + 0.1);
    EXPECT_EQ(fade->Image->Color().a, 0);
    EXPECT_EQ(HighlighterFadeScreen::RefCount(), 0);

    // Were the count to drop to -1 here, the next highlight would raise it only to 0 and the dim
    // would stay hidden.
    HighlighterFadeScreen::Unuse();
    EXPECT_EQ(HighlighterFadeScreen::RefCount(), 0) << "an extra release takes nothing from later users";
    Shop->SetHighlighted(true, {});
    RunFrames();
    EXPECT_EQ(HighlighterFadeScreen::Instance(), fade);
    EXPECT_TRUE(fade->IsVisible());
}

TEST_F(Highlights, AControlGetsItsOwnSortingBackAndNestedHighlightsDrawAboveOuterOnes) {
    Shop->SetHighlighted(true, {.FadeBackground = false, .ShowArrow = false});
    RunFrames();
    const Ref<Canvas> canvas = Shop->Node()->GetComponent<Canvas>();
    // The canvas Shop already had is raised, one above the base order. The button nested in it
    // gets one more, so it draws over its highlighted parent.
    EXPECT_EQ(canvas->SortingOrder(), ButtonHighlighter::CanvasOrder + 1);
    EXPECT_EQ(HighlighterFadeScreen::RefCount(), 0) << "no dim was asked for";

    const Ref<SceneObject> inner =
        Instantiate(R"({"size": [100, 50], "Image": {}, "ButtonElement": {"Id": "In"}})", Shop->Node());
    RunFrames();
    inner->GetComponent<ButtonElement>()->SetHighlighted(true, {.ShowArrow = false});
    RunFrames();
    EXPECT_EQ(inner->GetComponent<Canvas>()->SortingOrder(), ButtonHighlighter::CanvasOrder + 2);

    // The inner highlight is still on while the outer one ends, and Shop must return to order 7
    // all the same.
    Shop->SetHighlighted(false, {});
    EXPECT_EQ(Shop->Node()->GetComponent<Canvas>(), canvas);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 7);
}

// Offsets are measured from the middle of the control: half of 400 gives -200 for the left edge,
// and half of 160 gives 80 for the top and -80 for the bottom.
TEST_F(Highlights, TheArrowStandsOnTheNamedSideFacingTheControl) {
    struct Case {
        ArrowAlignment Alignment;
        Vector2 Offset;
    };
    // Play is 400 wide and 160 high.
    for (const auto& [alignment, offset] : {Case{ArrowAlignment::Left, {-200, 0}}, Case{ArrowAlignment::Top, {0, 80}},
                                            Case{ArrowAlignment::Bottom, {0, -80}}}) {
        SCOPED_TRACE(static_cast<int>(alignment));
        Play->SetHighlighted(true, {.ArrowAlignment = alignment});
        RunFrames();
        const Ref<SceneObject> arrow = Play->Node()->GetComponent<ButtonHighlighter>()->Arrow();
        ASSERT_TRUE(arrow);
        EXPECT_EQ(arrow->Parent(), Play->Node());
        // Takes the tip from world space into Play's own space, where it can be compared with the
        // offsets directly.
        const Vector3 tip =
            Play->Node()->InverseTransformPoint(arrow->GetComponent<HighlighterArrow>()->OffsetTransform->Position());
        EXPECT_NEAR(tip.x, offset.x, 0.01f);
        EXPECT_NEAR(tip.y, offset.y, 0.01f) << "which also shows it turned to face the control";
        Play->SetHighlighted(false, {});
        RunFrames();
        // The local reference is still held, yet it tests false once the object it refers to has
        // been destroyed.
        EXPECT_FALSE(arrow) << "the arrow goes with the highlight";
    }
}

TEST_F(Highlights, AHighlightedControlThatIsDestroyedReleasesTheDim) {
    Play->SetHighlighted(true, {});
    Shop->SetHighlighted(true, {});
    RunFrames();
    // The node goes with its highlight still on, so nobody calls SetHighlighted(false). The use of
    // the dim has to be given back by the destruction, taking the count from 2 to 1 and then to 0.
    Play->Node()->Destroy();
    RunFrames();
    EXPECT_EQ(HighlighterFadeScreen::RefCount(), 1);
    Shop->Node()->Destroy();
    RunFrames();
    EXPECT_EQ(HighlighterFadeScreen::RefCount(), 0);
    EXPECT_FALSE(HighlighterFadeScreen::Instance()->IsVisible());
}

TEST_F(Highlights, AHighlightTakenBackBeforeItStartsLeavesNothingBehind) {
    Play->SetHighlighted(true, {});
    // Comes before any frame has run, so the highlight is withdrawn while still waiting to start.
    // Running frames afterwards must not bring it to life.
    Play->SetHighlighted(false, {});
    RunFrames();
    EXPECT_EQ(HighlighterFadeScreen::RefCount(), 0);
    EXPECT_EQ(Play->Node()->GetComponent<ButtonHighlighter>(), nullptr);
    EXPECT_EQ(Play->Node()->GetComponent<Canvas>(), nullptr);
}

// Answers each question about playing tutorials from one flag, whatever the name asked for, and
// starts none itself.
class PlayingTutorials final : public ITutorials {
public:
    bool IsPlaying() const override { return Playing; }
    bool CheckTutorialPlaying(std::string_view) const override { return Playing; }
    bool CheckTutorialPlaying(std::initializer_list<std::string_view>) const override { return Playing; }
    bool TryFindAndStartTutorial(TutorialPlacement) override { return false; }

    bool Playing = false;
};

TEST_F(Highlights, ABoosterPointsAnArrowOnlyWhileATutorialPlays) {
    const auto tutorials = New<PlayingTutorials>();
    // Bound before the booster is created, so that the booster finds this object whenever it looks
    // tutorials up.
    RootContainer().BindInstance(tutorials).As<ITutorials>();
    const auto booster = Instantiate(R"({"name": "Brush", "size": [120, 120], "Image": {},
                                        "DynamicBoosterElement": {"Format": "Booster/{0}"}})",
                                     Play->Node()->Parent())
                             ->GetComponent<DynamicBoosterElement>();
    RunFrames();
    // The {0} in the format is filled with the name of the node, "Brush".
    EXPECT_EQ(booster->Id(), "Booster/Brush");
    // Uses the same booster for both values, so the flag has to be looked at anew with each
    // highlight. The highlighter is there both times; only its arrow depends on the flag.
    for (const bool playing : {false, true}) {
        tutorials->Playing = playing;
        booster->SetHighlighted(true, {});
        RunFrames();
        EXPECT_EQ(static_cast<bool>(booster->Node()->GetComponent<ButtonHighlighter>()->Arrow()), playing);
        booster->SetHighlighted(false, {});
        RunFrames();
    }
}

} // namespace
} // namespace TansyBrook

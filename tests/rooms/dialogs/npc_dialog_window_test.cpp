/*
 * Drives the dialog panel through conversations, with taps made by direct calls and time stepped
 * by hand, and checks both what the panel shows and how often the reader is called back. Tests
 * open dialogs through Say, which binds the callback to the fixture's counter, then advance time
 * before checking text, visibility or the count. The window sits behind a static instance that
 * outlives a dialog, so one Say may return the panel of an earlier one.
 */
#include "engine/animation/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/shape.h"
#include "engine/ui/graphics/text.h"
#include "rooms/dialogs/npc_dialog_window.h"
#include "runtime/types/describe.h"
#include "support/services_test.h"
#include "view/text/type_writer_effect.h"

namespace TansyBrook {
namespace {

using testing::IsEmpty;

class Reader final : public virtual Object {
public:
    void OnRead() { ++Reads; }
    int Reads = 0;
};

class NpcDialogPanel : public ServicesTest {
protected:
    // Without this, a panel still bound to this test's reader could carry over into the next test.
    ~NpcDialogPanel() override { NpcDialogWindow::DestroyWindow(); }

    Ref<NpcDialogWindow> Say(std::vector<std::string> lines, SpeakerPosition side = SpeakerPosition::Left) {
        return NpcDialogWindow::Show(NpcDialogWindowData(std::move(lines), side, "Bramble", Color(0.5f, 0.2f, 0.1f, 1)),
                                     {_reader, &Reader::OnRead});
    }
    int Reads() const { return _reader->Reads; }
    static std::string Line(const Ref<NpcDialogWindow>& window) { return window->MessageText->GetText(); }

private:
    Ref<Reader> _reader = New<Reader>();
};

TEST_F(NpcDialogPanel, ATapFinishesTheTypingTheNextDismissesAndTheNextLineComesASecondLater) {
    const Ref<NpcDialogWindow> window = Say({"Good morning! The brook is singing today.", "Shall we paint it?"});
    EXPECT_EQ(window->Node()->Name(), "NpcDialogWindow");
    EXPECT_TRUE(window->Node()->Active());
    // The whole line is set as soon as Show returns; typing only reveals it, so the text alone
    // cannot tell whether typing is over.
    EXPECT_EQ(Line(window), "Good morning! The brook is singing today.");
    EXPECT_EQ(window->NameWidget->NameLabel->GetText(), "Bramble");
    EXPECT_EQ(window->Node()->Find("NamePlate")->GetComponent<Shape>()->Color(), Color(0.5f, 0.2f, 0.1f, 1));

    RunSeconds(0.3);
    EXPECT_TRUE(window->IsShowing());
    window->OnSkipButtonClick();
    EXPECT_FALSE(window->IsShowing());
    EXPECT_FALSE(window->TypeWriter->IsPlaying());
    EXPECT_TRUE(window->IsVisible());

    window->OnSkipButtonClick();
    EXPECT_FALSE(window->IsVisible());
    // A tap while the line goes does nothing.
    window->OnSkipButtonClick();
    // The pause counts from the dismissing tap: at 0.9 s the old text is still set, at 1.1 s the
    // next line has replaced it.
    RunSeconds(0.9);
    EXPECT_EQ(Line(window), "Good morning! The brook is singing today.");
    RunSeconds(0.2);
    EXPECT_EQ(Line(window), "Shall we paint it?");
    EXPECT_TRUE(window->IsVisible());

    window->OnSkipButtonClick();
    window->OnSkipButtonClick();
    // Dismissing the last line does not call back by itself; the call comes after the same
    // one-second pause.
    EXPECT_EQ(Reads(), 0);
    RunSeconds(1.1);
    EXPECT_EQ(Reads(), 1);
    // The panel stays, hidden, for the next line from the same side.
    EXPECT_EQ(NpcDialogWindow::Instance(), window);
    EXPECT_FALSE(window->Node()->Active());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(NpcDialogPanel, ALineShownWholeAsItComesInStandsOpaqueInItsPlace) {
    const Ref<NpcDialogWindow> window = Say({"Did you hear that? Something creaked."});
    const Ref<SceneObject> panel = window->Node()->Find("Panel");
    RunSeconds(0.3);
    const glm::vec2 place = panel->AnchoredPosition();
    // A second Say for the same side would otherwise get this settled panel back instead of one
    // just coming in.
    NpcDialogWindow::DestroyWindow();

    // Tapped while it still fades and slides in, the panel does not stay half seen below its place.
    const Ref<NpcDialogWindow> tapped = Say({"Did you hear that? Something creaked."});
    const Ref<SceneObject> tappedPanel = tapped->Node()->Find("Panel");
    RunFrames();
    // Guards the premise: if the fade were already over, the tap below would prove nothing.
    ASSERT_LT(tappedPanel->GetComponent<CanvasGroup>()->Alpha(), 1);
    tapped->OnSkipButtonClick();
    RunSeconds(0.5);
    EXPECT_TRUE(tapped->IsVisible());
    EXPECT_FLOAT_EQ(tappedPanel->GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_NEAR(glm::distance(tappedPanel->AnchoredPosition(), place), 0, 0.01);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(NpcDialogPanel, ThePanelIsKeptForItsSideAndReplacedByTheMirroredOneForTheOther) {
    const Ref<NpcDialogWindow> first = Say({"One"}, SpeakerPosition::None);
    EXPECT_EQ(first->Node()->Name(), "NpcDialogWindow");
    // Held weakly so that the test itself does not keep the replaced node alive.
    const Weak<SceneObject> firstNode = first->Node();
    EXPECT_EQ(Say({"Two"}, SpeakerPosition::Left), first);

    const Ref<NpcDialogWindow> mirrored = Say({"Three"}, SpeakerPosition::Right);
    EXPECT_EQ(mirrored->Node()->Name(), "NpcDialogWindowMirrored");
    RunFrames();
    EXPECT_FALSE(Ref<SceneObject>(firstNode));
    // Hidden while it types, the line goes and stays gone; the dialogs that were replaced never call back.
    mirrored->Hide();
    RunSeconds(0.4);
    EXPECT_FALSE(mirrored->TypeWriter->IsPlaying());
    EXPECT_FALSE(mirrored->TargetAnimation->IsPlaying("Showed"));
    // 1.1 s in total since Hide, past the pause, so the single read belongs to the third dialog.
    RunSeconds(0.7);
    EXPECT_EQ(Reads(), 1);
}

TEST_F(NpcDialogPanel, DestroyingEndsTheDialogWithoutACallAndNoLinesCallBackAtOnce) {
    const Ref<NpcDialogWindow> window = Say({"Wait for me"});
    RunSeconds(0.5);
    NpcDialogWindow::DestroyWindow();
    EXPECT_EQ(NpcDialogWindow::Instance(), nullptr);
    // Longer than the pause, so a callback left pending would show up in the count.
    RunSeconds(2);
    EXPECT_EQ(Reads(), 0);
    // Destroying again with no instance left must be harmless.
    NpcDialogWindow::DestroyWindow();

    const Ref<NpcDialogWindow> empty = Say({});
    // No time has been run since Say, so the call was made inside Show.
    EXPECT_EQ(Reads(), 1);
    EXPECT_TRUE(empty);
    EXPECT_FALSE(empty->Node()->Active());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace
} // namespace TansyBrook

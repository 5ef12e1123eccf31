/*
 * Drives bubbles through a controller that lives in a container made for each test, with one
 * bridge as their target. Bubbles made by the factory join the controller, and closing one takes
 * it out. A requester serves as the key of a hide request, and bubbles stay hidden while a request
 * is left. The last test works without the controller: it signals a component directly and counts
 * the pointer bubbles under the HUD.
 */
#include "adventures/bubbles/permanent_bubbles.h"

#include <gmock/gmock.h>

#include "adventures/bubbles/bubble_conditions.h"
#include "rooms/world_ui/bubbles.h"
#include "support/windows_test.h"
#include "ui/hud/hud.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Whoever hides: a cutscene, a tutorial.
class Requester final : public virtual Object {};

class PermanentBubblesTest : public WindowsTest {
protected:
    PermanentBubblesTest() {
        HUD::Initialize();
        _level = RootContainer().CreateChild();
        // Bound under its own type as well as both interfaces. The tests resolve it repeatedly and
        // expect the one object that the bubbles have joined.
        _level->Bind<PermanentBubblesController>().As<IPermanentBubblesController>().As<IPermanentBubblesRegistrar>();
        _level->Bind<InteractableTargetReadyBubble::Factory>();
        _target = Instantiate(R"({ "name": "Bridge", "position": [1, 0, 2] })");
    }
    // Scene objects go away as frames run, so two frames pass here, while the base fixture still
    // exists; its destructor runs after this one.
    ~PermanentBubblesTest() override {
        _target->Destroy();
        _level->Dispose();
        RunFrames(2);
    }

    Ref<PermanentBubblesController> Controller() const { return _level->Resolve<PermanentBubblesController>(); }
    Ref<InteractableTargetReadyBubble> Create(InteractableTargetReadyBubble::Callback onClick = nullptr) const {
        return _level->Resolve<InteractableTargetReadyBubble::Factory>()->Create(_target, std::move(onClick));
    }
    static bool Shown(const Ref<InteractableTargetReadyBubble>& bubble) { return bubble->Node()->Active(); }

private:
    Ref<Container> _level;
    Ref<SceneObject> _target;
};

TEST_F(PermanentBubblesTest, ABubbleShowsAgainOnlyOnceTheLastHideRequestIsWithdrawn) {
    const Ref<PermanentBubblesController> controller = Controller();
    const Ref<InteractableTargetReadyBubble> bubble = Create();
    const Ref<Requester> cutscene = New<Requester>();
    const Ref<Requester> tutorial = New<Requester>();
    EXPECT_TRUE(Shown(bubble));

    controller->HideAllBubbles(cutscene);
    controller->HideAllBubbles(tutorial);
    EXPECT_FALSE(Shown(bubble));
    controller->UnHideAllBubbles(cutscene);
    EXPECT_FALSE(Shown(bubble)) << "the tutorial still hides it";
    controller->UnHideAllBubbles(tutorial);
    EXPECT_TRUE(Shown(bubble));
    EXPECT_THAT(controller->HideRequests(), IsEmpty());

    controller->HideAllBubbles(cutscene);
    // Requests are kept by key and not counted, so hiding twice does not call for two withdrawals.
    controller->HideAllBubbles(cutscene);
    EXPECT_EQ(controller->HideRequests().size(), 1u) << "a key that hides again is still one request";
    controller->UnHideAllBubbles(cutscene);
    EXPECT_TRUE(Shown(bubble)) << "so one withdrawal shows the bubble again";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(PermanentBubblesTest, ABubbleMadeWhileAHideRequestHoldsStartsHiddenAndComesBackWithTheOthers) {
    const Ref<PermanentBubblesController> controller = Controller();
    const Ref<InteractableTargetReadyBubble> before = Create();
    const Ref<Requester> cutscene = New<Requester>();
    controller->HideAllBubbles(cutscene);
    // The request was made before this bubble existed, so the bubble has to take over the requests
    // in force when it is created.
    const Ref<InteractableTargetReadyBubble> during = Create();
    EXPECT_FALSE(Shown(during));
    RunFrames();

    controller->UnHideAllBubbles(cutscene);
    EXPECT_TRUE(Shown(before));
    EXPECT_TRUE(Shown(during));
}

TEST_F(PermanentBubblesTest, WithdrawingAKeyThatNeverHidLogsOnceABubbleAndChangesNothing) {
    const Ref<PermanentBubblesController> controller = Controller();
    const Ref<InteractableTargetReadyBubble> first = Create();
    const Ref<InteractableTargetReadyBubble> second = Create();
    const Ref<Requester> cutscene = New<Requester>();
    controller->HideAllBubbles(cutscene);

    // The same type as the cutscene but another object: keys are told apart by identity, while the
    // message shows just the type's name.
    controller->UnHideAllBubbles(New<Requester>());
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0],
                HasSubstr("Can't unhide the bubble with request key 'Requester'. The hide request is not found."));
    EXPECT_FALSE(Shown(first));
    EXPECT_FALSE(Shown(second));
    controller->UnHideAllBubbles(cutscene);
}

TEST_F(PermanentBubblesTest, MissingArgumentsAreErrorsNamingTheParameter) {
    const Ref<PermanentBubblesController> controller = Controller();
    // Turns the outcome of a call into text, with "no error" if nothing is thrown. An exception of
    // another type is not caught here, so it cannot pass for the expected one.
    const auto message = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_THAT(message([&] { controller->AddBubble(nullptr); }), HasSubstr("(bubble)"));
    EXPECT_THAT(message([&] { controller->HideAllBubbles(nullptr); }), HasSubstr("(requestKey)"));
    EXPECT_THAT(message([&] { controller->UnHideAllBubbles(nullptr); }), HasSubstr("(requestKey)"));
    EXPECT_THAT(message([&] { controller->RegisterBubble(nullptr); }), HasSubstr("(permanentBubble)"));
    EXPECT_THAT(message([&] { controller->UnregisterBubble(nullptr); }), HasSubstr("(permanentBubble)"));
}

TEST_F(PermanentBubblesTest, ATapRunsTheCallbackAndClosingLeavesTheControllerAndTheScene) {
    int taps = 0;
    const Ref<InteractableTargetReadyBubble> bubble = Create([&taps] { ++taps; });
    // Kept from before the closing. The reference tests false once its object is destroyed, which
    // the last check relies on.
    const Ref<SceneObject> node = bubble->Node();
    EXPECT_EQ(Controller()->Bubbles().size(), 1u);

    bubble->OnPointerClick(New<PointerEventData>());
    EXPECT_EQ(taps, 1);
    // The controller drops the bubble during this call, but its scene object is checked after a
    // frame.
    bubble->Close();
    EXPECT_THAT(Controller()->Bubbles(), IsEmpty());
    RunFrames();
    EXPECT_FALSE(node);
}

TEST_F(PermanentBubblesTest, TheFogVisibilityBubbleFollowsTheSignalAndGoesWhenTheComponentIsDisabled) {
    const Ref<SceneObject> chest = Instantiate(R"({ "name": "Chest", "ShowBubbleWhenFogHideVisible": {} })");
    const Ref<ShowBubbleWhenFogHideVisible> component = chest->GetComponent<ShowBubbleWhenFogHideVisible>();
    // Counts below the HUD, because the pointers are placed there and not under the chest.
    const auto pointers = [] { return HUD::GetTransform()->GetComponentsInChildren<PointerBubble>().size(); };

    component->UpdateState(true);
    component->UpdateState(true);
    // The count is taken after a frame, so that a pointer replaced by the second signal has had
    // time to go.
    RunFrames();
    EXPECT_EQ(pointers(), 1u) << "a repeated signal leaves no second pointer behind";
    component->UpdateState(false);
    RunFrames();
    EXPECT_EQ(pointers(), 0u);

    component->UpdateState(true);
    // No false signal follows the true one, so disabling alone has to take the pointer away.
    chest->SetActive(false);
    RunFrames();
    EXPECT_FALSE(component->IsShown());
    EXPECT_EQ(pointers(), 0u);
    // The fixture destroys just its own bridge, so the chest has to be removed here.
    chest->Destroy();
}

} // namespace
} // namespace TansyBrook

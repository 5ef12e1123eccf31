/*
 * Drives the main screen through a fixture and checks what is shown as model data, visibility
 * requests, dialogs, presses and widgets change. A test sets up state, lets frames or seconds
 * pass, then looks scene nodes up by name. Requests from scopes, dialogs and required elements
 * meet in the controller behind Main()->Elements(). Tests that set level or experiment data
 * directly call UpdateElementsVisibility so that the change is taken up. Content and config have
 * to be in place before Restart, and the tests look nodes up only after it.
 */
#include "support/main_screen_test.h"
#include "catalogue/pictures/level_data.h"
#include "catalogue/pictures/levels_data.h"
#include "catalogue/pictures/load_paintings_task.h"
#include "catalogue/pictures/lobby_data.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "defs/records/widgets_def.h"
#include "drive/pointer.h"
#include "engine/assets/assets.h"
#include "engine/host/display.h"
#include "engine/host/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "main_screen/resource_bar_component.h"
#include "main_screen/stars_info.h"
#include "main_screen/visibility/visibility_listener.h"
#include "main_screen/widgets/widget_base.h"
#include "model/generators/generator_controller.h"
#include "notices/meta_notices.h"
#include "services/localization/localization_service.h"
#include "support/pictures.h"
#include "ui/visibility/main_screen_elements.h"

#include <fmt/format.h>

namespace TansyBrook {

namespace {

using enum MainScreenElementType;

// Counts a node as shown only when it is active and its own CanvasGroup is at exactly full alpha,
// so an element that is still fading counts as hidden. Callers therefore wait before asking. The
// name must belong to a node that carries a CanvasGroup, and the alpha of parent groups is not
// looked at.
bool IsOnMainScreen(const Ref<MainScreen>& screen, std::string_view name) {
    const Ref<SceneObject> node = screen->Node()->Find(name);
    return node->ActiveInHierarchy() && node->GetComponent<CanvasGroup>()->Alpha() == 1;
}

TEST_F(MainScreenTest, ANewPlayerSeesOnlyWhatLeadsSomewhere) {
    RunSeconds(8);
    Shot("main");
    for (const char* name : {"Gold", "Stars", "PixelBucks", "Settings", "Play"})
        EXPECT_TRUE(IsOnMainScreen(Main(), name)) << name;
    for (const char* name : {"GameplayEnergy", "Continue"})
        EXPECT_FALSE(IsOnMainScreen(Main(), name)) << name;
    // The plural and the singular path must lead to one and the same target.
    EXPECT_EQ(TweenTarget::Get("ResourceBar/Stars/Icon"), TweenTarget::Get("ResourceBar/Star/Icon"));
}

TEST_F(MainScreenTest, AnUnfinishedPictureIsOfferedWithItsLatestProgress) {
    // The pictures are loaded before GetLevel looks one up by its id.
    Await(RootContainer().Create<LoadPaintingsTask>()->RunAsync({}, {}));
    const Ref<LevelData> level = Resolve<LevelsData>()->GetLevel("toadstool");
    Resolve<LobbyData>()->SetLastPlayedLevel(level);
    level->ProgressState = ProgressStateType::InProgress;
    // Both updates run with no frame between them, so the label has to end on the later value. 0.5
    // gives "50%", while "25%" would mean that the first update had won.
    for (const float progress : {0.25f, 0.5f}) {
        level->Progress = progress;
        Main()->Elements()->UpdateElementsVisibility();
    }
    RunSeconds(0.5);
    Shot("continue");
    EXPECT_TRUE(IsOnMainScreen(Main(), "Continue"));
    EXPECT_EQ(Main()->Node()->Find("Percent")->GetComponent<Text>()->PlainText(), "50%");
    // Nothing is asserted about the Russian text. The shot alone records how the offer looks in
    // it.
    Resolve<ILocalizationService>()->SetLanguage(Language::Russian);
    RunFrames();
    Shot("continueRussian");

    // The level is still the last one played and its Progress is still 0.5, so only the completed
    // state can withdraw the offer.
    level->ProgressState = ProgressStateType::Completed;
    Main()->Elements()->UpdateElementsVisibility();
    RunSeconds(0.5);
    EXPECT_FALSE(IsOnMainScreen(Main(), "Continue"));
}

TEST_F(MainScreenTest, TheEnergyGroupSeesItsCounterAndACountdownWhileItRefills) {
    // The first test sets no group and finds GameplayEnergy hidden, so joining group 1 is what
    // brings the counter up here.
    Resolve<AbTestsData>()->SetGroupIdx("020_EnergyRoulette", 1);
    Resolve<GameplayEnergyGeneratorController>()->Run();
    Main()->Elements()->UpdateElementsVisibility();
    const Ref<ResourceData> energy = Resolve<ResourcesData>()->GameplayEnergy();
    // Each state comes twice, so the countdown must be able to return after it was hidden. The 12
    // has to stay below the capacity for the second state to mean refilling.
    for (const bool isFull : {true, false, true, false}) {
        energy->SetAmount(isFull ? energy->Capacity() : 12);
        RunSeconds(1);
        EXPECT_TRUE(IsOnMainScreen(Main(), "GameplayEnergy"));
        EXPECT_EQ(IsOnMainScreen(Main(), "Timer"), !isFull);
    }
    // A seven-digit amount puts a long number next to the energy counter in the shot.
    Gold()->SetAmount(1234567);
    RunFrames();
    Shot("energy");
}

// Throws as soon as it runs, so an error found by TakeErrors proves that the step was started.
struct FailingAllVisibleStep : AsyncInitializationTask {
    Task<> RunAsync(Any, ProgressCallback) override { throw std::runtime_error("The step ran"); }
};

TEST_F(MainScreenTest, AQueuedStepRunsOnceWhenAllIsVisibleAndItsFailureBlocksNoOther) {
    const auto listener = Resolve<IMainScreenElementVisibilityListener>();
    listener->SetMainScreen(Main());
    // The second round queues the same step type again, which must be accepted and run although
    // the first one failed.
    for (int round = 0; round < 2; ++round) {
        // While this scope hides the elements the step has to wait, and the empty error list three
        // frames later shows that it did.
        ChangeVisibilityScope hidden = Main()->Elements()->VisibilityScope(false);
        listener->RunOnceOnAllVisible<FailingAllVisibleStep>();
        RunFrames(3);
        EXPECT_TRUE(TakeErrors().empty());
        hidden.Dispose();
        RunFrames(3);
        EXPECT_FALSE(TakeErrors().empty());
        // The check above has already taken the error. If this further update ran the first
        // round's step again, the new error would fail the empty check at the start of the second
        // round.
        Main()->Elements()->UpdateElementsVisibility();
        RunFrames(3);
    }
}

TEST_F(MainScreenTest, ARequiredElementStaysUntilItsLastScopeEnds) {
    const Ref<SceneObject> node = SceneObject::Create("Required");
    node->AddComponent<ActiveVisibilityComponent>();
    const auto element = node->AddComponent<RequiredMainScreenElement>();
    element->Type = Other;
    const auto target = node->AddComponent<RequiredTweenTarget>();
    // Requiring the target requires the element as well, so the two scopes below hold the same
    // element by different routes.
    target->RequireScreenElements = {element};
    const Ref<DelegateScope> scopes[] = {element->Require(), target->Require()};
    // Asks for everything to be hidden until the test ends, so from here only the two requirements
    // keep the node active.
    const ChangeVisibilityScope hidden = Main()->Elements()->VisibilityScope(false);
    // The node is checked with both scopes open and again with one left. Each scope is disposed
    // twice, and the repeat must do nothing: if it released a second hold, the node would already
    // be inactive on the second pass.
    for (const Ref<DelegateScope>& scope : scopes) {
        EXPECT_TRUE(node->Active());
        scope->Dispose();
        scope->Dispose();
    }
    EXPECT_FALSE(node->Active());
}

TEST_F(MainScreenTest, TheStarsExplainThemselvesAndTheControlsReturnAfterwards) {
    Pointer::Tap(Main()->Node()->Find("Stars"));
    RunSeconds(0.5);
    EXPECT_FALSE(IsOnMainScreen(Main(), "Play"));
    // The window is awaited until it is gone, and the following half second lets Play return to
    // full alpha.
    Await(Resolve<WindowManager>()->GetWindow<StarsInfoWindow>()->DestroyAsync());
    RunSeconds(0.5);
    EXPECT_TRUE(IsOnMainScreen(Main(), "Play"));
}

TEST_F(MainScreenTest, TheBarsButtonsShareOnePauseBetweenPresses) {
    Main()->ResourceBar()->OnPixelBucksResourceClick();
    // The second press comes 0.1 seconds after the first and is dropped, not held back for the
    // half second that follows. The handlers are called directly, so a window lying over the bar
    // cannot be what stops it.
    RunSeconds(0.1);
    Main()->ResourceBar()->OnStarsResourceClick();
    RunSeconds(0.5);
    EXPECT_TRUE(Resolve<WindowManager>()->IsWindowExists<PixelBucksInfoWindow>());
    EXPECT_FALSE(Resolve<WindowManager>()->IsWindowExists<StarsInfoWindow>());
}

TEST_F(MainScreenTest, EachSocialIconOpensItsOwnPage) {
    // Set before Restart so that the new start picks up the addresses.
    Options.Config = Json::Parse(R"({"FacebookUrl": "https://a.test/", "InstagramUrl": "https://b.test/"})");
    Restart();
    Pointer::Tap(Main()->Node()->Find("SocialIcons/Toggle"));
    RunSeconds(0.5);
    Shot("social");
    // Only the first pair needs its type spelled out. The list takes its element type from it, and
    // the plain braces are converted to match.
    for (const auto& [icon, page] : {std::pair("Facebook", "https://a.test/"), {"Instagram", "https://b.test/"}}) {
        Pointer::Tap(Main()->Node()->Find(icon));
        RunSeconds(0.5);
        EXPECT_THAT(TakeMessages(), testing::Contains(testing::HasSubstr(page))) << icon;
    }
}

TEST_F(MainScreenTest, RequestsAllowTogetherForbidAloneAndAreReleasedInAnyOrder) {
    const Ref<ElementsController> elements = Main()->Elements();
    // The arguments are the allowed elements, the forbidden ones and the controller. Together the
    // scopes allow Gold, Star and Settings, and the second forbids Star, which leaves Gold and
    // Settings. Gold is qualified because the fixture's Gold() hides the enumerator.
    ChangeVisibilityScope first(MainScreenElementType::Gold | Star, None, elements);
    ChangeVisibilityScope second(Star | Settings, Star, elements);
    EXPECT_EQ(elements->VisibleElements(), MainScreenElementType::Gold | Settings);
    RunSeconds(0.5);
    EXPECT_TRUE(IsOnMainScreen(Main(), "Gold"));
    EXPECT_FALSE(IsOnMainScreen(Main(), "Stars"));

    // The older scope goes first, and its repeated Dispose must not touch the other request. That
    // one still allows Star and Settings but forbids Star, so Settings remains.
    first.Dispose();
    first.Dispose();
    EXPECT_EQ(elements->VisibleElements(), Settings);
    // Assigning an empty scope has to release the request held until now. With none left,
    // everything is visible again.
    second = {};
    RunSeconds(0.5);
    EXPECT_TRUE(elements->IsAllVisible());
    EXPECT_TRUE(IsOnMainScreen(Main(), "Stars"));
}

TEST_F(MainScreenTest, ADialogReportedTwiceOrNeverLeavesNoRequestOpen) {
    const Ref<SceneObject> view = SceneObject::Create("View");
    view->AddComponent<MainScreenDialogComponent>()->RequiredElements = {Star, Settings};
    const auto resolver = Resolve<IMainScreenElementDependencyResolver>();
    // The first report closes a view that was never opened, and the last two open it twice. Both
    // openings must count as one request, since a single closing report below has to leave none.
    for (const bool isActive : {false, true, true})
        resolver->OnMainScreenElementDependencyActivityChanged(view, isActive);
    EXPECT_EQ(Main()->Elements()->VisibleElements(), Star | Settings);
    resolver->OnMainScreenElementDependencyActivityChanged(view, false);
    EXPECT_FALSE(Main()->Elements()->HasRequests());
}

TEST_F(MainScreenTest, APlayOverrideServesOnePressAndAPressWaitsForTheLast) {
    std::string calls;
    // The comma expression notes the call and then returns the delay, which keeps this press busy
    // for one second.
    MainScreen::SubscribeOnPlayClicked({Main(), [&] { return calls += 'p', Delay(1); }});
    Main()->OverridePlayOnce({Main(), [&] { return calls += 'o', Task<>(); }});
    // The first press uses up the override and adds "o". The second reaches the subscriber, adds
    // "p" and starts its delay. The third falls within that delay and adds nothing, hence "op".
    for (int press = 0; press < 3; ++press)
        Pointer::Tap(Main()->Node()->Find("PlayButton"));
    EXPECT_EQ(calls, "op");
}

TEST_F(MainScreenTest, AFullBarFoldsAGroupAndShowsTheHighestPriorities) {
    WriteContent("Templates/BarWidget.json", R"({"size": [100, 100]})");
    Restart();
    const auto define = [](int priority, std::string group) {
        const auto definition = New<WidgetDef>();
        definition->PrefabPath = "BarWidget";
        definition->Priority = priority;
        definition->Group = std::move(group);
        return definition;
    };
    const auto group = New<WidgetGroup>(define(100, ""));
    // Widgets join by naming this id as their Group, as those with priorities 5 and 6 do below.
    group->Def->WidgetId = "offers";
    Main()->LeftWidgets->Add(group);
    std::vector<Ref<WidgetBase>> widgets;
    for (int priority = 0; priority < 7; ++priority) {
        widgets.push_back(New<WidgetBase>(define(priority, priority >= 5 ? "offers" : "")));
        widgets.back()->IsEnabledProperty->SetValue(true);
        Main()->LeftWidgets->Add(widgets.back());
    }
    RunFrames(2);
    // Widgets 5 and 6 sit inside the group, whose priority of 100 puts it first. Of the five
    // outside it, the lowest priority finds no room and the next one is shown small.
    EXPECT_EQ(group->ViewObject->Children().size(), 2u);
    EXPECT_EQ(group->ViewObject->SiblingIndex(), 0);
    EXPECT_FALSE(widgets[0]->IsActiveProperty->GetValue());
    EXPECT_TRUE(widgets[1]->IsActiveProperty->GetValue());
    EXPECT_TRUE(widgets[1]->ShowSmallWidgetProperty->GetValue());

    // With one enabled member left the group gives way: its view empties, it turns inactive, and
    // widget 5 stays active without it.
    widgets[6]->IsEnabledProperty->SetValue(false);
    RunFrames(2);
    EXPECT_TRUE(group->ViewObject->Children().empty());
    EXPECT_FALSE(group->IsActiveProperty->GetValue());
    EXPECT_TRUE(widgets[5]->IsActiveProperty->GetValue());
}

TEST_F(MainScreenTest, FourWidgetsStandInARowOverTheRoofAndLeaveTheRoomsInSight) {
    WriteContent("Templates/BarWidget.json", R"({"style": "card", "size": [192, 216], "Shape": {}})");
    Restart();
    std::vector<Ref<WidgetBase>> widgets;
    for (int priority = 0; priority < 4; ++priority) {
        const auto definition = New<WidgetDef>();
        definition->PrefabPath = "BarWidget";
        definition->Priority = priority;
        widgets.push_back(New<WidgetBase>(definition));
        widgets.back()->IsEnabledProperty->SetValue(true);
        Main()->LeftWidgets->Add(widgets.back());
    }
    for (const Vector2Int& size : {Vector2Int(540, 960), Vector2Int(1080, 1920), Vector2Int(1280, 720)}) {
        Screen::SetSize(size);
        RunSeconds(0.5);
        Shot(fmt::format("main-screen-widgets-{}x{}", size.x, size.y));
        // Corner 0 is the lower left and corner 2 the upper right, with y growing upwards.
        const auto screen = Main()->Node()->WorldCorners();
        const float height = screen[2].y - screen[0].y;
        for (const Ref<WidgetBase>& widget : widgets) {
            // An assertion that ends the test, because the next line uses the view.
            ASSERT_TRUE(widget->ViewObject);
            const auto corners = widget->ViewObject->WorldCorners();
            // The counters take the top tenth; the rooms begin below the top quarter.
            EXPECT_GT(corners[0].y, screen[2].y - height / 4) << size.x << "x" << size.y;
            EXPECT_GE(corners[0].x, screen[0].x);
            EXPECT_LE(corners[2].x, screen[0].x + (screen[2].x - screen[0].x) * 0.8f);
        }
    }
}

} // namespace

} // namespace TansyBrook

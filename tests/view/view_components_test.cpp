/*
 * Checks view components in small scenes, most of them bound to a model: a test changes the model
 * or uses the pointer, lets simulated time pass and reads the nodes. Gallery scenes come from
 * templates through ShowGallery, others are written inline through Show or Instantiate. Where an
 * effect takes time, the waits are chosen to fall in the middle of it or just past its end, so
 * changing a duration in a template or in the JSON means changing the waits with it. The last
 * tests run on the main screen, since they need its variables, hints and HUD.
 */
#include "app/steps/intro_steps.h"
#include "binding/collection.h"
#include "engine/assets/assets.h"
#include "engine/host/screen.h"
#include "engine/physics/box_collider.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/video/video_player.h"
#include "model/rewards/resource_rewards.h"
#include "model/variables/variables_controller.h"
#include "persistence/intro.h"
#include "rewards/reward_item.h"
#include "runtime/types/describe.h"
#include "support/bound_node_test.h"
#include "support/list_test.h"
#include "support/main_screen_test.h"
#include "ui/hints/help_hint.h"
#include "ui/hints/hint_manager.h"
#include "ui/input/input_service.h"
#include "view/effects/renderer_effects.h"
#include "view/layout/content_scaler.h"
#include "view/layout/safe_area_fitter.h"
#include "view/text/linkable_text.h"
#include "view/text/type_writer_effect.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Adds to the sampler's properties those that the gallery scenes bind by name, so each has to be
// listed in DESCRIBE as well.
struct ViewGalleryModel : SamplerModel {
    Ref<Collection<ListedItem>> Items = New<Collection<ListedItem>>();
    Ref<Property<Ref<HelpHint>>> Help = New<Property<Ref<HelpHint>>>();
    Ref<Property<Vector3>> Point = New<Property<Vector3>>();
};
DESCRIBE(ViewGalleryModel, SamplerModel) {
    PROPERTY(Items);
    PROPERTY(Help);
    PROPERTY(Point);
}

class ViewComponentsTest : public BoundNodeTest {
protected:
    // Members are built before this body runs, so Gallery exists here. Model and Gallery are then
    // one object, and a value set through either reaches the same bindings.
    ViewComponentsTest() {
        Screen::SetSize({1080, 1920});
        Model = Gallery;
    }

    void ShowGallery(const std::string& name) {
        const Ref<SceneObject> canvas = Instantiate(R"({"RootContext": {}, "Canvas": {"Mode": "Camera"}})",
                                                    Resolve<WindowManager>()->Node()->Find("Windows"));
        // Anchors at opposite corners and no size delta make the canvas fill its parent.
        canvas->SetAnchors({0, 0}, {1, 1});
        canvas->SetSizeDelta({});
        // The context is set before the template is instantiated below it, so its bindings find
        // the model from the start.
        canvas->GetComponent<RootContext>()->SetContext(Gallery);
        Node = Template::Load("Gallery/" + name)->Instantiate(canvas);
        RunFrames();
    }

    // The path has to name a node below Node, as the result of Find is used without a check.
    template <class T>
    Ref<T> Part(std::string_view path) const {
        return Node->Find(path)->GetComponent<T>();
    }

    Ref<ViewGalleryModel> Gallery = New<ViewGalleryModel>();
};

TEST_F(ViewComponentsTest, ALineTypesOutOnceAndCanBeSkipped) {
    ShowGallery("Effects");
    const auto writer = Part<TypeWriterEffect>("Line");
    const auto line = Part<Text>("Line");
    const Callback<void()> done(Model, &SamplerModel::Poke);
    writer->Play(done);
    EXPECT_EQ(line->MaxVisibleCharacters(), 0);
    RunSeconds(0.5);
    // About 25 characters in half a second, so the line is caught partway through its typing.
    EXPECT_NEAR(line->MaxVisibleCharacters(), 25, 3);
    RunUntil([&] { return !writer->IsPlaying(); }, 1);
    EXPECT_EQ(Model->Pokes, 1);

    writer->Play(done);
    writer->Complete();
    // The second Complete must do nothing: the pokes rise from 1 to 2, not to 3.
    writer->Complete();
    RunSeconds(0.5);
    // -1 stands for no limit, so the whole line shows.
    EXPECT_EQ(line->MaxVisibleCharacters(), -1);
    EXPECT_EQ(Model->Pokes, 2);
}

TEST_F(ViewComponentsTest, OnlyATapOnALinkRaisesItsIdAndRunsItsCommand) {
    ShowGallery("Effects");
    const auto text = Part<LinkableText>("Links");
    std::vector<std::string> ids;
    text->OnLinkClicked.Subscribe(text, [&](const std::string& id) { ids.push_back(id); });
    // Three characters are tapped, but one id and one poke are expected, so the taps beside the
    // link must do neither.
    for (const int character : {2, 12, 18})
        Pointer::Tap(LocalToScreenPoint(*text->Node(), text->CaretAt(character).Center()));
    EXPECT_THAT(ids, ElementsAre("shop"));
    EXPECT_EQ(Model->Pokes, 1);
}

TEST_F(ViewComponentsTest, SkinsDressSlicesMoveAndAHintStaysUntilTheNextTap) {
    Model->Word->SetValue("Autumn");
    ShowGallery("Effects");
    // The skin changes twice without a frame in between, and Corner must still end with one child
    // instead of one for each change.
    for (const char* skin : {"Missing", "Autumn"})
        Model->Word->SetValue(skin);
    EXPECT_EQ(Node->Find("Corner")->Children().size(), 1u);
    EXPECT_EQ(Part<Image>("Skinned")->Color(), ParseColor("#DD6B62"));
    EXPECT_FALSE(Part<Image>("Skinned")->Sprite());

    const auto dot = Assets::Current().Load<Sprite>("Effects/Dot");
    const auto sliced = New<Sprite>(dot->GetTexture(), dot->Region());
    // Each border takes half of the sprite less one, which leaves a middle of 2 units: a sprite 32
    // wide would have borders of 15. The border is set on a new sprite, so the loaded one keeps
    // its own.
    sliced->Border = Vector4(dot->Size(), dot->Size()) / 2.0f - 1.0f;
    Part<Image>("Rounded")->SetSprite(sliced);
    Part<Image>("Bordered")->SetSprite(sliced);
    EXPECT_EQ(Part<Image>("Bordered")->Mesh().Vertices[18].Position, Vector3(130, 0, 0));

    const Weak<SceneObject> hints = Resolve<HintManager>()->HintParent;
    // Help holds no hint yet, so this tap must open nothing.
    Pointer::Tap(Node->Find("Help"));
    EXPECT_FALSE(hints->Find("HelpHint"));
    Gallery->Help->SetValue(New<HelpHint>("Finish pictures to earn stars, and spend them in the garden."));
    Pointer::Tap(Node->Find("Help"));
    Part<TypeWriterEffect>("Line")->Play();
    RunSeconds(0.55);
    Shot("gallery-effects");
    EXPECT_THAT(hints->Find("Message")->GetComponent<Text>()->GetText(), HasSubstr("earn stars"));
    EXPECT_LT(ScreenRectOf(*hints->Find("Body")).Max().y, ScreenRectOf(*Node->Find("Help")).y);
    // Time alone did not close the hint; a tap elsewhere does.
    Pointer::Tap({20, 20});
    EXPECT_FALSE(hints->Find("HelpHint"));
}

TEST_F(ViewComponentsTest, TheWheelsComeToRestOnTheLastWinner) {
    // Each of the twelve items gets a template named after its id, so the collection can make a
    // node for every letter.
    for (const char id : std::string("abcdefghijkl")) {
        WriteContent(std::string("Templates/") + id + ".json", R"({"include": "Gallery/Token"})");
        Gallery->Items->Add(New<ListedItem>(std::string(1, id)));
    }
    // -1 is no winner, so the wheels stand still when the scene opens.
    Model->Number->SetValue(-1);
    ShowGallery("Collections");
    EXPECT_FALSE(Model->Flag->GetValue());
    Model->Number->SetValue(3);
    RunSeconds(0.8);
    // The winner changes after 0.8 seconds, and from then on only item 10, the letter k, may be
    // the result.
    Model->Number->SetValue(10);
    RunSeconds(1.1);
    // The flag is up for a short while only: seen at 1.1 seconds after the last winner and gone
    // 0.3 seconds later.
    EXPECT_TRUE(Model->Flag->GetValue());
    RunSeconds(0.3);
    EXPECT_FALSE(Model->Flag->GetValue());
    Shot("gallery-collections");

    const auto labels = Node->Find("Wheel")->GetComponentsInChildren<Text>();
    const auto top = std::ranges::max(labels, {}, [](const Ref<Text>& label) { return label->Node()->Position().y; });
    EXPECT_EQ(top->GetText(), "k");
    // Twelve items at 45 degrees make a lap of 540. Ten laps and ten items more give 5400 + 450 =
    // 5850.
    EXPECT_EQ(Node->Find("Wheel")->LocalEulerAngles().z, 10 * 45 + 10 * 540);
    // The dial shares one turn among twelve items, 30 degrees each, so item 10 stands at 300 after
    // ten full turns. The tolerance is under half an item, so a neighbour would not pass.
    EXPECT_NEAR(Node->Find("Dial")->LocalEulerAngles().z, 3600 + 300, 13.5);
}

TEST_F(ViewComponentsTest, OneFlagDrivesAListOfModules) {
    Show(R"("ModularBooleanBinding": {"Path": "Flag", "Modules": [
        {"$Type": "ObjectActivityBindingModule", "Target": "Lock", "InvertCondition": true},
        {"$Type": "AlphaBindingModule", "Target": ".", "FalseAlpha": 0.5}]}, "Image": {}, "children": [{"name": "Lock"}])");
    // For false the lock shows and the alpha is 0.5; for true the inverted module hides the lock
    // and the alpha is 1.
    for (const bool flag : {false, true}) {
        Model->Flag->SetValue(flag);
        EXPECT_EQ(Node->Find("Lock")->Active(), !flag);
        EXPECT_EQ(Get<Image>()->Alpha(), flag ? 1 : 0.5f);
    }
}

TEST_F(ViewComponentsTest, AFillStartsFromTheColourAimedAtLast) {
    Node = Template::Load("Gallery/Surfaces")->Instantiate();
    const Color red{0.87f, 0.42f, 0.38f, 1}, blue{0.31f, 0.62f, 0.78f, 1};
    Part<TweenColorEffect>("Tween")->Configure(Part<Renderer>("Tween"), red)->TweenColor(blue, 1);
    Part<StrokePaintEffect>("Stroke")->Configure(Part<Renderer>("Stroke"), 0)->TweenProgress(1, 1, {0, 0});
    const auto fill = Part<FillColorEffect>("Fill")->Configure(Part<Renderer>("Fill"), red, true);
    // Black is put on at once, yet the fill that follows must start from red, the colour given to
    // Configure.
    fill->SetFillImmediate(Color::Black(), true);
    fill->TweenColor(blue, 1, {0.2f, 0.2f});
    RunSeconds(0.3);
    Shot("gallery-surfaces");
    RunSeconds(1);
    const MaterialValues& values = Part<Renderer>("Fill")->Values;
    EXPECT_EQ(values.GetColor("_Color1"), red);
    EXPECT_FLOAT_EQ(values.GetFloat("_OffsetProgress"), 0.15f);
}

TEST_F(ViewComponentsTest, OnlyTheLatestKeyLeavesACopy) {
    WriteContent("Templates/First.json", "{}");
    WriteContent("Templates/Second.json", "{}");
    Model->Word->SetValue("Second");
    Show(R"("AddressableTemplateBinding": {"Path": "Word", "FillEntireSpace": true})");
    // Both keys arrive before a frame runs, so a copy of First that comes late must not stay
    // beside Second.
    for (const char* key : {"First", "Second"})
        Model->Word->SetValue(key);
    RunFrames(4);
    ASSERT_EQ(Node->Children().size(), 1u);
    EXPECT_EQ(Node->Children()[0]->Name(), "Second");
    EXPECT_EQ(Node->Children()[0]->AnchorMax(), Vector2(1));

    Model->Word->SetValue("Missing");
    RunFrames(4);
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("Missing")));
    // A key that cannot be loaded reports an error and also takes the old copy away.
    EXPECT_TRUE(Node->Children().empty());
}

TEST_F(ViewComponentsTest, TheSafeAreaKeepsTheLargestOffsetOnEachSide) {
    Show(R"("anchor": "fill", "SafeAreaFitter": {"Canvas": ".", "TargetTransforms": ["."]}, "Canvas": {})");
    Screen::SetUnsafeMargins({0, 0, 0, 192});
    RunFrames(2);
    // A margin of 192 on a screen 1920 high leaves 0.9.
    EXPECT_NEAR(Node->AnchorMax().y, 0.9, 1e-5);

    // Each offset belongs to the object passed with it. The larger left one wins, 216 / 1080 =
    // 0.2, where a sum would give 0.3, and the top of 20 is lost under the margin of 192.
    Get<SafeAreaFitter>()->AddMinimalOffset(Model, {.Left = 108, .Top = 20});
    Get<SafeAreaFitter>()->AddMinimalOffset(Node, {.Left = 216});
    RunFrames(4);
    // After four frames the edge is still on its way, so the change is eased and not a jump.
    EXPECT_LT(Node->AnchorMin().x, 0.19);
    RunSeconds(0.3);
    EXPECT_NEAR(Node->AnchorMin().x, 0.2, 1e-5);
    // Removing the larger offset brings back the other one, 108 / 1080 = 0.1.
    Get<SafeAreaFitter>()->RemoveMinimalOffset(Node);
    RunSeconds(0.3);
    EXPECT_NEAR(Node->AnchorMin().x, 0.1, 1e-5);
    EXPECT_NEAR(Node->AnchorMax().y, 0.9, 1e-5);
}

TEST_F(ViewComponentsTest, TheScalerZoomsAroundThePointerSettlesAndFocusesWithinItsEdges) {
    Show(R"("size": [800, 600], "ScrollRect": {"Movement": "Unrestricted"}, "children": [{"size": [100, 100],
        "children": [{"name": "Map", "size": [800, 600], "scale": 5, "Image": {}, "ContentScaler": {}}]}])");
    const Weak<SceneObject> map = Node->Find("Map");
    // The map's own point under the pointer is noted before any zoom, so that it can be compared
    // with the pointer's place afterwards.
    const Vector2 pointer(700, 1000), under = *ScreenToLocalPoint(*map, pointer);
    Pointer::Wheel(pointer, -1);
    EXPECT_FLOAT_EQ(map->LocalScale().x, 4.5f);
    // Nine notches would go far beyond the limit; after two seconds the scale must rest exactly at
    // 6.
    Pointer::Wheel(pointer, 9);
    RunSeconds(2);
    EXPECT_EQ(map->LocalScale().x, 6);
    EXPECT_NEAR(glm::distance(LocalToScreenPoint(*map, under), pointer), 0, 0.5);

    // FocusOnAsync gets a world point, so the local one is converted while the map still has its
    // old scale.
    Await(Part<ContentScaler>("Map")->FocusOnAsync(map->TransformPoint({390, -50, 0}), 1, 0.2f));
    EXPECT_NEAR(glm::distance(map->LocalPosition(), Vector3(-400, 100, 0)), 0, 0.1);
    EXPECT_EQ(map->Parent()->SizeDelta(), Vector2(500, 400));
}

TEST_F(ViewComponentsTest, ADragMovesTheBoundPointAndItsNode) {
    Gallery->Point->SetValue({300, 300, 0});
    Show(
        R"("size": [200, 200], "Image": {}, "PositionBinding": {"Path": "Point"}, "DragPositionBinding": {"Path": "Point"})");
    // Both bindings use Point: the drag writes it and PositionBinding puts the node there. From
    // 300 a drag of 400 leads to 700, and the tolerance lets it fall short by up to 41.
    Pointer::Drag(Node, {400, 0});
    EXPECT_NEAR(Node->Position().x, 700, 41);
}

TEST_F(ViewComponentsTest, ABirdThatLeavesTheViewTurnsUpOnAnEmptyPerch) {
    WriteContent("Templates/Tit.json", R"({"Bird": {}, "MeshRenderer": {"Mesh": "Cube"}})");
    Node = Instantiate(R"({"children": [{"name": "Eye", "position": [0, 0, -10], "Camera": {}},
        {"name": "Near", "BirdSlot": {"Template": "Tit", "CurrentObject": "Tit"}, "children": [{"include": "Tit"}]},
        {"name": "Far", "position": [90, 0], "BirdSlot": {"Template": "Tit"}}]})");
    RunFrames(3);
    // Moving the camera takes Near out of view with its bird. Far names no CurrentObject, so it is
    // the empty perch.
    Node->Find("Eye")->SetLocalPosition({40, 0, -10});
    RunFrames(3);
    EXPECT_FALSE(Node->Find("Near/Tit"));
    EXPECT_TRUE(Node->Find("Far/Tit"));
}

TEST_F(ViewComponentsTest, TheIntroPlaysOnceAndASkipLocksTheInputBriefly) {
    const auto run = [](const Ref<AsyncInitializationTask>& step) { return step->RunAsync({}, {}); };
    // Nothing has loaded the intro yet, so playing it reports one error and must not mark it as
    // viewed.
    Await(run(New<PlayIntroTask>()));
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(Intro::IsViewed());

    for (const bool isSkipped : {false, true}) {
        Intro::SetViewed(false);
        Await(run(New<LoadIntroIfNeededTask>()));
        const Task<> playing = run(New<PlayIntroTask>());
        // Left alone, the intro still plays after 5 seconds and ends within 2 more. Skipped after
        // 1 second, it has to end within 0.1.
        RunSeconds(isSkipped ? 1 : 5);
        EXPECT_FALSE(playing.IsCompleted());
        Shot(isSkipped ? "intro-first" : "intro-second");
        if (isSkipped)
            Pointer::Tap(Scene::Current().FindAll<VideoPlayer>().front()->Node()->Find("Skip"));
        RunUntil([&] { return playing.IsCompleted(); }, isSkipped ? 0.1 : 2);
        EXPECT_TRUE(Intro::IsViewed());
        // Either way of ending leaves the input locked for a moment, so it is checked before more
        // time passes and again 0.6 seconds later.
        EXPECT_TRUE(Resolve<IInputService>()->IsLocked());
        RunSeconds(0.6);
        EXPECT_FALSE(Resolve<IInputService>()->IsLocked());
    }
    // The intro is marked as viewed by now, so the task is complete as soon as it is started.
    EXPECT_TRUE(run(New<PlayIntroTask>()).IsCompleted());
}

TEST_F(ViewComponentsTest, AClipRunsWhileItsButtonIsHeldAndStartsOverAtEachClick) {
    // The text ends with a comma so that a button component can follow. The clip takes the alpha
    // from 1 to 0.2 in one second, so halfway it is 1 - 0.8 / 2 = 0.6.
    const std::string clip = R"("size": [300, 300], "TransparentGraphic": {}, "CanvasGroup": {}, "Animation": {"Clips":
        {"Dim": {"Ease": "Linear", "Tracks": {"CanvasGroup.Alpha": [[0, 1], [1, 0.2]]}}}}, )";
    Show(clip + R"("AnimationButton": {"Clip": "Dim"})");
    Pointer::Press(Node);
    RunSeconds(0.5);
    EXPECT_NEAR(Get<CanvasGroup>()->Alpha(), 0.6, 0.05);
    Pointer::Release();
    RunSeconds(0.5);
    EXPECT_EQ(Get<CanvasGroup>()->Alpha(), 1);

    Show(clip + R"("PlayOnClick": {"Clip": "Dim"})");
    for (int clicks = 0; clicks < 2; ++clicks) {
        Pointer::Tap(Node);
        RunSeconds(0.5);
        // The second tap comes when the clip is half done. Had it merely run on, the alpha would
        // be 0.2 now; 0.6 shows that it started over.
        EXPECT_NEAR(Get<CanvasGroup>()->Alpha(), 0.6, 0.05);
    }
}

using SceneReactionsTest = MainScreenTest;

TEST_F(SceneReactionsTest, ATaggedVisitorSetsAVariableThatFadesARenderer) {
    const auto root = Instantiate(R"({"children": [
        {"BoxCollider": {"IsTrigger": true},
         "VariableColliderTriggerBinding": {"VariableName": "porch", "RequiredColliderTag": "Hero"}},
        {"name": "Cat", "BoxCollider": {}},
        {"name": "Hero", "position": [5, 0], "BoxCollider": {}, "SceneTag": {"Tag": "Hero"}},
        {"name": "Sign", "VariableBoolActiveBinding": {"VariableName": "porch"}},
        {"name": "Roof", "MeshRenderer": {"Mesh": "Quad", "Values": {"Colors": {"_Color": "#FFFFFFCC"}}},
         "VariableBoolFadeVisibilityBinding": {"VariableName": "porch", "Invert": true, "DeactivateWhenHidden": true}}]})");
    const auto roof = root->Find("Roof");
    RunFrames(2);
    // The cat stands in the trigger from the start but has no tag, so the variable stays false and
    // the sign hidden.
    EXPECT_FALSE(root->Find("Sign")->Active());
    root->Find("Hero")->SetLocalPosition({0.9f, 0, 0});
    RunSeconds(0.7);
    EXPECT_TRUE(root->Find("Sign")->Active());
    // The roof is inverted, so it fades out while the variable is true. It stays active during the
    // fade and goes inactive only once that is over.
    EXPECT_TRUE(roof->Active());
    RunSeconds(0.2);
    EXPECT_FALSE(roof->Active());

    // Disabling the collider inside the trigger has to count as leaving it.
    root->Find("Hero")->GetComponent<BoxCollider>()->SetEnabled(false);
    RunSeconds(1);
    EXPECT_FALSE(Resolve<VariablesController>()->GetBoolVariable("porch"));
    EXPECT_TRUE(roof->Active());
    // The roof returns to its own alpha, CC or 204 / 255 = 0.8, and not to 1.
    EXPECT_FLOAT_EQ(roof->GetComponent<Renderer>()->Values.GetColor("_Color").a, 0.8f);
}

TEST_F(SceneReactionsTest, ANewHintReplacesTheOneShown) {
    const auto hints = Resolve<HintManager>();
    const auto gold = New<ResourceRewardDef>(ResourceType::Gold, 250);
    hints->ShowHint(New<HelpHint>("Old"), {}, HintAlignment::Top);
    hints->ShowHint(New<RewardHint>(RewardList{gold, gold}), {}, HintAlignment::Left);
    RunSeconds(0.5);
    Shot("reward-hint");
    EXPECT_FALSE(hints->HintParent->Find("HelpHint"));
    // The same reward is listed twice and must give two entries, not one merged entry.
    EXPECT_EQ(hints->HintParent->Find("Rewards")->Children().size(), 2u);
}

TEST_F(SceneReactionsTest, ACounterRisesWhenTheAmountArrives) {
    const auto counter = Instantiate(R"({"TweenTarget": {"Id": "Jar"}, "Text": {"Text": "120"}})", HUD::GetTransform());
    const Weak<SceneObject> coin = Instantiate(R"({"Text": {"Text": "20"},
        "MoveToTarget": {"MovingTarget": "Jar", "IncreaseTargetText": true, "DeltaValueText": "."}})");
    RunSeconds(0.9);
    // The text already holds the final 120. While the coin is on its way its 20 is held back, so
    // the counter shows 100 until it arrives.
    EXPECT_EQ(counter->GetComponent<Text>()->GetText(), "100");
    RunSeconds(0.2);
    EXPECT_EQ(counter->GetComponent<Text>()->GetText(), "120");
    EXPECT_FALSE(coin);

    Instantiate(R"({"MoveToTarget": {"MovingTarget": "Nowhere"}})");
    EXPECT_THAT(TakeErrors(), ElementsAre("[MoveToTarget] Can't find target Nowhere"));
}

} // namespace
} // namespace TansyBrook

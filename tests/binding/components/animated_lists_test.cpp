/*
 * Changes a model's collection, lets simulated time run, and samples the alpha, position and text
 * of the elements that a list binding builds. Alpha tells how far an entrance or exit has come,
 * since a clip moves it between 0 and 1. Model and elements are checked apart because an element
 * can outlast its item.
 */
#include "engine/ui/graphics/canvas_group.h"
#include "support/list_test.h"
#include "ui/animation/item_animations.h"

namespace TansyBrook {
namespace {

using AnimatedListsTest = ListTest;

/// An element that fades in over half a second.
std::string Fading(const std::string& components) {
    // The argument lands as raw JSON members after a comma, so it must be non-empty and bring no
    // braces of its own.
    return R"({"CanvasGroup": {"Alpha": 0},
        "Animation": {"Clips": {"Showing": {"Tracks": {"CanvasGroup.Alpha": [[0, 0], [0.5, 1]]}}}}, )" +
           components + "}";
}

float AlphaOf(const Ref<SceneObject>& element) {
    return element->GetComponent<CanvasGroup>()->Alpha();
}

TEST_F(AnimatedListsTest, ARemovedElementPlaysItsExitAndKeepsItsPlaceMeanwhile) {
    for (const std::string item : {R"("AnimationAnimatedItem": {})", R"("SimpleAnimatedItem": {})"}) {
        Model = New<ListedScreen>();
        Open(R"({"AnimatedGridBinding": {"Path": "Items", "Template": )" + Fading(item) + "}}", "ab");
        RunSeconds(0.6);
        // The exit also takes half a second: after 0.25 s the leaving element is near alpha 0.5
        // and still stands before b, and after 0.6 s it is gone.
        Model->Items->RemoveAt(0);
        Add('c');
        RunSeconds(0.25);
        EXPECT_EQ(Shown(Node), "abc");
        EXPECT_NEAR(AlphaOf(Node->Children()[0]), 0.5, 0.1);
        RunSeconds(0.35);
        EXPECT_EQ(Shown(Node), "bc");

        // The list is destroyed while b is still leaving, and time then runs on past the end of
        // that exit.
        Model->Items->RemoveAt(0);
        Root->Destroy();
        RunSeconds(1);
    }
}

TEST_F(AnimatedListsTest, ItemsPresentAtTheBindTakeTurnsAndLaterOnesDoNot) {
    Open(R"({"PresentationGridBinding": {"Path": "Items", "Interval": 1, "Template": )" +
             Fading(R"("AnimationAnimatedItem": {})") + "}}",
         "abc");
    // Turns start at 0, 1 and 2 s. At 1.7 s a and b have finished, c has yet to begin, and d has
    // faded in without queuing.
    Add('d');
    RunSeconds(1.7);
    std::vector<float> alphas;
    for (const Ref<SceneObject>& element : Node->Children())
        alphas.push_back(AlphaOf(element));
    EXPECT_THAT(alphas, testing::ElementsAre(1, 1, 0, 1));
}

TEST_F(AnimatedListsTest, EachNotificationHasItsOwnTimerAndAllGoWhenTheQueueIsHidden) {
    Open(R"({"NotificationQueueBinding": {"Path": "Items", "Template": {"Animation": {}, "SimpleAnimatedItem": {}}}})",
         "a");
    RunSeconds(0.6);
    // The notification must outlive its item: at 1.2 s a is gone, while b, 0.6 s old, still shows.
    Model->Items->Remove(Add('b'));
    RunSeconds(0.6);
    EXPECT_EQ(Shown(Node), "b");
    Node->SetActive(false);
    RunSeconds(0.2);
    EXPECT_EQ(Shown(Node), "");
}

TEST_F(AnimatedListsTest, NewItemsFlyOntoTheStack) {
    Open(R"({"children": [{"name": "From", "position": [300, 0]},
        {"name": "Stack", "SmoothGrid": {}, "SmoothGridBinding": {"Path": "Items", "Template": {}, "SpawnPosition": "From"}}]})",
         "ab");
    Add('c', 1);
    const std::vector<Ref<SceneObject>> stack = Node->Find("Stack")->Children();
    EXPECT_NEAR(stack[2]->LocalPosition().x, 300, 0.01);
    RunSeconds(0.5);
    EXPECT_NEAR(stack[0]->LocalPosition().y, 20, 0.01);
    EXPECT_NEAR(stack[2]->LocalPosition().x, 0, 0.01);
    EXPECT_NEAR(stack[2]->LocalScale().x, 1, 0.01);
}

TEST_F(AnimatedListsTest, ItemClipsPlayByIdAndByFlag) {
    Open(Fading(R"("AnimationPlayer": {"Clip": "Showing", "Playing": true},
        "IndexAnimationItem": {"AnimationItems": [{"Id": 1, "Clip": "Showing"}, {"Id": 1}, {"Id": 2, "Clip": "Gone"}]})"));
    RunSeconds(0.6);
    EXPECT_EQ(AlphaOf(Node), 1);
    EXPECT_FALSE(Node->GetComponent<AnimationPlayer>()->Playing);

    // Id 1 occurs twice and the entry with a clip, which comes first, is played. Id 2 names a clip
    // that the Animation lacks, and 7 has no entry.
    for (const int id : {1, 2, 7})
        Node->GetComponent<IndexAnimationItem>()->PlayAnimation(id);
    EXPECT_TRUE(Node->GetComponent<Animation>()->IsPlaying("Showing"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("[IndexAnimationItem] Null animation with id 2",
                                                   "[IndexAnimationItem] Can't find animation with id 7"));
}

} // namespace
} // namespace TansyBrook

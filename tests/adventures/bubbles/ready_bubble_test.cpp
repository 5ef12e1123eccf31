// The bubble over a quest object that is ready to be used: it comes once the object's objectives are done and the fog
// has left it, hides while something hides all bubbles, and goes once the object is used.
#include <gmock/gmock.h>

#include "adventures/bubbles/bubble_conditions.h"
#include "adventures/bubbles/permanent_bubbles.h"
#include "adventures/controller/adventure_controller.h"
#include "adventures/controller/adventure_installer.h"
#include "adventures/interactions/interaction_objects.h"
#include "model/adventures/items_controller.h"
#include "support/main_screen_test.h"
#include "ui/hud/hud.h"

namespace TansyBrook {
namespace {

// Well and Gate carry the same condition, one Stone, so a single Add makes both of them ready.
// What then tells them apart is the fog: the well's area opens and the gate's does not, so a
// bubble over the gate would mean that the fog was not looked at.
constexpr std::string_view Adventures = R"({"Adventures": [{"Id": "Brook",
  "Quests": [{"Id": "Open", "Objectives": [{"Id": "done"}]}],
  "QuestObjects": [
    {"Id": "Well", "Objectives": [{"Id": "stone", "Condition": [{"$Type": "ItemsRestrictionDef", "Type": "Stone", "Amount": 1}]}]},
    {"Id": "Gate", "Objectives": [{"Id": "stone", "Condition": [{"$Type": "ItemsRestrictionDef", "Type": "Stone", "Amount": 1}]}]}]}]})";

// Main_0 opens with the first quest, done as it starts, with the well; Main_1 stays under the fog, with the gate.
constexpr std::string_view Level = R"({"name": "Brook", "AdventureLevel": {}, "GridInformation": {}, "children": [
    {"name": "Fog", "TileFogSystem": {"FogMap": ".", "GridInformation": ".."},
     "Tilemap": {"Layout": {"CellSize": [2, 2]}, "Palette": [{"Prefab": {"name": "FogTile"}}],
      "Cells": [{"Cell": [0, 0, 0], "Tile": 0}, {"Cell": [3, 0, 0], "Tile": 0}]}},
    {"name": "Areas", "children": [
        {"name": "Main_0", "UnlockableArea": {}, "QuestCompletionCondition": {"QuestId": "Open"},
         "Tilemap": {"Layout": {"CellSize": [2, 2]}, "Palette": [{}], "Cells": [{"Cell": [0, 0, 0], "Tile": 0}]},
         "children": [{"name": "Well", "ActivatableQuestObject": {}, "ShowBubbleWhenReadyToActivate": {}}]},
        {"name": "Main_1", "UnlockableArea": {}, "QuestCompletionCondition": {"QuestId": "Never"},
         "Tilemap": {"Layout": {"CellSize": [2, 2]}, "Palette": [{}], "Cells": [{"Cell": [3, 0, 0], "Tile": 0}]},
         "children": [{"name": "Gate", "position": [6, 0, 0], "ActivatableQuestObject": {},
                       "ShowBubbleWhenReadyToActivate": {}}]}]}]})";

/// Whoever hides: a cutscene.
class Requester final : public virtual Object {};

class ReadyBubbleTest : public MainScreenTest {
protected:
    // The definitions are written before Restart so that the restarted game reads them, and the
    // adventure is made current before its level is installed. The level gets a child container of
    // its own, from which the test later resolves the bubbles' controller. The closing second
    // gives the first quest time to complete and Main_0 time to open.
    ReadyBubbleTest() {
        WriteContent("Defs/Adventures.json", Adventures);
        Restart();
        Resolve<AdventureController>()->InitAdventure("Brook");
        _root = Instantiate(Level);
        _level = RootContainer().CreateChild();
        InstallAdventureLevel(*_level, {_root});
        RunSeconds(1);
    }
    // The level is torn down while its scene objects still exist, and only then is the root
    // destroyed. The two frames run here because the base fixture's own destructor comes after
    // this one.
    ~ReadyBubbleTest() override {
        TearDownAdventureLevel(*_level);
        _root->Destroy();
        RunFrames(2);
    }

    Ref<ShowBubbleWhenReadyToActivate> Shower(std::string_view name) const {
        return _root->Find(name)->GetComponent<ShowBubbleWhenReadyToActivate>();
    }
    // Counts what can be seen, not what exists: the search takes in inactive bubbles as well, and
    // only those whose node is active add to the sum. It looks under the HUD, since the bubbles do
    // not live under the level's root.
    static size_t BubblesShown() {
        size_t shown = 0;
        for (const Ref<InteractableTargetReadyBubble>& bubble :
             HUD::GetTransform()->GetComponentsInChildren<InteractableTargetReadyBubble>(true))
            shown += bubble->Node()->Active() ? 1 : 0;
        return shown;
    }

    Ref<SceneObject> _root;
    Ref<Container> _level;
};

TEST_F(ReadyBubbleTest, AReadyObjectOutOfTheFogShowsItsBubbleUntilUsedAndHidesWhileACutscenePlays) {
    EXPECT_FALSE(Shower("Areas/Main_0/Well")->Bubble()) << "its objective is not done";
    // The stone meets both objects' objectives at once. The second that follows is needed because
    // the objectives and the bubbles catch up over later frames, not within Add.
    Resolve<IAdventureItemsController>()->Add(ItemType::Stone, 1, AdditionalOperationInfo());
    RunSeconds(1);
    EXPECT_TRUE(Shower("Areas/Main_0/Well")->Bubble());
    EXPECT_FALSE(Shower("Areas/Main_1/Gate")->Bubble()) << "ready, but under the fog";
    // The count spans the whole HUD, so it would be 2 if the gate had a bubble as well or if the
    // well had been given a second one.
    EXPECT_EQ(BubblesShown(), 1u);

    const Ref<IPermanentBubblesController> bubbles = _level->Resolve<IPermanentBubblesController>();
    const Ref<Requester> cutscene = New<Requester>();
    // The same requester goes to both calls, so the hiding is taken back by the one who asked for
    // it. In between, the shower still holds its bubble while the count of active ones is 0.
    bubbles->HideAllBubbles(cutscene);
    EXPECT_EQ(BubblesShown(), 0u);
    EXPECT_TRUE(Shower("Areas/Main_0/Well")->Bubble()) << "hidden, not gone";
    bubbles->UnHideAllBubbles(cutscene);
    EXPECT_EQ(BubblesShown(), 1u);

    // The object is marked as used directly, without a click or a walk to it, and that alone must
    // be enough to drop the bubble within two frames.
    _root->Find("Areas/Main_0/Well")->GetComponent<ActivatableQuestObject>()->SetActivated();
    RunFrames(2);
    EXPECT_FALSE(Shower("Areas/Main_0/Well")->Bubble());
    EXPECT_EQ(BubblesShown(), 0u);
}

} // namespace
} // namespace TansyBrook

#include "defs/quests/quests_def.h"
#include "model/quests/quests_data.h"
#include "model/rooms/story_state_data.h"
#include "rooms/story/story_state_controller.h"
#include "rooms/story/story_steps.h"
#include "support/model_test.h"

namespace TansyBrook {
namespace {

using Popup = StoryStateData::PopupNotificationType;

bool Contains(const std::vector<std::string>& messages, std::string_view text) {
    return std::ranges::any_of(messages, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

class StoryTest : public ModelTest {
protected:
    static Ref<StoryStateController> Story() { return Resolve<StoryStateController>(); }
    static Ref<StoryStateData> Data() { return Resolve<StoryStateData>(); }
};

// Each change of state leaves one pending notice; staying in a state leaves none and says so.
TEST_F(StoryTest, LockingAndUnlockingLeaveOneNoticeEach) {
    Story()->LockStory();
    EXPECT_TRUE(Story()->IsFinished());
    EXPECT_TRUE(Story()->CheckPopupUnshown(Popup::StoryLocked));
    Story()->RemoveUnshownPopup(Popup::StoryLocked);
    Story()->LockStory();
    EXPECT_FALSE(Story()->CheckPopupUnshown(Popup::StoryLocked));
    EXPECT_TRUE(Contains(TakeMessages(), "[StoryState] Story still locked."));

    Story()->UnlockStory();
    EXPECT_FALSE(Story()->IsFinished());
    EXPECT_TRUE(Story()->CheckPopupUnshown(Popup::StoryUnlocked));
    Story()->UnlockStory();
    EXPECT_TRUE(Contains(TakeMessages(), "[StoryState] Story still unlocked."));
    EXPECT_EQ(Data()->Save().UnshownPopups, std::vector<int>{2});
}

// The testers' overrides bend IsFinished, and re-applying drops the notice of the state left behind.
TEST_F(StoryTest, TheTestersOverridesBendTheState) {
    Story()->SetStoryCompleted(true);
    EXPECT_TRUE(Story()->IsFinished());
    EXPECT_FALSE(Story()->CheckPopupUnshown(Popup::StoryUnlocked));
    EXPECT_TRUE(Story()->CheckPopupUnshown(Popup::StoryLocked));
    Story()->SetStoryAvailable(true);
    EXPECT_FALSE(Story()->IsFinished());
    EXPECT_FALSE(Data()->IsFinished());
    EXPECT_FALSE(Story()->CheckPopupUnshown(Popup::StoryLocked));
    Data()->SetIsFinished(true);
    EXPECT_FALSE(Story()->IsFinished());
    EXPECT_TRUE(Story()->GetStoryAvailable() && Story()->GetStoryCompleted());
}

// Taking the overrides back gives the story the state its quests give it, although the overrides wrote the stored flag.
TEST_F(StoryTest, TakingTheOverridesBackRestoresTheStateOfTheQuests) {
    Story()->SetStoryCompleted(true);
    ASSERT_TRUE(Data()->IsFinished());
    Story()->SetStoryCompleted(false);
    EXPECT_FALSE(Story()->IsFinished());
    EXPECT_FALSE(Data()->IsFinished());

    Story()->SetStoryCompleted(true);
    Story()->SetStoryAvailable(true);
    Story()->SetStoryAvailable(false);
    ASSERT_TRUE(Data()->IsFinished());
    Story()->SetStoryCompleted(false);
    EXPECT_FALSE(Data()->IsFinished());

    // With every quest played the story stays locked once the overrides are gone.
    const Ref<QuestsData> quests = Resolve<QuestsData>();
    for (const Ref<QuestDef>& quest : quests->Def()->Quests)
        quests->CompletedQuests.Add(quest->Id);
    Story()->SetStoryAvailable(true);
    EXPECT_FALSE(Data()->IsFinished());
    Story()->SetStoryAvailable(false);
    EXPECT_TRUE(Data()->IsFinished());
}

// While a quest is left the step keeps the story open, and once every quest is completed it locks it; the pop-up
// step drops the locked notice silently, keeps the unlocked one for the dashboard, and reports a wipe, which has no
// pop-up, without failing its queue.
TEST_F(StoryTest, TheStepsLockTheStoryAndConsumeItsNotices) {
    const auto updateLock = [this] { Await(RootContainer().Create<UpdateStoryLockedStateTask>()->RunAsync({}, {})); };
    updateLock();
    EXPECT_FALSE(Data()->IsFinished());
    const Ref<QuestsData> quests = Resolve<QuestsData>();
    for (const Ref<QuestDef>& quest : quests->Def()->Quests)
        quests->CompletedQuests.Add(quest->Id);
    updateLock();
    EXPECT_TRUE(Data()->IsFinished());
    EXPECT_TRUE(Story()->CheckPopupUnshown(Popup::StoryLocked));

    // The news that the story is open again shows the dashboard (tests/quests/dashboard).
    Story()->AddUnshownPopup(Popup::Wipe);
    Await(RootContainer().Create<TryDisplayStoryPopups>()->RunAsync({}, {}));
    EXPECT_FALSE(Story()->CheckPopupUnshown(Popup::StoryLocked));
    EXPECT_FALSE(Story()->CheckPopupUnshown(Popup::Wipe));
    EXPECT_TRUE(Contains(TakeErrors(), "not implemented"));
}

TEST_F(StoryTest, AnOlderSaveWithoutNoticesRestoresNone) {
    Story()->LockStory();
    Data()->Restore(FromJson<StoryStateSave>(Json::Parse(R"({"IsFinished": true})")));
    EXPECT_TRUE(Data()->IsFinished());
    EXPECT_FALSE(Story()->CheckPopupUnshown(Popup::StoryLocked));
}

} // namespace
} // namespace TansyBrook

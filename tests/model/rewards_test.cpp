/*
 * Checks reward definitions from reading them to applying, grouping, drawing and showing them.
 * Most rewards are built from short JSON or with the fixture's makers, and Apply passes them to
 * RewardsController, which finds the applier for their type and changes the resource, booster or
 * variable. Trackers registered with the controller collect the results. The last tests run over
 * all resource and booster types and over the shipped paintings, so new content is covered as it
 * is added.
 */
#include "catalogue/formats/painting_file.h"
#include "defs/config_deserializer.h"
#include "engine/assets/content_store.h"
#include "engine/host/stored_settings.h"
#include "engine/render/sprite.h"
#include "model/boosters/boosters_data.h"
#include "model/generators/generator_data.h"
#include "model/resources/resources_data.h"
#include "model/rewards/booster_reward.h"
#include "model/rewards/resource_rewards.h"
#include "model/rewards/reward_availability.h"
#include "model/rewards/reward_def_utils.h"
#include "model/rewards/rewards_controller.h"
#include "model/variables/variables_controller.h"
#include "rewards/reward_icons.h"
#include "support/model_test.h"

#include <fmt/format.h>

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class RewardsTest : public ModelTest {
protected:
    /// The kind is named without "RewardDef".
    static Ref<RewardDef> Reward(std::string_view kind, std::string_view members = "") {
        return ConfigDeserializer::Deserialize<Ref<RewardDef>>(
            fmt::format(R"({{"$Type": "{}RewardDef", {}}})", kind, members));
    }
    static Ref<RewardDef> Gold(int amount) { return New<ResourceRewardDef>(ResourceType::Gold, amount); }
    static Ref<RewardDef> Brushes(int amount) { return New<BoosterRewardDef>(BoosterType::Brush, amount); }
    // Takes the list by value and moves it in. Collections may be nested.
    static Ref<RewardDef> Collection(RewardList rewards) {
        const auto collection = New<CollectionRewardDef>();
        collection->Rewards = std::move(rewards);
        return collection;
    }
    // Turns the rewards into text, so that a whole list can be compared by type and amount at
    // once.
    static std::vector<std::string> Texts(const RewardList& rewards) {
        std::vector<std::string> texts;
        for (const Ref<RewardDef>& reward : rewards)
            texts.push_back(reward->ToString());
        return texts;
    }
    // Applies under the source "Test", with an empty context.
    void Apply(const Ref<RewardDef>& reward) { _controller->Apply(reward, {"Test", ""}); }

    // Resolved once for each test, which is enough because no test here restarts the model.
    const Ref<RewardsController> _controller = Resolve<RewardsController>();
    const Ref<ResourcesData> _resources = Resolve<ResourcesData>();
};

TEST_F(RewardsTest, EachKindChangesItsResource) {
    using enum ResourceType;
    // Every case starts with 80 of 100. A gain of 50 stops at 100 or goes on to 130, by kind or by
    // OverCapacity. The Charge kinds do not add but raise the amount to theirs: 50 leaves 80 as it
    // is, and 120 sets 120 even above the capacity.
    const std::tuple<std::string_view, std::string_view, ResourceType, int> cases[] = {
        {"Resource", R"("ResourceType": "Star", "Amount": 50)", Star, 100},
        {"Resource", R"("ResourceType": "Star", "Amount": 50, "OverCapacity": true)", Star, 130},
        {"RandomGold", R"("Amount": 50)", Gold, 100},
        {"PixelBucks", R"("Amount": 50)", PixelBucks, 130},
        {"OverEnergy", R"("Amount": 50)", Energy, 130},
        {"OverGameplayEnergy", R"("Amount": 50)", GameplayEnergy, 130},
        {"ChargeEnergy", R"("Amount": 50)", Energy, 80},
        {"ChargeEnergy", R"("Amount": 120)", Energy, 120},
        {"ChargeGameplayEnergy", R"("Amount": 90)", GameplayEnergy, 90},
    };
    for (const auto& [kind, members, type, expected] : cases) {
        const Ref<ResourceData> resource = _resources->Get(type);
        // Set again in every pass, since several cases use the same resource.
        resource->SetCapacity(100);
        resource->SetAmount(80);
        Apply(Reward(kind, members));
        EXPECT_EQ(resource->Amount(), expected) << kind << members;
    }
}

TEST_F(RewardsTest, CompositesApplyDepthFirstAndFeedTheTrackers) {
    const auto all = New<RewardsTracker>();
    const auto other = New<RewardsTracker>("Other");
    // The same tracker is added twice on purpose: it must still get each result once, and one
    // RemoveTracker must be enough.
    for (const auto& tracker : {all, all, other})
        _controller->AddTracker(tracker);
    // The brushes come from the inner collection and so are first in the results. Setting the
    // variable leaves no result, which makes two with the duration, 3 * 3600 = 10800 seconds.
    Apply(Collection({Collection({Brushes(2), Reward("Variable", R"("Name": "door", "Value": "open")")}),
                      Reward("GameplayEnergyInfiniteDuration", R"("Duration": "Hours3")")}));
    _controller->RemoveTracker(all);
    Apply(Gold(1));

    const RewardResultList results = all->Unpack();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].As<BoosterRewardResult>()->Amount, 2);
    EXPECT_EQ(results[1].As<ResourceInfiniteDurationRewardResult>()->Amount, 10800);
    // The tracker made with "Other" gets nothing from rewards applied under "Test".
    EXPECT_TRUE(other->RewardResults.empty());
    EXPECT_EQ(Resolve<BoostersData>()->GetCount(BoosterType::Brush), 2);
    EXPECT_EQ(Resolve<VariablesController>()->GetVariable("door"), "open");
    EXPECT_EQ(Resolve<GameplayEnergyGeneratorData>()->InfiniteEnergyEndTime(), Now() + 10800);
}

TEST_F(RewardsTest, AFailureKeepsWhatWasGivenBeforeIt) {
    _resources->Gold()->SetAmount(0);
    // The collection is applied in order and not rolled back: the first gold stays, Chest has no
    // applier and throws, and the 10 after it are not reached.
    EXPECT_THAT([&] { Apply(Collection({Gold(1), Reward("Chest"), Gold(10)})); },
                ThrowsMessage<std::exception>("Can't find applier for type ChestRewardDef"));
    // A range alone has no amount to give; Randomize must draw one first.
    EXPECT_THROW(Apply(Reward("RandomGold", R"("Min": 1, "Max": 5)")), std::logic_error);
    EXPECT_THAT([&] { _controller->ApplyTo(nullptr, Gold(10), {}); },
                ThrowsMessage<std::exception>(HasSubstr("target")));
    // Boosters already have an applier, and a second one for the same type is refused.
    EXPECT_THROW(_controller->AddRewardApplier(New<BoosterRewardApplier>()), std::invalid_argument);
    _controller->ApplyTo(_resources, Gold(2), {});

    _resources->Gold()->SetIsLocked(true);
    Apply(Gold(10));
    // 1 from the failed collection and 2 from ApplyTo make 3. A locked resource ignores the 10
    // without an error.
    EXPECT_EQ(_resources->Gold()->Amount(), 3);
}

TEST_F(RewardsTest, StoredEnergyIsCountedOnceEvenByClones) {
    StoredSettings::Current().SetInt("owed", 3);
    const auto reward =
        Reward("OverEnergyFromSettings", R"("Amount": 5, "SettingsKey": "owed", "ClearRecordAfterApply": true)");
    // The amount is the reward's own 5 plus the 3 stored under the key.
    EXPECT_EQ(reward->Clone()->Amount(), 8);
    _resources->Energy()->SetAmount(0);
    Apply(reward);
    EXPECT_FALSE(StoredSettings::Current().HasKey("owed"));
    // The new value must not be counted: the reward keeps the 3 it has already read and hands it
    // on to its clone. Both applications give 8, together 16, though the first one removed the
    // key.
    StoredSettings::Current().SetInt("owed", 100);
    Apply(reward->Clone());
    EXPECT_EQ(_resources->Energy()->Amount(), 16);
}

TEST_F(RewardsTest, GroupingAndMultiplyingWorkOnClones) {
    const RewardList rewards{Gold(10),
                             Brushes(5),
                             Reward("GameplayEnergyInfiniteDuration", R"("Duration": "Hours1")"),
                             Gold(5),
                             Reward("PixelBucks", R"("Amount": 3)"),
                             Reward("GameplayEnergyInfiniteDuration", R"("Duration": "Hours3")")};
    // Equal types are merged, 10 + 5 = 15 gold, but durations of different length stay apart. The
    // groups have an order of their own: brushes come after PixelBucks, though they were listed
    // before.
    EXPECT_THAT(Texts(RewardDefUtils::Group(rewards)),
                ElementsAre("[Type=ResourceRewardDef, ResourceType=Gold, Amount=15]",
                            "[Type=PixelBucksRewardDef, Amount=3]",
                            "[Type=BoosterRewardDef, BoosterType=Brush, Amount=5]",
                            HasSubstr("Duration [Hours1, 3600]"), HasSubstr("Hours3")));
    // 5 * 1.5 = 7.5 is cut to 7.
    EXPECT_EQ(RewardDefUtils::Multiply(rewards, 1.5f)[1]->Amount(), 7);
    // 10 * 3 = 30 shows that neither the grouping nor the first multiplication changed the
    // original gold reward.
    EXPECT_EQ(RewardDefUtils::Multiply(rewards[0], 3)->Amount(), 30);
}

TEST_F(RewardsTest, RandomGoldReachesBothEnds) {
    const auto reward = Reward("RandomGold", R"("Min": 3, "Max": 5)");
    std::set<int> drawn;
    // With a hundred draws among three values, a missing one is practically ruled out if they are
    // about equally likely. The set sorts the values and drops repeats.
    for (int draw = 0; draw < 100; ++draw) {
        reward.As<IRandomReward>()->Randomize();
        drawn.insert(reward->Amount());
    }
    EXPECT_THAT(drawn, ElementsAre(3, 4, 5));
}

/// Available to the first that asks in a check.
struct LastPictureReward : RewardDef, IDynamicAvailabilityReward {
    // Counts the claims in the context, which the rewards of one check share; the count begins
    // anew with the next check.
    bool IsRewardAvailable(Container&, RewardAvailabilityCheckContext& context) const override {
        return ++*context.GetData<int>("claims") == 1;
    }
};

TEST_F(RewardsTest, RewardsOfOneCheckShareWhatTheyClaim) {
    const auto available = [](const RewardList& list) {
        return RewardDefExtensions::IsRewardsAvailable(list, RootContainer());
    };
    const Ref<RewardDef> last = New<LastPictureReward>();
    EXPECT_TRUE(available({Gold(1), Collection({last})}));
    // The same reward is asked twice, once inside the collection. The second claim fails, and one
    // unavailable reward makes the whole list unavailable.
    EXPECT_FALSE(available({last, Collection({last})}));
    // An empty collection has nothing to give and so does not count as available.
    EXPECT_FALSE(available({Collection({})}));
}

TEST_F(RewardsTest, EveryResourceAndBoosterHasAnIcon) {
    RewardList rewards{Reward("GameplayEnergyInfiniteDuration"), Collection({Reward("Chest"), Reward("OverEnergy")})};
    // Runs over the enums themselves, so a type added without an icon fails here.
    for (const ResourceType type : EnumValues<ResourceType>())
        rewards.push_back(New<ResourceRewardDef>(type));
    for (const BoosterType type : EnumValues<BoosterType>())
        rewards.push_back(New<BoosterRewardDef>(type));
    for (const Ref<RewardDef>& reward : rewards)
        EXPECT_TRUE(RewardDefUtils::GetIconSprite(reward)) << reward->ToString();
    // An icon named in the definition takes the place of the one for the kind.
    EXPECT_EQ(RewardDefUtils::GetIconSprite(Reward("OverEnergy", R"("Icon": "Icons/Gift")"))->Name, "Icons/Gift");
}

TEST_F(RewardsTest, EveryShippedPicturePaysGoldAndStars) {
    const ContentStore& content = ContentStore::Current();
    const std::vector<std::string> files = content.List("Paintings");
    // Without this check an empty folder would let the test pass with nothing looked at.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        // Back to zero for each file, so that the gold and stars of one painting cannot hide that
        // the next pays none.
        _resources->Gold()->SetAmount(0);
        _resources->Star()->SetAmount(0);
        const auto metadata = BinaryPaintingDeserializer::TryDeserializeMetadata(content.Read(file));
        // The painting carries its reward as definition text, read in the same way as the rewards
        // built by the fixture.
        Apply(ConfigDeserializer::Deserialize<Ref<RewardDef>>(metadata.value().Reward));
        EXPECT_TRUE(_resources->Gold()->Amount() > 0 && _resources->Star()->Amount() > 0) << file;
    }
}

} // namespace
} // namespace TansyBrook

/*
 * Registers the enumerator names of three enums with the describe layer, so each constant is tied
 * to its own spelling.
 */
#include "defs/records/booster_type.h"
#include "defs/records/resource_type.h"
#include "model/resources/resource_change_reason.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(BoosterType, Brush, Bucket, Bomb, Cat, Dog, Search);
DESCRIBE_ENUM(ResourceType, Energy, Gold, Star, PixelBucks, Dynamite, Picture, CashbackCoupons, GameplayEnergy);
// Dynamite stands in this list and in the resource types above; each list belongs to the enum
// named first, so the shared name is a kind of resource there and a reason for a change here.
DESCRIBE_ENUM(ResourceChangeReason, Unknown, Cheat, Initialization, ApplyingPatch, ItemInstalled, ItemPurchased,
              EnergyGenerator, InfiniteEnergy, OpenChest, Tutorial, BoosterPurchased, PackPurchased,
              UnlockLevelSetLevel, LevelCompleted, ExperienceLevelUp, BoosterUsed, SubscriptionStart,
              SubscriptionContinue, SubscriptionPeriodic, LevelSharing, LocationUnlocked, AdShown, Announce, DailyBonus,
              InApp, MagicBox, MetaGame, QuestFinished, QuestDayFinished, StoryGift, Adventure, RemotePush, LootBox,
              Free, ActionCanceled, CollectionFinished, Roulette, SkinPurchased, LeaguesSeasonEnd, UsedByPlayer,
              Dynamite);

} // namespace TansyBrook

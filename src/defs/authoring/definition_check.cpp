/*
 * Loads the definitions into a fresh GameDef and gathers what its checks find as one list of
 * messages. A reading error ends the run with that single message. Otherwise a walk over the tree
 * tries the texts against the Rules table, whose entries are matched by record and member name.
 * The functions for what one member alone cannot show, such as links between slots, rooms and
 * products, then append to the same list. A refused value becomes a message and the walk goes on,
 * so one bad value does not hide the next.
 */
#include "defs/authoring/definition_check.h"

#include <algorithm>
#include <map>
#include <set>

#include "defs/authoring/hierarchy_visitor.h"
#include "defs/config_deserializer.h"
#include "defs/config_provider.h"
#include "defs/game_def.h"
#include "defs/liveops/event_schedules.h"
#include "defs/liveops/offer_event_def.h"
#include "defs/liveops/subscription_def.h"
#include "defs/mall/mall_def.h"
#include "defs/quests/quests_def.h"
#include "defs/records/common_def.h"
#include "defs/records/in_apps_def.h"
#include "defs/rooms/room_def.h"
#include "defs/rooms/slots_def.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_bundles.h"
#include "engine/assets/content_check.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "runtime/text/pattern.h"
#include "runtime/text/text.h"
#include "runtime/values/date_time.h"

namespace TansyBrook {
namespace {

enum class ResourceLocation { Shipped, Any };

// Location is a template argument so that each instance is a plain function that fits
// Rule::Require.
template <class Asset, ResourceLocation Location = ResourceLocation::Any>
void RequirePath(std::string_view key) {
    // An empty key passes: a record may name no asset, and only a key that is written must lead
    // somewhere.
    if (key.empty())
        return;
    const std::optional<AssetLocation> found = Assets::Current().Locate(TypeId::Of<Asset>(), key);
    if (!found)
        throw AssetError(fmt::format("there is no {} '{}'", TypeId::Of<Asset>().Name(), key));
    // Under Shipped, an asset that exists is still refused when a content bundle holds its file.
    // Under Any, existing is enough.
    if (Location == ResourceLocation::Shipped && ContentBundles::Current().Holds(found->File))
        throw AssetError(fmt::format("'{}' must ship with the game, not in a bundle", key));
}

void RequireId(std::string_view id) {
    // The + refuses an empty id, unlike RequirePath, and \z lets nothing follow the last
    // character, not even the line break that $ tolerates in many pattern dialects. So level_01-a
    // passes and "level 1" does not.
    if (!Pattern(R"(^[a-zA-Z0-9_-]+\z)").IsMatch(id))
        throw AssetError(fmt::format("'{}' must be made of letters, digits, '_' and '-'", id));
}

void RequireBundle(std::string_view id) {
    if (ContentBundles::Current().Locate(id).empty())
        throw AssetError(fmt::format("there is no bundle, key or label '{}'", id));
}

/// A size class is shown to the player by its name.
void RequireSizeName(std::string_view tag) {
    // The tag becomes the last part of the text key: a tag "small" needs a text under
    // ui.library.size.small.
    ContentCheck::RequireText(fmt::format("ui.library.size.{}", tag));
}

/// What a text member must hold, in that record and in those derived from it.
struct Rule {
    // Record and Member are compared as names, so a field that is renamed must be renamed here
    // too, or its rule silently stops matching. Record must be a described type, because the walk
    // uses the result of its look-up at once.
    std::string_view Record;
    std::string_view Member;
    // Refuses a value by throwing AssetError, the one exception that the walk turns into a
    // message. The view is valid only during the call.
    void (*Require)(std::string_view value);
};

// All rules that match a text are run, so a rule for a base record and one for a record derived
// from it both apply to the derived one. Their order decides only the order of the messages.
constexpr Rule Rules[] = {
    {"PackDef", "Name", ContentCheck::RequireText},
    {"PackDef", "Banner", RequirePath<Template>},
    {"LevelDef", "Id", RequireId},
    {"LevelsSizesDef", "SizeTag", RequireSizeName},
    {"LevelDef", "Image", RequirePath<Sprite, ResourceLocation::Shipped>},
    {"BoosterDef", "Name", ContentCheck::RequireText},
    {"BoosterDef", "Description", ContentCheck::RequireText},
    {"BoosterDef", "Hint", ContentCheck::RequireText},
    {"HeroDef", "Name", ContentCheck::RequireText},
    {"HeroDef", "Prefab", RequirePath<Template>},
    {"DecorDef", "Prefab", RequirePath<Template, ResourceLocation::Shipped>},
    {"TutorialDef", "Fsm", RequirePath<Template, ResourceLocation::Shipped>},
    {"GameplayEnergyShopItemDef", "RewardIcon", RequirePath<Template>},
    {"PreloadedBundleDef", "Id", RequireBundle},
    {"RoomDef", "Name", ContentCheck::RequireText},
    {"SlotDef", "Name", ContentCheck::RequireText},
    {"SlotItemGroupDef", "Name", ContentCheck::RequireText},
    {"SlotItemDef", "Name", ContentCheck::RequireText},
    {"SlotItemDef", "Icon", RequirePath<Sprite>},
    {"SlotItemDef", "OfferIcon", RequirePath<Sprite>},
    {"RouletteSectorDef", "Icon", RequirePath<Sprite>},
    {"QuestDef", "Name", ContentCheck::RequireText},
    {"QuestDef", "Icon", RequirePath<Sprite>},
    {"DayDef", "Name", ContentCheck::RequireText},
    {"DayDef", "Icon", RequirePath<Sprite>},
    {"AnimationQuestScenarioDef", "ButtonKey", ContentCheck::RequireText},
    {"ScenarioDef", "Path", RequirePath<Template>},
    {"AlteredPathDef", "AlteredPath", RequirePath<Template>},
    {"EventRecordDef", "Widget", RequirePath<Template>},
    {"EventRecordDef", "Icon", RequirePath<Template>},
    {"OfferEventDef", "Window", RequirePath<Template>},
    {"OfferEventDef", "TitleKey", ContentCheck::RequireText},
    {"WidgetDef", "PrefabPath", RequirePath<Template>},
    {"AdventureQuestDef", "Name", ContentCheck::RequireText},
    {"AdventureQuestDef", "Description", ContentCheck::RequireText},
    {"AdventureQuestDef", "Icon", RequirePath<Sprite>},
    {"AdventureQuestDef", "StartCutscene", RequirePath<Template>},
    {"AdventureQuestDef", "EndCutscene", RequirePath<Template>},
    {"ObjectiveDef", "Name", ContentCheck::RequireText},
    {"ObjectiveDef", "Icon", RequirePath<Sprite>},
    {"ObjectiveDef", "Cutscene", RequirePath<Template>},
    {"QuestObjectDef", "Name", ContentCheck::RequireText},
    {"QuestObjectDef", "ActionName", ContentCheck::RequireText},
    {"QuestObjectDef", "Description", ContentCheck::RequireText},
    {"QuestObjectDef", "Icon", RequirePath<Sprite>},
};

/// Every cutscene a quest plays must exist; the fault names the quest.
void CheckQuestScenarios(const GameDef& defs, std::vector<std::string>& faults) {
    if (!defs.Quests)
        return;
    for (const Ref<QuestDef>& quest : defs.Quests->Quests) {
        // Catches for each key on its own, so that a missing prehistory does not keep the stages
        // from being checked. An empty key passes, as RequirePath allows it.
        const auto require = [&](const std::string& key, std::string_view what) {
            try {
                RequirePath<Template>(key);
            } catch (const AssetError& error) {
                faults.push_back(fmt::format("the quest '{}', its {}: {}", quest->Id, what, error.what()));
            }
        };
        require(quest->Prehistory, "prehistory");
        // Messages count stages from 1: the scenario at index 0 is stage 1.
        for (size_t index = 0; index < quest->Scenarios.size(); ++index)
            require(quest->Scenarios[index]->Path, fmt::format("stage {}", index + 1));
    }
}

/// What the slots name must exist, and a slot that waits for others must show nothing until then: a slot that shows
/// an item is saved as unlocked. Every item has a name of its own, which the slot's sheet and the decor store show.
void CheckSlots(const GameDef& defs, std::vector<std::string>& faults) {
    // Without the list none of the checks below can run. CheckDecorStore returns quietly in this
    // case and leaves the message to this function.
    if (!defs.Slots->Slots) {
        faults.push_back("Slots.Slots: there is no list of slots");
        return;
    }
    const std::vector<Ref<SlotDef>>& slots = *defs.Slots->Slots;
    // All ids are gathered first, because a prerequisite may name a slot that stands later in the
    // list.
    std::set<std::string, std::less<>> slotIds;
    for (const Ref<SlotDef>& slot : slots)
        slotIds.insert(slot->Id);
    // From a name's text key to the first item that used it, over all slots. Later items are
    // reported against that first one: if a, b and c share a key, the faults pair a with b and a
    // with c.
    std::map<std::string, std::string, std::less<>> itemNames;
    // Of the items for sale, by the language's place among the texts, then the text.
    std::map<std::pair<size_t, std::string>, std::string> itemTexts;
    for (size_t index = 0; index < slots.size(); ++index) {
        const SlotDef& slot = *slots[index];
        // Slots are counted from 0, as the walk counts list elements, so both kinds of message
        // point at the same entry.
        const auto fault = [&](const std::string& text) {
            faults.push_back(fmt::format("Slots.Slots.{}: {}", index, text));
        };
        if (std::ranges::none_of(defs.Locations, [&](const auto& room) { return room->Id == slot.Location; }))
            fault(fmt::format("there is no room '{}'", slot.Location));
        for (const Ref<SlotItemDef>& item : slot.Items) {
            if (!item)
                continue;
            // The branches exclude one another. An item whose key is already taken is not compared
            // by its texts as well, since the same key would only repeat the fault in each
            // language.
            if (item->Name.empty())
                fault(fmt::format("the item '{}' has no name", item->Id));
            else if (const auto [named, isNew] = itemNames.try_emplace(item->Name, item->Id); !isNew)
                fault(fmt::format("the items '{}' and '{}' share the name '{}'", named->second, item->Id, item->Name));
            else if (item->Cost) {
                // The decor store lists what is sold side by side, where two of one name could not be told apart.
                const std::vector<std::string> texts = ContentCheck::Texts(item->Name);
                // The language is part of the map's key, so one word used in two languages is no
                // clash. If items a and b have different names whose texts at index 2 are both
                // "Lamp", b finds {2, "Lamp"} taken and is reported. Empty texts are let through,
                // or untranslated items would all clash with one another.
                for (size_t language = 0; language < texts.size(); ++language)
                    if (const auto [called, isNewText] = itemTexts.try_emplace({language, texts[language]}, item->Id);
                        !isNewText && !texts[language].empty())
                        fault(fmt::format("the items '{}' and '{}' are both called '{}'", called->second, item->Id,
                                          texts[language]));
            }
        }
        for (const SlotPrerequisiteDef& prerequisite : slot.Prerequisites) {
            if (!slotIds.contains(prerequisite.SlotId))
                fault(fmt::format("the prerequisite names no slot: '{}'", prerequisite.SlotId));
        }
        // An empty id means that the slot has no default item, and then neither test applies.
        if (!slot.DefaultItemId.empty()) {
            if (std::ranges::none_of(slot.Items, [&](const auto& item) { return item->Id == slot.DefaultItemId; }))
                fault(fmt::format("the default item '{}' is not one of the slot's items", slot.DefaultItemId));
            if (!slot.Prerequisites.empty())
                fault("a slot with prerequisites has no default item, or it would never wait for them");
        }
    }
}

/// The decor store's filters keep every room whose items it sells, so that the player can find each room's things.
void CheckDecorStore(const GameDef& defs, std::vector<std::string>& faults) {
    // A missing list of slots has been reported by CheckSlots, and without a mall there are no
    // stores to check.
    if (!defs.Mall || !defs.Slots->Slots)
        return;
    for (size_t index = 0; index < defs.Mall->Stores.size(); ++index) {
        // A store of another kind gives null here. One without filter groups is passed over too,
        // as it has no filter that could leave a room out.
        const auto store = defs.Mall->Stores[index].As<DecorStoreDef>();
        if (!store || store->FilterGroups.empty())
            continue;
        // The values of all groups are pooled, so a room counts as kept when a filter in at least
        // one group names its id.
        std::set<std::string, std::less<>> kept;
        for (const DecorFilterGroups& group : store->FilterGroups)
            for (const DecorFilterData& filter : group.FiltersData)
                kept.insert(filter.Value);
        // The rooms already reported for this store, so that ten slots of one room give a single
        // fault.
        std::set<std::string, std::less<>> told;
        for (const Ref<SlotDef>& slot : *defs.Slots->Slots) {
            // An item with a cost is for sale. A slot whose items all lack one asks nothing of the
            // filters.
            const bool sells = std::ranges::any_of(slot->Items, [](const auto& item) { return item && item->Cost; });
            // The insertion stands last so that it happens only for a room about to be reported;
            // it yields true the first time and false after that.
            if (sells && !kept.contains(slot->Location) && told.insert(slot->Location).second)
                faults.push_back(fmt::format("Mall.Stores.{}: the decor store sells the things of the room '{}', which "
                                             "none of its filters keeps",
                                             index, slot->Location));
        }
    }
}

/// Each duration of a subscription sells a subscription product of the store, and each period pays after a second at
/// the least.
void CheckSubscription(const GameDef& defs, std::vector<std::string>& faults) {
    const SubscriptionDef& subscription = *defs.Subscription;
    // A default is asked for only when there are variants to choose from.
    if (!subscription.Variants.empty() && !subscription.GetDefaultVariant())
        faults.push_back(
            fmt::format("Subscription.DefaultVariant: there is no variant '{}'", subscription.DefaultVariant));
    for (size_t index = 0; index < subscription.Variants.size(); ++index) {
        const SubscriptionVariantDef& variant = *subscription.Variants[index];
        // A missing reward gives the same message as a period below 1. It is tested first, because
        // the period is read through it.
        if (!variant.PeriodicReward || variant.PeriodicReward->Period < 1)
            faults.push_back(
                fmt::format("Subscription.Variants.{}.PeriodicReward.Period: it must be 1 second or more", index));
        for (size_t duration = 0; duration < variant.Durations.size(); ++duration) {
            const std::string& productId = variant.Durations[duration]->ProductId;
            // The comparison with the end must come first below, because the other two read the
            // product that was found.
            const auto product = std::ranges::find(defs.InApps->Products, productId, &ProductDef::Id);
            if (product == defs.InApps->Products.end() || (*product)->Type != ProductType::Subscription ||
                (*product)->Duration < 1)
                faults.push_back(fmt::format("Subscription.Variants.{}.Durations.{}.ProductId: '{}' is no subscription "
                                             "product with a duration",
                                             index, duration, productId));
        }
    }
}

/// Every timed event has its own id, a group, a schedule that can be read, and a kind; an offer sells a product, and
/// its pop-ups have a period.
void CheckEvents(const GameDef& defs, std::vector<std::string>& faults) {
    const std::vector<Ref<EventRecordDef>>& records = defs.Events->Records;
    std::set<std::string, std::less<>> ids;
    for (size_t index = 0; index < records.size(); ++index) {
        const EventRecordDef& record = *records[index];
        const auto fault = [&](const std::string& text) {
            faults.push_back(fmt::format("Events.Records.{}: {}", index, text));
        };
        // The insertion fails when the id is already there, so the fault falls on the later record
        // and the first one keeps the id.
        if (!ids.insert(record.Id).second)
            fault(fmt::format("the id '{}' is taken by an earlier record", record.Id));
        if (!defs.Events->Groups.Contains(record.GroupId))
            fault(fmt::format("there is no group '{}'", record.GroupId));
        if (!record.Event)
            fault("there is no event");
        // Only offers have the members tested here; an event of another kind skips the block.
        if (const auto offer = record.Event.As<OfferEventDef>()) {
            if (!std::ranges::any_of(defs.InApps->Products,
                                     [&](const Ref<ProductDef>& product) { return product->Id == offer->ProductId; }))
                fault(fmt::format("the offer sells '{}', which is no product", offer->ProductId));
            if (offer->PopupPeriod < 1)
                fault("the pop-up period must be at least 1");
            // Both ends are allowed: 0 and 99 pass, -1 and 100 do not.
            if (offer->Discount < 0 || offer->Discount > 99)
                fault(fmt::format("the discount must lie between 0 and 99, not {}", offer->Discount));
        }
        // A schedule gives one fault at most. A periodic one with a good period goes on to the
        // last branch, where it is no end-time schedule and so passes. Kinds that are neither are
        // accepted as they are.
        if (!record.Schedule) {
            fault("there is no schedule");
        } else if (const auto periodic = record.Schedule.As<PeriodicScheduleDef>(); periodic && periodic->Period < 1) {
            fault("the period must be at least a second");
        } else if (const auto end = record.Schedule.As<EndTimeScheduleDef>();
                   end && !DateTime::TryParseExact(end->UtcEndDateTime.Get(), EndTimeScheduleDef::DateFormat)) {
            fault(fmt::format("the end '{}' is not a date such as 31.12.2030 23:59:59", end->UtcEndDateTime.Get()));
        }
    }
}

/// The adventure's autosave waits whole milliseconds: a shorter period would never wait at all.
void CheckCommon(const GameDef& defs, std::vector<std::string>& faults) {
    const float period = defs.Common->AdventureAutosavePeriodSeconds.Get();
    // Written as a negation so that a period that is not a number fails as well. 0.0005 seconds
    // make 0.5 milliseconds and are refused; 0.002 make 2 and pass.
    if (!(period * 1000 >= 1))
        faults.push_back(
            fmt::format("Common.AdventureAutosavePeriodSeconds: it must be a millisecond or more, not {}", period));
}

} // namespace

std::vector<std::string> CheckDefinitions() {
    const auto defs = New<GameDef>();
    try {
        const auto files = New<ResourcesConfigProvider>(std::vector<std::string>{"Defs"});
        // Result waits for the files, so the caller is blocked until they are loaded.
        files->LoadAsync().Result();
        // Rejecting unknown members turns a misspelt name into an error, where it could otherwise
        // leave the real member at its default unnoticed.
        DefinitionReading(DefinitionReading::UnknownMembers::Reject).ReadFiles(files->Config(), *defs);
    } catch (const std::exception& error) {
        // Definitions read only in part would raise misleading faults, so the reading error is
        // returned alone.
        return {error.what()};
    }

    std::vector<std::string> faults;
    HierarchyVisitor::Visit(PlaceOf(defs), [&](const HierarchyVisitor::Node& node) {
        // The root is a record and not a text, so past this test Member and Owner are set. A text
        // in a list or map carries the member that holds the container, so a rule for that member
        // applies to each element.
        if (node.Value.Type->Kind != ValueKind::Text)
            return;
        for (const Rule& rule : Rules) {
            if (rule.Member != node.Member->Name || !node.Owner->DerivesFrom(Registry::Get().FindType(rule.Record)->Id))
                continue;
            try {
                rule.Require(Any(node.Value).ToString());
            } catch (const AssetError& error) {
                // Drops the leading "root": the steps root, Slots, Slots, 3, Name become
                // Slots.Slots.3.Name.
                faults.push_back(fmt::format("{}: {}", Join(std::span(node.Path).subspan(1), "."), error.what()));
            }
        }
    });
    CheckCommon(*defs, faults);
    CheckSlots(*defs, faults);
    CheckDecorStore(*defs, faults);
    CheckSubscription(*defs, faults);
    CheckEvents(*defs, faults);
    CheckQuestScenarios(*defs, faults);
    return faults;
}

} // namespace TansyBrook

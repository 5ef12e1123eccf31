/*
 * Holds the steps that bring an old state document forward, from version 19 on, and the function
 * that creates them. Run in ascending order, they build on each other: step 22 moves the level
 * lists into an album, step 23 turns ids in them into objects, and step 33 empties the buffs in
 * those objects. Work outside the document, such as on progress files or stored settings, is
 * handed to the context's effects. Some steps end quietly when a member is missing, while others
 * throw.
 */
#include "persistence/migrations/migrations.h"

#include <algorithm>
#include <limits>

#include "core/logging/log.h"
#include "defs/catalogue/levels_collection_def.h"
#include "defs/game_def.h"
#include "defs/heroes/hero_type.h"
#include "engine/assets/content_store.h"
#include "model/variables/variables_data.h"
#include "persistence/intro.h"
#include "persistence/migrations/document_edits.h"
#include "persistence/migrations/migration_bases.h"
#include "persistence/storage/key_value_storage.h"
#include "runtime/data/files.h"
#include "runtime/data/gzip.h"
#include "runtime/text/pattern.h"
#include "runtime/text/text.h"
#include "runtime/types/container.h"
#include "runtime/types/registry.h"
#include "runtime/values/numbers.h"

// The steps spell out names and numbers as old documents have them, rather than use today's records, which move on.

namespace TansyBrook {
namespace {

using namespace StateDocument;

// Values of "Type" in the entries of Resources.Resources: step 19 keeps these two types, and step
// 33 pays its change into the gold entry.
constexpr int GoldType = 1;
constexpr int StarType = 2;
// Written as "EndTime" by steps 25 and 28, which puts an event's end as far off as an int can
// hold.
constexpr int Forever = std::numeric_limits<int>::max();
constexpr std::string_view Applied = "Migration applied";
constexpr std::string_view CompletedQuests = "Quests.CompletedQuests";
constexpr std::string_view CompletedTutorials = "Tutorials.CompletedTutorials";

// Ties a step to the version it starts from. Base decides what the step has to supply: with
// IMigration it overrides Run itself, with the default it overrides Migrate and has its failures
// logged, and with the other bases it only answers a question, such as which pictures have
// changed.
template <int From, class Base = ReportingMigrationBase>
class Step : public Base {
    int Version() const final { return From; }
};

// For steps that can't go on without the levels. The result is the member inside the document, not
// a copy, so step 22 can replace it as a whole.
Json& RequireLevelsCollection(Json& state) {
    Json* levels = Find(state, "LevelsCollection");
    if (!levels)
        throw JsonError("JObject have no LevelsCollection token");
    return *levels;
}

/// Gives variables the values that the quest has been setting since the player completed it.
void SetVariablesOfQuest(Json& state, const MigrationContext& context, std::string_view quest,
                         const VariablesData::Variables& required) {
    // A player who has not completed the quest is left alone, as is a document without variables.
    if (!Find(state, "Variables") || !Lists(state, CompletedQuests, quest))
        return;
    VariablesData::Variables variables = VariablesData::ParseSave(Text(state, "Variables"));
    bool isChanged = false;
    // The exchange stores the new value and hands back the old one, so the flag turns true as soon
    // as one value differed. With |= the right side runs on every pass, so the remaining variables
    // are still set after a first change.
    for (const auto& [name, value] : required)
        isChanged |= std::exchange(variables[name], value) != value;
    // When the values were right already, the stored text stays as it was and nothing is logged.
    if (!isChanged)
        return;
    state.Set("Variables", VariablesData::MakeSave(variables));
    context.Log(Applied);
}

class Migration19_Wipe final : public Step<19, IMigration> {
    void Run(Json& state, const MigrationContext& context) const override {
        RemoveMembers(state, {"Quests", "Events", "Variables", "Heroes", "Locations", "Gallery", "DailyBonuses",
                              "Subscription", "Scenarios", "MagicBox", "Slots", "Buffs", "LevelSets", "RandomLevel",
                              "Scenes", "CoreBackgrounds", "PiggyBank"});
        if (Json::Items* resources = FindArray(state, "Resources.Resources")) {
            // Of entries with types 1, 2 and 7, for example, the first two stay and the third
            // goes.
            std::erase_if(*resources, [](Json& resource) {
                const int type = Number(resource, "Type");
                return type != GoldType && type != StarType;
            });
        }
        RemoveTexts(state, CompletedTutorials, {"WishesScene", "QuestTutorial", "DailyBonusTutorial"});
        // The intro's flag is set through Intro and not in the document, so its reset is handed
        // over as an effect.
        context.Effects.Add([] { Intro::SetViewed(false); });
    }
};

class Migration20_LeaguesTutorial final : public Step<20, IMigration> {
    void Run(Json& state, const MigrationContext&) const override {
        Json::Items* tutorials = FindArray(state, CompletedTutorials);
        // Counts the tutorial as completed for a player who has a league name already. The last
        // condition keeps a second entry out of the list.
        if (state.Find("Player") && !Text(state, "Leagues.Name").empty() && tutorials &&
            !Lists(state, CompletedTutorials, "LeaguesTutorial"))
            tutorials->emplace_back("LeaguesTutorial");
    }
};

// Works on the layout before step 22, when the three lists lie directly under LevelsCollection and
// hold plain ids.
class Migration21_RenameLevels final : public Step<21, IMigration> {
    void Run(Json& state, const MigrationContext& context) const override {
        Json* levels = Find(state, "LevelsCollection");
        if (!levels)
            return;
        for (const char* list : {"CurrentLevels", "CompletedLevels", "InProgressLevels"}) {
            // A list that is missing or no array becomes null, and step 22 then copies that null
            // into the album.
            if (!FindArray(*levels, list))
                levels->Set(list, nullptr);
            for (Json& id : Elements(*levels, list))
                Shorten(id, context.Effects);
        }
    }

    // Cuts the first fragment that occurs anywhere in the id, so "db-lp_Fox" becomes "Fox". After
    // a hit it returns, so the other fragment is not looked for.
    static void Shorten(Json& id, MigrationEffects& effects) {
        for (const std::string_view fragment : {"db-lp_", "db-lb_"}) {
            if (id.IsText() && Contains(id.AsText(), fragment)) {
                const std::string shortened = Replace(id.AsText(), fragment, "");
                // The file is renamed while the id still holds the old name; after the assignment
                // below, that name would be gone.
                RenameProgressFile(effects, id.AsText(), shortened);
                id = shortened;
                return;
            }
        }
    }
};

// Moves the player's lists into a single album, which takes its id from the first album in the
// definitions.
class Migration22_Collections final : public Step<22> {
    void Migrate(Json& state, const MigrationContext& context) const override {
        Json& levels = RequireLevelsCollection(state);
        // With albums in place there is nothing to convert. Going on would wrap them away, as the
        // collection is replaced as a whole below.
        if (levels.Find("Collections"))
            return;
        const auto& albums = context.Defs.LevelsCollection->CollectionsSetsDefs;
        if (albums.empty())
            throw std::runtime_error("Defaul collection not found in GameDef");

        Json album = Json::Object({{"Id", albums.front()->Id}});
        // A list that the document lacks is still set, to an empty Json, so the album has all
        // three members.
        for (const char* list : {"CurrentLevels", "InProgressLevels", "CompletedLevels"})
            album.Set(list, levels.Find(list) ? levels.At(list) : Json());
        album.Set("IsOwned", true);
        album.Set("IsViewed", true);
        // Everything else under LevelsCollection is dropped here, so the lists have to be in the
        // album before this line.
        levels = Json::Object({{"Collections", Json::Array({album})}});
        context.Log(Applied);
    }
};

// Makes room for buffs beside each id: "48_Drinks_6" becomes {"Id": "48_Drinks_6", "Buffs": []}.
// The ids in InProgressLevels stay plain texts. The step doesn't check whether an entry is an
// object already, so a second run would wrap it again; the version in the document is what
// prevents that.
class Migration23_LevelData final : public Step<23> {
    void Migrate(Json& state, const MigrationContext& context) const override {
        for (Json& album : Elements(RequireLevelsCollection(state), "Collections")) {
            for (const char* list : {"CurrentLevels", "CompletedLevels"}) {
                // The new object is built from the old id before it is assigned, which is why
                // level can stand on both sides below.
                for (Json& level : RequireArray(album, list))
                    level = Json::Object({{"Id", level}, {"Buffs", Json::Array()}});
            }
        }
        context.Log(Applied);
    }
};

// Puts the name of the hero's type in front of the skin: for a type named "Cat", the skin "Red"
// would become "CatRed". An empty skin stays empty. The prefix is added without a look at what the
// skin begins with, so this must run once only.
class Migration24_HeroSkins final : public Step<24> {
    void Migrate(Json& state, const MigrationContext& context) const override {
        if (!Find(state, "Heroes"))
            return;
        for (Json& hero : Elements(state, "Heroes.Heroes")) {
            if (const std::string skin = Text(hero, "Skin"); !skin.empty())
                hero.Set("Skin", EnumName(static_cast<HeroType>(Number(hero, "Type"))) + skin);
        }
        context.Log(Applied);
    }
};

// Gives the offer an end that lies out of reach. An expired offer goes back among the running
// ones, a running one has its end moved, and a player who has neither keeps the events unchanged.
class Migration25_NoAdsForeverEvent final : public Step<25> {
    static constexpr std::string_view EventId = "NoAdsOfferEvent.v2";

    void Migrate(Json& state, const MigrationContext& context) const override {
        Json* events = Find(state, "Events");
        if (!events)
            return;
        if (Lists(*events, "ExpiredEvents", EventId)) {
            Revive(*events);
        } else if (Json* offer = FindEntry(*events, "OfferEvents", "DefId", EventId)) {
            offer->Set("EndTime", Forever);
        } else {
            context.Log("Migration completed. Not required.", "green");
            return;
        }
        context.Log("Migration applied.");
    }

    // Expects the id to be in ExpiredEvents, which Migrate has checked. The erase below needs a
    // hit, since erasing the end of a list is undefined.
    static void Revive(Json& events) {
        Json::Items& expired = RequireArray(events, "ExpiredEvents");
        expired.erase(std::ranges::find(expired, Json(EventId)));
        if (const Json* time = FindEntry(events, "CompleteTime", "Id", EventId)) {
            Json::Items& times = RequireArray(events, "CompleteTime");
            // FindEntry points into the array itself, so the distance from its first element is
            // the index to erase: 2 for the third entry.
            times.erase(times.begin() + (time - times.data()));
        }
        RequireArray(events, "OfferEvents")
            .push_back(Json::Object(
                {{"DefId", EventId}, {"EndTime", Forever}, {"LastPopupTimestampUtc", 0}, {"PopupCounter", 3}}));
    }
};

// The progress files of "48_Fashion_1.1" to "48_Fashion_1.8" are deleted for every player, while
// the variables depend on the quest. The pictures still have their dotted ids at this point; step
// 29 changes them.
class Migration26_HideHouseRoof_DeleteFashionCollectionProgress final : public Step<26> {
    void Migrate(Json& state, const MigrationContext& context) const override {
        for (int number = 1; number <= 8; ++number)
            DeleteProgressFile(context.Effects, fmt::format("48_Fashion_1.{}", number));
        SetVariablesOfQuest(state, context, "01_000_Enter", {{"FrontDoorOpened", "1"}, {"HideMansionFacade", "1"}});
    }
};

/// Starts the first adventure afresh, and stores the energy spent on it for the definitions to pay back.
class Migration28_FoggyRavineRework_Compensation final : public Step<28> {
    static constexpr std::string_view AdventureId = "FoggyRavine_1";
    static constexpr std::string_view EventId = "AdventureEvent_1";

    void Migrate(Json& state, const MigrationContext& context) const override {
        // Without a list of active adventures the whole step is skipped, including the changes to
        // events, items and tutorials.
        if (!FindArray(state, "Adventures.ActiveAdventures"))
            return;
        // The spending has to be added up before ActiveAdventures is emptied further down. Only
        // the reworked adventure asks for it, so other players don't need the costs file. Nothing
        // is stored when the sum is 0.
        for (Json& adventure : Elements(state, "Adventures.ActiveAdventures")) {
            if (const int energy = Text(adventure, "Id") == AdventureId ? SpentEnergy(adventure) : 0; energy > 0) {
                // The energy is captured by value, as the loop's variable is gone if the effect
                // runs later.
                context.Effects.Add([energy] {
                    RootContainer().Resolve<IKeyValueStorage>()->SetInt("1.24_compensation_size", energy);
                });
            }
        }

        // Whether the adventure is active and whether it is completed come from different lists,
        // so both can be true at once.
        bool isActive = false;
        for (Json& event : Elements(state, "Events.AdventureEvents")) {
            if (Text(event, "DefId") == EventId) {
                event.Set("EndTime", Forever);
                isActive = true;
            }
        }
        // An event that merely expired counts as completed too.
        const bool isCompleted =
            Lists(state, "Events.CompletedEvents", EventId) || Lists(state, "Events.ExpiredEvents", EventId);

        // Find has a result here, because the array inside "Adventures" was found at the top.
        Json& adventures = *Find(state, "Adventures");
        adventures.Set("ActiveAdventures", Json::Array());
        adventures.Set("CurrentAdventureId", isActive ? Json(AdventureId) : Json());
        adventures.Set("LastCompletedQuest", Json::Array());
        // A count of 1 leaves this adventure as the single entry and a count of 0 leaves the list
        // empty; earlier entries go in both cases.
        RequireArray(adventures, "CompletedAdventures").assign(isCompleted ? 1 : 0, AdventureId);
        if (Json::Items* items = FindArray(state, "Items.Items"))
            items->clear();
        // The adventure's tutorials are forgotten only for a player who has it running and so
        // begins it again.
        if (isActive) {
            RemoveTexts(state, CompletedTutorials,
                        {"AdventureDestroyTutorial", "AdventureBridgeHintTutorial", "AdventureBridgeRepairTutorial",
                         "AdventureDynamiteTutorial"});
        }
        // Used only when the adventure is not completed; in the log, "completed" wins over
        // "active".
        const std::string_view unfinished = isActive ? "active" : "not started";
        context.Log(fmt::format("Migration applied (Adventure {})", isCompleted ? "completed" : unfinished));
    }

    // Adds up what was burned on the adventure's obstacles. With {"Burned":30} on one, and
    // {"Burned":-1} on another that costs 50, the total is 30 + 50 = 80.
    static int SpentEnergy(Json& adventure) {
        const OrderedMap<std::string, int> costs = LoadObstacleCosts();
        // The state is a JSON text inside a string, and the pattern expects it without blanks. A
        // state that doesn't match adds 0.
        const Pattern burnedPattern(R"(\{"Burned":(-?[0-9]+)\})");
        int total = 0;
        for (Json& object : Elements(adventure, "LevelState.objectsStates")) {
            const std::optional<PatternMatch> match = burnedPattern.Find(Text(object, "State"));
            const int burned = match ? TryParse<int>(match->Groups[1]).value_or(0) : 0;
            // A negative number marks an obstacle that was cleared completely.
            total = SaturatingAdd(total, burned < 0 ? costs.GetOr(Text(object, "Id")) : burned);
        }
        return total;
    }

    // Reads the cost of each obstacle from a gzipped text with a line for each, such as
    // "tree_1,50": the id, then the cost.
    static OrderedMap<std::string, int> LoadObstacleCosts() {
        const auto file = ContentStore::Current().Find("MigrationData/DestructablesMigrationMap_1.23.bytes");
        // The costs are read before the step's first edit, so this failure leaves the document
        // unchanged by it.
        if (!file) {
            Log::Error("Failed to load adventure migration map file", LogMessageImportance::Low);
            throw std::runtime_error("The obstacles' costs are unknown");
        }
        OrderedMap<std::string, int> costs;
        for (const std::string& line : Split(Gzip::Decompress(ReadFile(*file)), '\n')) {
            // A line break at the end of the text leaves an empty last piece, which would fail at
            // the second field.
            if (IsBlank(line))
                continue;
            const std::vector<std::string> fields = Split(line, ',');
            // A line without a comma makes at(1) throw, which ends the step. If an id occurs
            // twice, its last cost counts.
            costs[fields.front()] = Parse<int>(Trim(fields.at(1)));
        }
        return costs;
    }
};

// Lists 31 renames: three ids with a wrong letter, and 12 + 8 + 8 numbered ones whose dot becomes
// an underscore, as in "32_Animals_1.12" to "32_Animals_1_12".
class Migration29_RenameLevels final : public Step<29, RenameLevelsMigrationBase> {
    OrderedMap<std::string, std::string> RenamedLevels() const override {
        // Each of these old ids has a Cyrillic letter that looks like the Latin one.
        OrderedMap<std::string, std::string> renamed{{"64_Matcha\u0415ea", "64_MatchaTea"},
                                                     {"64_Rac\u0441oonPajama", "64_RaccoonPajama"},
                                                     {"64_\u0421rystal", "64_Crystal"}};
        for (const auto& [series, count] :
             {std::pair{"32_Animals_1", 12}, {"48_Fashion_1", 8}, {"64_Landscapes_1", 8}}) {
            // Counting down enters "32_Animals_1.12" ahead of "32_Animals_1.1", the text it begins
            // with.
            for (int number = count; number >= 1; --number)
                renamed[fmt::format("{}.{}", series, number)] = fmt::format("{}_{}", series, number);
        }
        return renamed;
    }
};

// Touches only players who have completed "03_007_Cat" and whose variable is not "0" yet.
class Migration30_CatSittingVariable final : public Step<30> {
    void Migrate(Json& state, const MigrationContext& context) const override {
        SetVariablesOfQuest(state, context, "03_007_Cat", {{"hero.cat.siting", "0"}});
    }
};

class Migration31_LevelsWhiteColorFixes final : public Step<31, ClearLevelsProgressMigrationBase> {
    std::vector<std::string> ChangedLevels() const override { return {"64_CuteFox", "64_ShibaInu"}; }
};

// Picks players near the start, who have the gift quest completed or active but not the easel
// quest completed. Completed quests of just "00_001_OpenGift" lead to a reset; with "01_006_Easel"
// among them the state stays.
class Migration32_FastBeginningStateReset final : public Step<32, ResetStateMigrationBase> {
    bool ShouldResetState(Json& state) const override {
        constexpr std::string_view OpenGift = "00_001_OpenGift";
        // If either list is missing, how far the player got can't be told, and the state is kept.
        return FindArray(state, CompletedQuests) && FindArray(state, "Quests.ActiveQuests") &&
               !Lists(state, CompletedQuests, "01_006_Easel") &&
               (Lists(state, CompletedQuests, OpenGift) || FindEntry(state, "Quests.ActiveQuests", "DefId", OpenGift));
    }
};

/// Trades the old boosters, at their worth in gold, for brushes and searches, and pays out the change.
class Migration33_ConvertBoosters final : public Step<33> {
    std::string Subject() const override { return ClassName(); }

    void Migrate(Json& state, const MigrationContext& context) const override {
        const int change = ConvertBoosters(state);
        if (Json* gold = FindEntry(state, "Resources.Resources", "Type", GoldType))
            gold->Set("Amount", SaturatingAdd(Number(*gold, "Amount"), change));
        // InProgressLevels is left out because step 23 kept its entries as plain ids, without
        // buffs.
        for (Json& album : Elements(state, "LevelsCollection.Collections")) {
            ClearBuffs(Elements(album, "CurrentLevels"));
            ClearBuffs(Elements(album, "CompletedLevels"));
        }
        context.Log(ClassName() + " applied");
    }

    // Returns the gold left over. Five old boosters are worth 1250: one brush with two searches
    // takes 700, the remaining 550 buys five more searches, and 50 is returned. The player ends up
    // with 1 brush and 7 searches.
    static int ConvertBoosters(Json& state) {
        constexpr int64_t OldBoosterWorth = 250, BrushWithTwoSearchesWorth = 700, SearchWorth = 100;
        constexpr int BrushType = 1, SearchType = 6;
        Json::Items* boosters = FindArray(state, "Boosters.Boosters");
        // No list of boosters means no trade and no change to pay; the list is not created.
        if (!boosters)
            return 0;
        // Summed in 64 bits, since an amount above about 8.5 million times 250 no longer fits an
        // int.
        int64_t worth = 0;
        for (Json& booster : *boosters)
            worth += Number(booster, "Amount") * OldBoosterWorth;
        // The price covers a brush and two searches together, which is why 2 * brushes is added to
        // the searches below.
        const int64_t brushes = worth / BrushWithTwoSearchesWorth;
        const int64_t rest = worth % BrushWithTwoSearchesWorth;
        *boosters = {
            Json::Object({{"Type", BrushType}, {"Amount", SaturatingCast<int>(brushes)}}),
            Json::Object({{"Type", SearchType}, {"Amount", SaturatingCast<int>(rest / SearchWorth + 2 * brushes)}})};
        // The remainder is smaller than 100, so the cast loses nothing.
        return static_cast<int>(rest % SearchWorth);
    }

    // Only a list that is exactly [5] survives; [2] and [5, 2] are both emptied.
    static void ClearBuffs(std::span<Json> levels) {
        // The parentheses ask for one element with the value 5. Braces could be taken for a list
        // of two, 1 and 5.
        const Json::Items goldMultiplierAlone(1, Json(5));
        for (Json& level : levels) {
            if (Json::Items* buffs = FindArray(level, "Buffs"); buffs && *buffs != goldMultiplierAlone)
                buffs->clear();
        }
    }
};

// Step 29 has run by now, so ids it renames would have to be given here in their new form.
class Migration34_LevelsWhiteColorFixes final : public Step<34, ClearLevelsProgressMigrationBase> {
    std::vector<std::string> ChangedLevels() const override {
        return {"32_MothersDay_09", "48_Animals_7",   "48_FashionWeek_5",  "48_SimpleFood_1", "64_IndependenceDay_1",
                "64_Landscape_1",   "64_Landscape_3", "64_Landscape_4",    "64_Landscape_5",  "64_Landscape_6",
                "64_Landscape_8",   "64_Landscape_9", "64_LovelyFlowers_9"};
    }
};

// Completing the easel quest or either of the two tutorials is enough to keep the state. Unlike
// step 32 this one doesn't ask for the gift quest, so a player whose lists are both empty is
// reset; if a list is missing, nothing is.
class Migration35_TimerMechanicStateReset final : public Step<35, ResetStateMigrationBase> {
    bool ShouldResetState(Json& state) const override {
        return FindArray(state, CompletedQuests) && !Lists(state, CompletedQuests, "01_006_Easel") &&
               FindArray(state, CompletedTutorials) &&
               !Lists(state, CompletedTutorials, "ShortBeginning_ShopSatchelTutorial") &&
               !Lists(state, CompletedTutorials, "LevelsFeedTutorial");
    }
};

class Migration36_LevelsWhiteColorFixes final : public Step<36, ClearLevelsProgressMigrationBase> {
    std::vector<std::string> ChangedLevels() const override { return {"48_Drinks_6"}; }
};

/// The cottage's scene took the id that the story's scripts load it by.
class Migration37_RenameMainLocation final : public Step<37> {
    void Migrate(Json& state, const MigrationContext& context) const override {
        bool isRenamed = false;
        // Rename stands on the right of |=, so it runs for each scene; a short-circuiting || would
        // stop renaming after the first hit.
        for (Json& scene : Elements(state, "Scenes.Scenes"))
            isRenamed |= Rename(scene.Find("Id"));
        isRenamed |= Rename(Find(state, "Scenes.CurrentSceneId"));
        if (isRenamed)
            context.Log(Applied);
    }

    // Tells whether it changed the id. A missing id or one that is no text counts as unchanged,
    // and the type is tested before the text is read.
    static bool Rename(Json* id) {
        if (!id || !id->IsText() || id->AsText() != "BrookCottage")
            return false;
        *id = "Mansion";
        return true;
    }
};

/// The subscription's album template took the id that the testers' menu grants it by; the albums made from it follow,
/// "SubscriptionAlbum3" becoming "Subscription3", so that their texts and their template are found again.
class Migration38_RenameSubscriptionAlbum final : public Step<38> {
    void Migrate(Json& state, const MigrationContext& context) const override {
        bool isRenamed = false;
        for (Json& collection : Elements(state, "LevelsCollection.Collections")) {
            // The template's id has to match exactly, while the album's own id below may end in a
            // number. The two are checked apart, so one can change without the other.
            if (Json* defId = collection.Find("DefId"); defId && defId->IsText() && defId->AsText() == OldId) {
                *defId = std::string(NewId);
                isRenamed = true;
            }
            Json* id = collection.Find("Id");
            if (!id || !id->IsText())
                continue;
            const std::string& text = id->AsText();
            // Capping the start at the text's length keeps substr from throwing on ids shorter
            // than the old prefix. The result is a view into the id, so the new text has to be
            // complete before it is assigned.
            const std::string_view number = std::string_view(text).substr(std::min(text.size(), OldId.size()));
            // all_of accepts an empty rest, so a bare "SubscriptionAlbum" becomes "Subscription".
            // An id such as "SubscriptionAlbum3b" is not renamed.
            if (text.starts_with(OldId) && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) {
                *id = std::string(NewId) + std::string(number);
                isRenamed = true;
            }
        }
        if (isRenamed)
            context.Log(Applied);
    }

    static constexpr std::string_view OldId = "SubscriptionAlbum";
    static constexpr std::string_view NewId = "Subscription";
};

} // namespace

// A step takes part only if it is listed here, and its version must differ from the others, or the
// runner's constructor throws. No step starts from 27, so the runner goes from 26 to 28.
std::vector<Ref<IMigration>> Migrations::Get() {
    return {New<Migration19_Wipe>(),
            New<Migration20_LeaguesTutorial>(),
            New<Migration21_RenameLevels>(),
            New<Migration22_Collections>(),
            New<Migration23_LevelData>(),
            New<Migration24_HeroSkins>(),
            New<Migration25_NoAdsForeverEvent>(),
            New<Migration26_HideHouseRoof_DeleteFashionCollectionProgress>(),
            New<Migration28_FoggyRavineRework_Compensation>(),
            New<Migration29_RenameLevels>(),
            New<Migration30_CatSittingVariable>(),
            New<Migration31_LevelsWhiteColorFixes>(),
            New<Migration32_FastBeginningStateReset>(),
            New<Migration33_ConvertBoosters>(),
            New<Migration34_LevelsWhiteColorFixes>(),
            New<Migration35_TimerMechanicStateReset>(),
            New<Migration36_LevelsWhiteColorFixes>(),
            New<Migration37_RenameMainLocation>(),
            New<Migration38_RenameSubscriptionAlbum>()};
}

} // namespace TansyBrook

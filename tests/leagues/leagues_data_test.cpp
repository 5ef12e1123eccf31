/*
 * Checks the leagues model by itself, without a controller or server: its starting values, its
 * handling of indexes out of range, what counts as an empty record and what a save keeps. Tests
 * change the shared instance from the container directly and read it back through its accessors.
 * After a restart the instance has to be resolved again, since the restored state lives in a new
 * one.
 */
#include <gmock/gmock.h>

#include "defs/leagues/leagues_def.h"
#include "model/leagues/leagues_data.h"
#include "persistence/game_data.h"
#include "runtime/types/serializer.h"
#include "support/model_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;

// Gives the names in the order the object holds them, not sorted, so a comparison with the result
// also checks the order of the members.
std::vector<std::string> Members(const Json& json) {
    std::vector<std::string> names;
    for (const auto& [name, value] : json.AsObject())
        names.push_back(name);
    return names;
}

class LeaguesDataTest : public ModelTest {
protected:
    // Resolves on each call and gets the same shared instance until a restart, so values set
    // through one call are seen by the next.
    static Ref<LeaguesData> Data() { return Resolve<LeaguesData>(); }
};

TEST_F(LeaguesDataTest, AFreshPlayerHasNoLeagueAndTheLowestLeaguesIcon) {
    const Ref<LeaguesDef> def = Data()->Def();
    ASSERT_EQ(def->Leagues.size(), 6u);
    // -1 stands for no league yet, but the icon still falls back to the lowest league's.
    EXPECT_EQ(Data()->CurrentLeagueIdx(), -1);
    EXPECT_EQ(Data()->CurrentLeagueIcon(), def->Leagues.front()->Icon);
    EXPECT_EQ(Data()->RawScoreRatio, def->DefaultRawScoreRatio);
    EXPECT_EQ(Data()->PromotionZones, def->DefaultPromotionZones);
    EXPECT_FALSE(Data()->IsLeaderboardAvailable());
    // The leagues open after a few pictures.
    EXPECT_FALSE(Data()->AreLeaguesAvailable());
    EXPECT_FALSE(Data()->AreLeaguesAvailableProperty->GetValue());
    for (const Ref<LeagueDef>& league : def->Leagues) {
        EXPECT_EQ(league->Name(), "ui.leagues." + league->Id);
        EXPECT_TRUE(league->GetPlaceDef(0));
    }
}

TEST_F(LeaguesDataTest, IndexesFromOutsideTheLadderAndTheZonesAreClamped) {
    const Ref<LeaguesDef> def = Data()->Def();
    EXPECT_EQ(Data()->GetLeagueDef(-1), def->Leagues.front());
    EXPECT_EQ(Data()->GetLeagueDef(99), def->Leagues.back());
    const Ref<LeagueDef> lowest = def->Leagues.front();
    EXPECT_EQ(lowest->GetPlaceDef(0), lowest->Places.front());
    // Leagues are clamped to the ends of the ladder, but places are not: the first index past the
    // list and -1 both give null, which callers must expect.
    EXPECT_FALSE(lowest->GetPlaceDef(static_cast<int>(lowest->Places.size())));
    EXPECT_FALSE(lowest->GetPlaceDef(-1));

    struct Case {
        std::vector<int> Zones;
        int Index;
        int Zone;
    };
    // With zones {5, 4}, index 5 is cut to the last entry, 4, and index -1 to the first, 5. An
    // empty list has nothing to clamp to and gives 0.
    for (const Case& each : {Case{{5, 4}, 0, 5}, Case{{5, 4}, 5, 4}, Case{{5, 4}, -1, 5}, Case{{}, 2, 0}})
        EXPECT_EQ(LeaguesData::GetZoneSafe(each.Zones, each.Index), each.Zone) << each.Index;
}

TEST_F(LeaguesDataTest, ARecordCountsAsEmptyByItsLeagueRoomEndAndPlace) {
    EXPECT_TRUE(SeasonData::IsNullOrEmpty(nullptr));
    const auto season = New<SeasonData>();
    season->SeasonIdx = 4;
    season->Score = 100;
    season->LastDisplayedLeaderboardPlace = 3;
    // Season number, score and last displayed place are filled in and still do not count; a
    // leaderboard place of 1 is then enough by itself.
    EXPECT_TRUE(SeasonData::IsNullOrEmpty(season));
    season->LeaderboardPlace = 1;
    EXPECT_FALSE(SeasonData::IsNullOrEmpty(season));

    const auto results = New<SeasonResultsData>();
    EXPECT_TRUE(SeasonResultsData::IsNullOrEmpty(results));
    // An unlocked league alone also makes the results count as present.
    results->IsNewLeagueUnlocked = true;
    EXPECT_FALSE(SeasonResultsData::IsNullOrEmpty(results));
}

TEST_F(LeaguesDataTest, TheSavedRecordsKeepTheirMembersInOrder) {
    // Both records are created, though blank, because their members are listed further down.
    Data()->CurrentSeasonData = New<SeasonData>();
    Data()->SeasonResultsData = New<SeasonResultsData>();
    const Json save = ToJson(Data()->Save());
    struct Case {
        Json Record;
        std::vector<std::string> Members;
    };
    // The lists are compared whole, so a member added, renamed or moved fails here. The player's
    // name is saved under "Name", not under the name of its field.
    const std::vector<Case> table = {
        {save,
         {"ParticipatedInLeagues", "CurrentLeagueIdx", "MaxLeagueIdx", "Name", "AbGroup", "Meta", "CurrentSeasonData",
          "SeasonResultsData"}},
        {save.At("Meta"),
         {"Score", "RawScore", "RawScoreDiff", "TimeDiff", "IsDonater", "CatDiff", "CatAll", "DogDiff", "DogAll",
          "BombDiff", "BombAll", "BucketDiff", "BucketAll", "PicturesCountDiff", "Time", "GoldAmount", "UseCheats"}},
        {save.At("CurrentSeasonData"),
         {"SeasonIdx", "LeagueIdx", "RoomIdx", "SeasonEndTime", "LeaderboardPlace", "Score",
          "LastDisplayedLeaderboardPlace"}},
        {save.At("SeasonResultsData"),
         {"SeasonStartLeagueIdx", "PromotedLeagueIdx", "RoomIdx", "Place", "SeasonEndTime", "IsNewLeagueUnlocked"}},
    };
    for (const Case& each : table)
        EXPECT_EQ(Members(each.Record), each.Members);
}

TEST_F(LeaguesDataTest, TheLeaguesComeBackFromTheSaveAndTheConfigurationFromTheDefinitions) {
    Data()->ParticipatedInLeagues = true;
    Data()->PlayerName = "Hedge";
    Data()->AbGroup = "g";
    Data()->SetCurrentLeagueIdx(2);
    Data()->MaxLeagueIdx = 3;
    Data()->Meta.RawScore = 77;
    Data()->CurrentSeasonData = New<SeasonData>();
    Data()->CurrentSeasonData->RoomIdx = 9007199254740993;
    Data()->CurrentSeasonData->LastDisplayedLeaderboardPlace = 4;
    // The ratio and the server's season get values unlike their defaults, so finding the defaults
    // after the restart shows that neither is saved.
    Data()->RawScoreRatio = 3;
    Data()->ServerSeasonIdx = 12;
    SaveAndRestart();

    const Ref<LeaguesData> restored = Resolve<LeaguesData>();
    EXPECT_TRUE(restored->ParticipatedInLeagues);
    EXPECT_EQ(restored->PlayerName, "Hedge");
    EXPECT_EQ(restored->AbGroup, "g");
    EXPECT_EQ(restored->CurrentLeagueIdx(), 2);
    EXPECT_EQ(restored->CurrentLeagueIcon(), restored->Def()->Leagues[2]->Icon);
    // Not set directly in this test; it follows from the restored state.
    EXPECT_TRUE(restored->IsLeaderboardAvailable());
    EXPECT_EQ(restored->MaxLeagueIdx, 3);
    EXPECT_EQ(restored->Meta.RawScore, 77);
    ASSERT_TRUE(restored->CurrentSeasonData);
    // An id above 2^53 has to come through the save as an integer, since a double would lose its
    // last digit.
    EXPECT_EQ(restored->CurrentSeasonData->RoomIdx, 9007199254740993);
    EXPECT_EQ(restored->CurrentSeasonData->LastDisplayedLeaderboardPlace, 4);
    EXPECT_FALSE(restored->SeasonResultsData);
    EXPECT_EQ(restored->RawScoreRatio, restored->Def()->DefaultRawScoreRatio);
    EXPECT_EQ(restored->ServerSeasonIdx, 0);
}

TEST_F(LeaguesDataTest, ClearingKeepsTheParticipationUnlessTotal) {
    for (const bool total : {false, true}) {
        // Filled again in both passes, because the clear before has emptied most of it.
        Data()->ParticipatedInLeagues = true;
        Data()->PlayerName = "Hedge";
        Data()->MaxLeagueIdx = 2;
        Data()->SetCurrentLeagueIdx(2);
        Data()->Meta.Score = 5;
        Data()->CurrentSeasonData = New<SeasonData>();
        Data()->Clear(total);
        EXPECT_EQ(Data()->ParticipatedInLeagues, !total);
        EXPECT_EQ(Data()->PlayerName, "");
        EXPECT_EQ(Data()->MaxLeagueIdx, 0);
        EXPECT_EQ(Data()->Meta, PlayerMeta::Empty);
        EXPECT_FALSE(Data()->CurrentSeasonData);
        // Even a total clear leaves the current league at 2, though the highest league goes back
        // to 0; code that wants the player out of the league must set it separately.
        EXPECT_EQ(Data()->CurrentLeagueIdx(), 2);
    }
}

} // namespace
} // namespace TansyBrook

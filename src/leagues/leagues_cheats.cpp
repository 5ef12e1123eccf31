/*
 * Fills the cheat menu with the league commands and runs them against the live league services.
 * AddLeaguesCheats fixes each command's argument when the menu is made, while Execute comes later
 * and reads the state as it is then. Commands that talk to the server start a task that Execute
 * does not wait for. The longest path is that of the fake players: Execute checks the server,
 * AskForPrefix opens a name window, and its answer leads to AddFakePlayersScore, which checks the
 * server again and then sends one request after another.
 */
#include "leagues/leagues_cheats.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/build_settings.h"
#include "core/cheats/cheat_menu.h"
#include "core/time/time_provider.h"
#include "defs/leagues/leagues_def.h"
#include "leagues/api/leagues_api.h"
#include "leagues/leagues_controller.h"
#include "leagues/leagues_installer.h"
#include "leagues/ui/leagues_registration_window.h"
#include "model/leagues/leagues_data.h"
#include "notices/input_name_window.h"
#include "persistence/game_state_controller.h"
#include "runtime/text/text.h"
#include "runtime/types/registry.h"
#include "runtime/values/random.h"
#include "standins/server/local_server.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

void AddLeaguesCheats(CheatList& list) {
    list.Add<ResetLeaguesDataCheat>(CheatSlot::LeaguesData);
    list.Add<RegisterInLeagueCheat>(CheatSlot::LeaguesData);
    list.Add<LoadLeaguesConfigCheat>(CheatSlot::LeaguesConfig, std::string());
    list.Add<LoadLeaguesDefaultConfigCheat>(CheatSlot::LeaguesDefaultConfig, list.Maker()->Resolve<LeaguesData>());
    // For a player in league 3 the three commands close the season at league 3, 4 and 2.
    for (const int32_t move : {0, 1, -1})
        list.Add<FinishCurrentLeagueCheat>(CheatSlot::FinishLeague, move);

    const LeaguesInstaller servers = LeaguesInstaller::FromConfiguration(*list.Maker()->Resolve<LocalServer>());
    if (BuildSettings::IsDevelopmentBuild())
        list.Add<OverrideLeaguesServerCheat>(CheatSlot::LeaguesServer, std::string("Prod server"), servers.apiBaseURL);
    else
        list.Add<OverrideLeaguesServerCheat>(CheatSlot::LeaguesServer, std::string("Dev server"), servers.apiDevURL);
    list.Add<OverrideLeaguesServerCheat>(CheatSlot::LeaguesServer, std::string("Default build server"), std::string());
    // The address doubles as the label, so the menu shows where the client would go.
    list.Add<OverrideLeaguesServerCheat>(CheatSlot::LeaguesServer, servers.apiLocalURL, servers.apiLocalURL);

    // The five commands share the client itself, not a copy of its address, so each can ask for
    // ApiURL again when it runs.
    const Ref<LeaguesAPI> api = list.Maker()->Resolve<LeaguesAPI>();
    for (const int32_t count : {1, 5, 10, 20, 25})
        list.Add<AddFakeLeaguePlayersScoreCheat>(CheatSlot::FakeLeaguePlayers, api, count);
}

void ResetLeaguesDataCheat::Execute() {
    _leagues->Data()->Clear(true);
    CheatMenu::Close();
}

void RegisterInLeagueCheat::Execute() {
    // The registration goes on by itself; the menu does not wait for it.
    _windows->GetScreen<LeaguesRegistrationWindow>()->CreateAndActivateAsync();
    CheatMenu::Close();
}

void LoadLeaguesConfigCheat::Execute() {
    Load();
}

// The menu closes after the answer has been logged; a request that throws skips both steps.
Task<> LoadLeaguesConfigCheat::Load() {
    const LoadConfigResponse response = co_await _api->LoadConfig(_stateController->GetId(), AbGroup);
    LeaguesController::Log(fmt::format("Cheat config of group '{}': {}", AbGroup, response.ToString()));
    CheatMenu::Close();
}

LoadLeaguesDefaultConfigCheat::LoadLeaguesDefaultConfigCheat(const Ref<LeaguesData>& data)
    : LoadLeaguesConfigCheat(data->Def()->DefaultSeasonAbGroup) {}

std::string FinishCurrentLeagueCheat::Name() const {
    return fmt::format("Finish league with {}", Move);
}

void FinishCurrentLeagueCheat::Execute() {
    // The check also guards the read of CurrentSeasonData, which is null without a season. In
    // league 0 a move of -1 gives max(0, -1) = 0, so the season closes in the same league.
    if (_leagues->IsRegisteredInSeason())
        _leagues->CloseCurrentSeason(std::max(0, _leagues->Data()->CurrentSeasonData->LeagueIdx + Move));
    CheatMenu::Close();
}

void OverrideLeaguesServerCheat::Execute() {
    // With no season record, LeaguesController refuses to load or report, so the old room's number
    // is not sent to the new server before a fresh registration.
    _leagues->Data()->CurrentSeasonData = nullptr;
    _forger->ChangeServerURL(BaseUrl);
    CheatMenu::Close();
}

AddFakeLeaguePlayersScoreCheat::AddFakeLeaguePlayersScoreCheat(Ref<LeaguesAPI> leaguesAPI, int32_t playersCount)
    : PlayersCount(playersCount), _leaguesAPI(std::move(leaguesAPI)) {}

void AddFakeLeaguePlayersScoreCheat::Setup() {
    _locked = TalksToForbiddenServer();
}

std::string AddFakeLeaguePlayersScoreCheat::Name() const {
    return fmt::format("Add fake score for {} players", PlayersCount);
}

std::string AddFakeLeaguePlayersScoreCheat::ForbiddenServer() const {
    return LeaguesInstaller::FromConfiguration(*_server).apiBaseURL;
}

bool AddFakeLeaguePlayersScoreCheat::TalksToForbiddenServer() const {
    return _leaguesAPI->ApiURL() == ForbiddenServer();
}

void AddFakeLeaguePlayersScoreCheat::Execute() {
    // A filter's result shows it unlocked, and the client may have moved since the menu was made: the lock is asked
    // here again, of the client as it is now.
    if (_locked || TalksToForbiddenServer()) {
        LeaguesController::Log("No fake players on the release server");
        return;
    }
    AskForPrefix();
}

Task<> AddFakeLeaguePlayersScoreCheat::AskForPrefix() {
    CheatMenu::Close();
    const Ref<AddFakeLeaguePlayersScoreCheat> self = this;
    // The window answers after this routine has ended; the callback keeps the command until then.
    const Callback<void(std::string)> onDone(_windows.Get(),
                                             [self](std::string prefix) { self->AddFakePlayersScore(prefix); });
    // Any text will do: a blank one stands for the default prefix.
    co_await _windows
        ->GetScreen<InputNameWindow>("ui.inputname.title.fakeplayers", onDone, true, std::string(DefaultIdPrefix),
                                     InputNameWindow::Rule::AnyText)
        ->CreateAndActivateAsync();
}

// For the prefix "FakePlayer" and 5 players the ids are FakePlayer, FakePlayer_6, FakePlayer_7,
// FakePlayer_8 and FakePlayer_9. The same prefix and count give the same ids again, so a second
// run finds the players of the first and raises their scores.
std::vector<std::string> AddFakeLeaguePlayersScoreCheat::FakeIds(const std::string& namePrefix) const {
    std::vector<std::string> ids;
    for (int32_t i = 0; i < PlayersCount; ++i)
        ids.push_back(i == 0 ? namePrefix : fmt::format("{}_{}", namePrefix, PlayersCount + i));
    return ids;
}

// The prefix is taken by value because the routine outlives the call that started it. Each id is
// loaded first: a player the server knows gets a save, any other a registration.
Task<> AddFakeLeaguePlayersScoreCheat::AddFakePlayersScore(std::string namePrefix) {
    // Asked again at the send: the name window may have stayed open while the server changed.
    if (TalksToForbiddenServer()) {
        LeaguesController::Log("No fake players on the release server");
        co_return;
    }
    // Trimming serves the test alone; a prefix with spaces around some text is used as typed.
    if (Trim(namePrefix).empty())
        namePrefix = DefaultIdPrefix;
    // The season number and the group are read from here for every request, so a change between
    // two players is followed.
    const Ref<LeaguesData> data = _leagues->Data();
    const std::vector<std::string> ids = FakeIds(namePrefix);
    for (size_t i = 0; i < ids.size(); ++i) {
        const std::string& id = ids[i];
        const LoadResponse load = co_await _leaguesAPI->Load(id, data->ServerSeasonIdx, data->AbGroup);
        // With 5 players, those at index 0 and 3 have the subscription.
        const CustomUserData userData{.hasSubscription = i % SubscriptionMod == 0};
        int score = Random::Shared().Range(MinRandomScore, MaxRandomScore);
        if (load.status == ResponseStatus::Loaded) {
            // A save carries the total and not an increase, so the score on the board is added to
            // the draw: a row of 120 and a draw of 80 send 200. An answer without users leaves the
            // draw as it is.
            for (const UserData& row : load.users.value_or(std::vector<UserData>{})) {
                if (row.id == id)
                    score += row.score;
            }
            const PlayerMeta meta = GeneratePlayerMeta(score);
            // The id serves as the nickname too, and the room is the one the load has just named.
            const SaveResponse saved =
                co_await _leaguesAPI->Save(id, load.room_id, id, data->ServerSeasonIdx, meta.ToJson(),
                                           GenerateMetaHash(id, meta), userData, data->AbGroup);
            LeaguesController::Log(fmt::format("Fake player {} ({}): {}", id, score, EnumName(saved.status)));
        } else {
            const PlayerMeta meta = GeneratePlayerMeta(score);
            const RegistrationResponse registered = co_await _leaguesAPI->Register(
                id, id, data->ServerSeasonIdx, meta.ToJson(), GenerateMetaHash(id, meta), userData, data->AbGroup);
            LeaguesController::Log(fmt::format("Fake player {} ({}): {}", id, score, EnumName(registered.status)));
        }
    }
}

// Takes a score in points and converts it to the raw score that the statistics carry. The total
// and the unreported share are the same number here.
PlayerMeta AddFakeLeaguePlayersScoreCheat::GeneratePlayerMeta(int score) const {
    PlayerMeta meta;
    meta.RawScore = _leagues->ConvertScoreToRawScore(score);
    meta.RawScoreDiff = meta.RawScore;
    meta.Time = _timeProvider->GetUtcTime();
    return meta;
}

// The counterpart of LeaguesController::CalculateMetaHash for an id other than the player's own.
// The statistics must be the very ones sent beside the hash, the time included.
std::string AddFakeLeaguePlayersScoreCheat::GenerateMetaHash(const std::string& id, const PlayerMeta& meta) const {
    return _leaguesAPI->CalculateHash(Utils::GenerateMetaPayload(id, _leaguesAPI->BundleId(), meta));
}

} // namespace TansyBrook

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IGameStateController;
class ITimeProvider;
class IWindowsService;
class LeaguesAPI;
class LeaguesAPIForger;
class LeaguesController;
class LeaguesData;
class LocalServer;
struct PlayerMeta;

/// Adds the leagues' commands to the menu: the league data, the configuration, the season's end, the server and the
/// fake players. The servers offered follow the build: a development build offers the release server, any other the
/// development one.
void AddLeaguesCheats(CheatList& list);

/// The tags of every league command.
class LeaguesCheat : public ICheat {
public:
    const std::vector<std::string>& Tags() const override { return _tags; }

private:
    std::vector<std::string> _tags = {"Leagues"};
};

/// Forgets the whole league state, the participation included.
class ResetLeaguesDataCheat final : public LeaguesCheat {
public:
    std::string Name() const override { return "Reset leagues data"; }
    void Execute() override;

private:
    Inject<LeaguesController> _leagues;
};

/// Opens the leagues' registration, whatever the leagues' restriction says.
class RegisterInLeagueCheat final : public LeaguesCheat {
public:
    std::string Name() const override { return "Register in league"; }
    void Execute() override;

private:
    Inject<IWindowsService> _windows;
};

/// Asks the server for the configuration of a group and only logs the answer: the league data keeps its own. An
/// empty group asks in the older format.
class LoadLeaguesConfigCheat : public LeaguesCheat {
public:
    explicit LoadLeaguesConfigCheat(std::string abGroup) : AbGroup(std::move(abGroup)) {}
    std::string Name() const override { return "Load config " + AbGroup; }
    void Execute() override;

    const std::string AbGroup;

private:
    Task<> Load();

    Inject<LeaguesAPI> _api;
    Inject<IGameStateController> _stateController;
};

/// The same for the group that the definitions give new seasons.
class LoadLeaguesDefaultConfigCheat final : public LoadLeaguesConfigCheat {
public:
    explicit LoadLeaguesDefaultConfigCheat(const Ref<LeaguesData>& data);
};

/// Closes the running season as if the player had moved that many leagues; never below the lowest one.
class FinishCurrentLeagueCheat final : public LeaguesCheat {
public:
    explicit FinishCurrentLeagueCheat(int32_t move) : Move(move) {}
    std::string Name() const override;
    void Execute() override;

    const int32_t Move;

private:
    Inject<LeaguesController> _leagues;
};

/// Points the client at another server for good, or back at the build's own with an empty address, and drops the
/// player's season, which belongs to the server it came from.
class OverrideLeaguesServerCheat final : public LeaguesCheat {
public:
    OverrideLeaguesServerCheat(std::string serverName, std::string baseUrl)
        : ServerName(std::move(serverName)), BaseUrl(std::move(baseUrl)) {}
    std::string Name() const override { return "Change leagues server to: " + ServerName; }
    void Execute() override;

    const std::string ServerName;
    const std::string BaseUrl;

private:
    Inject<LeaguesController> _leagues;
    Inject<LeaguesAPIForger> _forger;
};

/// Fills the running season with fake players of random scores, after asking for the prefix of their ids. Never
/// against the release server: it is locked while the client talks to it, and refuses there however it is reached.
class AddFakeLeaguePlayersScoreCheat final : public LeaguesCheat {
public:
    static constexpr char DefaultIdPrefix[] = "FakePlayer";
    static constexpr int MinRandomScore = 50;
    static constexpr int MaxRandomScore = 300;
    /// Every third fake player, the first included, has a subscription.
    static constexpr int SubscriptionMod = 3;

    AddFakeLeaguePlayersScoreCheat(Ref<LeaguesAPI> leaguesAPI, int32_t playersCount);

    std::string Name() const override;
    /// As the client stood when the menu was made.
    bool IsLocked() const override { return _locked; }
    void Execute() override;

    /// The ids of the fake players for a prefix: the prefix, then the prefix and "_" with the count plus the index.
    std::vector<std::string> FakeIds(const std::string& namePrefix) const;
    /// One fake player after another, under the default prefix for a blank one; a failing request ends the run there.
    Task<> AddFakePlayersScore(std::string namePrefix);
    /// The statistics of a fake player of that score, as of now.
    PlayerMeta GeneratePlayerMeta(int score) const;
    std::string GenerateMetaHash(const std::string& id, const PlayerMeta& meta) const;

    const int32_t PlayersCount;

private:
    void Setup() override;
    /// The release server's address, to which no fake player is ever sent.
    std::string ForbiddenServer() const;
    bool TalksToForbiddenServer() const;
    Task<> AskForPrefix();

    Ref<LeaguesAPI> _leaguesAPI;
    bool _locked = false;
    Inject<ITimeProvider> _timeProvider;
    Inject<LeaguesController> _leagues;
    Inject<IWindowsService> _windows;
    Inject<LocalServer> _server;
};

} // namespace TansyBrook

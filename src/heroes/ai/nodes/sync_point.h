// Where heroes who perform one interaction together wait for each other.
#pragma once

#include <map>

#include "engine/graphs/bt_stock_nodes.h"

namespace TansyBrook::HeroAI {

/// Runs its one child once RequiredSyncedCount runs of sync points with its PointId (in any letter case) have
/// started, running until then. Each run counts itself in the shared SyncPoints as it starts, and a reset clears the
/// count of its id. Optional without its settings or its child.
class SyncPoint final : public Engine::BtNode {
public:
    /// The counts of the whole game, by id, the ids compared ignoring case.
    class SyncPoints;

    Engine::BtString PointId{.Value = "Default Sync Point"};
    Engine::BtInt RequiredSyncedCount{.Value = 2};

    bool IsSynced() const { return _isSynced; }

private:
    Engine::BtStatus OnExecute(Engine::BehaviourTreeInstance& tree) override;
    void OnReset(Engine::BehaviourTreeInstance& tree) override;

    bool _isSynced = false;
    /// The id this run counted itself under.
    std::optional<std::string> _counted;
};

class SyncPoint::SyncPoints final {
public:
    /// An id not counted yet starts at 1.
    static void Increment(std::string_view id);
    /// 0 for an id not counted.
    static int Get(std::string_view id);
    static void Reset(std::string_view id);

    /// By the id in upper case.
    static std::map<std::string, int, std::less<>>& Data();
};

} // namespace TansyBrook::HeroAI

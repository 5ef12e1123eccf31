/*
 * Holds back its first child until enough nodes with the same point id have arrived. Each node
 * adds itself once per run to a count that the nodes share through GameLocal, then compares that
 * count with the required one at each tick while it waits.
 */
#include "heroes/ai/nodes/sync_point.h"

#include "runtime/objects/game_local.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"
#include "runtime/types/registry.h"

namespace TansyBrook::HeroAI {

using Engine::BtStatus;

DESCRIBE(HeroAI::SyncPoint, BtNode) {
    FIELD(PointId);
    FIELD(RequiredSyncedCount);
}

namespace {

struct SyncCounts {
    std::map<std::string, int, std::less<>> Counts;
};

} // namespace

std::map<std::string, int, std::less<>>& SyncPoint::SyncPoints::Data() {
    return GameLocal<SyncCounts>().Counts;
}

void SyncPoint::SyncPoints::Increment(std::string_view id) {
    // Upper-casing here, in Get and in Reset makes ids that differ only in case name one point.
    ++Data()[Engine::ToUpper(id)];
}

int SyncPoint::SyncPoints::Get(std::string_view id) {
    const auto found = Data().find(Engine::ToUpper(id));
    return found == Data().end() ? 0 : found->second;
}

void SyncPoint::SyncPoints::Reset(std::string_view id) {
    Data()[Engine::ToUpper(id)] = 0;
}

BtStatus SyncPoint::OnExecute(Engine::BehaviourTreeInstance& tree) {
    if (!PointId.IsSet() || !RequiredSyncedCount.IsSet() || Children.empty())
        return BtStatus::Optional;
    if (Status() == BtStatus::Resting || !_counted) {
        // The id is remembered because the variable behind it may change; waiting and reset must
        // use the key that was counted.
        _counted = PointId.Get(tree.Blackboard());
        SyncPoints::Increment(*_counted);
    }
    if (Status() != BtStatus::Running && Status() != BtStatus::Resting)
        return Status();
    // Once passed, the point stays open for this run, even if another node's reset zeroes the
    // shared count.
    if (!_isSynced) {
        if (SyncPoints::Get(*_counted) < RequiredSyncedCount.Get(tree.Blackboard()))
            return BtStatus::Running;
        _isSynced = true;
    }
    return Children.front()->Execute(tree);
}

void SyncPoint::OnReset(Engine::BehaviourTreeInstance&) {
    if (_counted)
        SyncPoints::Reset(*_counted);
    _counted.reset();
    _isSynced = false;
}

} // namespace TansyBrook::HeroAI

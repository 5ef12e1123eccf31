/*
 * Replays the changelog of the highest version in the definitions from the cheat menu. Execute
 * starts a coroutine that closes the menu, picks the entry and hands it, with its due rewards
 * grouped, to a newly created changelog task. It calls that task's display step directly, so the
 * version the player saw last plays no part.
 */
#include "features/changelog/changelog_cheats.h"

#include <algorithm>

#include "core/cheats/cheat_menu.h"
#include "core/logging/log.h"
#include "defs/changelog/version_info_def.h"
#include "defs/game_def.h"
#include "features/changelog/changelog_task.h"
#include "model/rewards/reward_def_utils.h"
#include "runtime/types/container.h"

namespace TansyBrook {

void AddChangelogCheats(CheatList& list) {
    list.Add<ShowLastVersionChangelogCheat>(CheatSlot::ShowChangelog);
}

Ref<VersionInfoDef> ShowLastVersionChangelogCheat::Newest(const std::vector<Ref<VersionInfoDef>>& versions) {
    Ref<VersionInfoDef> newest;
    for (const Ref<VersionInfoDef>& entry : versions) {
        // Null entries are passed over, and the strict comparison keeps a later entry of an equal
        // version from replacing the one held.
        if (entry && (!newest || newest->Version < entry->Version))
            newest = entry;
    }
    return newest;
}

void ShowLastVersionChangelogCheat::Execute() {
    Show();
}

Task<> ShowLastVersionChangelogCheat::Show() {
    // Execute drops the returned task, so the coroutine itself holds the object whose members it
    // uses after the menu has closed.
    const Ref<ShowLastVersionChangelogCheat> self = this;
    CheatMenu::Close();
    try {
        const Ref<VersionInfoDef> newest =
            _gameDef->VersionInfoCollection ? Newest(_gameDef->VersionInfoCollection->Versions) : nullptr;
        // Without an entry there is no changelog window to show, nor a version to grant anything for.
        if (!newest) {
            Log::Trace("[Cheats] The definitions hold no changelog.");
            co_return;
        }
        const Ref<UpdateStatePlayedVersionAndTryDisplayVersionInfo> changelog =
            _container->Create<UpdateStatePlayedVersionAndTryDisplayVersionInfo>();
        co_await changelog->DisplayChangelog(newest, RewardDefUtils::Group(RewardDefUtils::Due(newest->Rewards)));
    } catch (const std::exception& error) {
        // Nobody awaits this task, so a failure has to be logged here.
        Log::Exception(error);
    }
}

} // namespace TansyBrook

/*
 * Gives the cheat menu its world commands, which act directly on the scenes, the slots and the
 * world view. Each command works out its lock from the current state with the same lookup that its
 * action uses, so the two agree. The lock does not stop the action, which therefore has to cope
 * with finding nothing.
 */
#include "rooms/world/world_cheats.h"

#include <algorithm>

#include "analytics/analytics_service.h"
#include "core/cheats/cheat_menu.h"
#include "core/logging/log.h"
#include "defs/rooms/slots_def.h"
#include "model/rooms/slots_data.h"
#include "model/scenes/scenes_data.h"
#include "rooms/slots_controller.h"
#include "rooms/world/world_view.h"

namespace TansyBrook {

namespace {

Ref<SceneData> FindScene(const ScenesData& scenes, const std::string& id) {
    const auto& all = scenes.Scenes();
    const auto found = std::ranges::find_if(all, [&](const Ref<SceneData>& scene) { return scene->Def->Id == id; });
    return found == all.end() ? nullptr : *found;
}

Ref<SlotItemDef> DestroyedItemOf(const SlotData& slot) {
    for (const Ref<SlotItemDef>& item : slot.Def->Items) {
        // A case-sensitive match anywhere in the id: "Sofa_Destroyed_2" would count,
        // "sofa_destroyed" would not. The first match in the slot's order wins.
        if (item && item->Id.find("Destroyed") != std::string::npos)
            return item;
    }
    return nullptr;
}

} // namespace

void AddWorldCheats(CheatList& list) {
    list.Add<SetDestroyedCheat>(CheatSlot::SetDestroyed);
    for (const char* scene : {"Mansion", "Prologue"})
        list.Add<LoadSceneCheat>(CheatSlot::LoadScene, std::string(scene));
}

bool LoadSceneCheat::IsLocked() const {
    return !FindScene(*_scenes, _sceneId);
}

Task<> LoadSceneCheat::Load() {
    CheatMenu::Close();
    try {
        const Ref<SceneData> scene = FindScene(*_scenes, _sceneId);
        // Checked before unbinding, so an unknown id leaves the scene on show untouched.
        if (!scene)
            co_return;
        _worldView->Unbind();
        // The old view's objects go at the end of the frame; the new one comes after them, so that its rooms do not
        // meet theirs.
        co_await NextFrame();
        co_await _worldView->Bind(scene);
    } catch (const std::exception& error) {
        // Execute does not await this task, so a failure is logged here rather than left to a
        // caller.
        Log::Exception(error);
    }
}

bool SetDestroyedCheat::IsLocked() const {
    for (const auto& [id, slot] : _slots->Slots()) {
        if (DestroyedItemOf(*slot))
            return false;
    }
    return true;
}

void SetDestroyedCheat::Execute() {
    // Lasts until the end of the method, so it covers the whole loop.
    const DisabledAnalyticsScope suspended(_analytics.Get());
    for (const auto& [id, slot] : _slots->Slots()) {
        // Comes before the search for an item, so slots without a destroyed look are opened too.
        slot->SetState(SlotState::Unlocked);
        const Ref<SlotItemDef> destroyed = DestroyedItemOf(*slot);
        if (!destroyed)
            continue;
        slot->Acquire(destroyed->Id);
        _slotsController->InstallSlotItem(destroyed->Id);
    }
}

} // namespace TansyBrook

/*
 * Puts catalogue items into a hero's sockets for a while and takes them out again. Both tasks go
 * through HeldItem to learn what the hero holds, and tell the HeroAgent, if there is one, which
 * items are on loan. Errors thrown on the way are caught in each task, logged and turned into a
 * failure.
 */
#include "heroes/ai/tasks/hold_tasks.h"

#include <algorithm>

#include "core/logging/log.h"
#include "engine/scene/scene_object.h"
#include "heroes/ai/hero_agent.h"
#include "heroes/sockets/hero_sockets.h"
#include "heroes/sockets/installed_items.h"
#include "runtime/types/describe.h"
#include "runtime/types/registry.h"

namespace TansyBrook::HeroAI {

DESCRIBE(HeroAI::AddSocketItem, BtActionTask) {
    FIELD(ItemKey);
    FIELD(Offset);
    FIELD(RotationEuler);
}

DESCRIBE(HeroAI::RemoveSocketItem, BtActionTask) {
    FIELD(ItemKey);
}

namespace {

Ref<HeroSockets> SocketsOf(const Ref<SceneObject>& hero) {
    const Ref<HeroSockets> sockets = hero->GetComponent<HeroSockets>();
    if (!sockets)
        throw std::logic_error(fmt::format("'{}' has no HeroSockets", hero->Name()));
    return sockets;
}

/// The first item of that id in the socket that the catalogue gives it; none when the hero holds none.
Ref<InstalledItem> HeldItem(HeroSockets& sockets, const std::string& itemId) {
    HeroSocketItem item;
    std::string socketId;
    if (!sockets.TryFindSocketItem(itemId, item, socketId))
        throw std::invalid_argument(fmt::format("Failed to find item '{}'", itemId));
    // The catalogue names a socket, but the hero may have no controller for it; that counts as
    // holding nothing, whereas an id the catalogue lacks throws above.
    const HeroSocketController* socket = sockets.FindSocketController(socketId);
    if (!socket)
        return nullptr;
    const auto held =
        std::ranges::find_if(socket->Items(), [&](const Ref<InstalledItem>& each) { return each->IsIdEqual(itemId); });
    return held == socket->Items().end() ? nullptr : *held;
}

} // namespace

// The persistence test keeps a hero's permanent item in place even when it has the id that is
// asked for.
void PutAwayLentItem(HeroSockets& sockets, const std::string& itemId) {
    if (const Ref<InstalledItem> held = HeldItem(sockets, itemId); held && !held->IsPersistent())
        sockets.Remove(itemId);
}

void AddSocketItem::OnExecute() {
    try {
        const Ref<HeroSockets> sockets = SocketsOf(Owner());
        const std::string itemId = ItemKey.Get(Blackboard());
        // One it keeps for good stays as it is, so that taking the lent one away later cannot take that instead.
        if (!HeldItem(*sockets, itemId)) {
            // The loan is noted only after the item was added, so an exception from adding leaves
            // no note behind. An item already held skips both steps, and the task still succeeds.
            sockets->AddItemTemporary(itemId, Offset.Get(Blackboard()), RotationEuler.Get(Blackboard()));
            if (const Ref<HeroAgent> agent = Owner()->GetComponent<HeroAgent>())
                agent->NoteLent(itemId, true);
        }
        EndAction(true);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        EndAction(false);
    }
}

void RemoveSocketItem::OnExecute() {
    try {
        const Ref<HeroSockets> sockets = SocketsOf(Owner());
        const std::string itemId = ItemKey.Get(Blackboard());
        PutAwayLentItem(*sockets, itemId);
        // The note is cleared even when nothing was removed, because the hero held no such item or
        // keeps it for good. An unknown id throws before this point and leaves the note as it was.
        if (const Ref<HeroAgent> agent = Owner()->GetComponent<HeroAgent>())
            agent->NoteLent(itemId, false);
        EndAction(true);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        EndAction(false);
    }
}

} // namespace TansyBrook::HeroAI

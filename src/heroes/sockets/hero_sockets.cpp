/*
 * Installs items in a hero's sockets and takes them out again, keeping persistent items apart from
 * temporary ones. HeroSockets looks an item id up in the catalogue to learn its template and
 * socket, then hands a new installed item to that socket's controller. The controller owns the
 * list of items, disposes of those it removes and decides which are shown. Only HeroSockets raises
 * events, and only for persistent items, so the controllers report back what they removed.
 */
#include "heroes/sockets/hero_sockets.h"

#include <algorithm>

#include "core/logging/log.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "heroes/hero_assets.h"
#include "heroes/sockets/installed_items.h"
#include "runtime/types/describe.h"
#include "runtime/types/registry.h"

namespace TansyBrook {

DESCRIBE_ENUM(HeroSocketType, RightHand, LeftHand, Middle);

ASSET_LOADER(HeroItemsData, {.Folder = "HeroItems/",
                             .Extensions = {".json"},
                             .Load = LoadDescribedAsset<HeroItemsData>,
                             .Check = [](const Ref<Object>& asset) {
                                 std::vector<std::string> faults;
                                 // Each item's template is looked up by name when the asset is
                                 // checked, so a missing one is reported under the item's key.
                                 for (const HeroSocketItemsData& socket : asset.As<HeroItemsData>()->Sockets)
                                     for (const HeroSocketItem& item : socket.Items)
                                         if (!Template::Exists(item.Prefab))
                                             faults.push_back(fmt::format("the item '{}' has no template '{}'",
                                                                          item.Key, item.Prefab));
                                 return faults;
                             }});

DESCRIBE(HeroSocketItem) {
    FIELD(Key);
    FIELD(Prefab);
}

DESCRIBE(HeroSocketItemsData) {
    FIELD(Key);
    FIELD(Items);
}

DESCRIBE(HeroItemsData) {
    CONVERTER(AssetFromKey<HeroItemsData>);
    FIELD(Sockets);
}

DESCRIBE(HeroSocketController) {
    FIELD(Id);
    FIELD(Point);
    FIELD(AllowMultiple);
}

DESCRIBE(HeroSockets, Component) {
    FIELD(Sockets);
    FIELD(ItemsData);
}

void HeroSocketController::Add(const Ref<InstalledItem>& item) {
    // The order of the list matters: the newest item is at the back, and that is the one
    // UpdateVisibility always shows.
    _items.push_back(item);
    UpdateVisibility();
}

bool HeroSocketController::Remove(const std::string& itemId) {
    const auto found =
        std::ranges::find_if(_items, [&](const Ref<InstalledItem>& item) { return item->IsIdEqual(itemId); });
    if (found == _items.end())
        return false;
    // This reference keeps the item alive after the list lets go of it, since it is still disposed
    // of and asked whether it is persistent.
    const Ref<InstalledItem> item = *found;
    _items.erase(found);
    item->Dispose();
    UpdateVisibility();
    // True only for a persistent item, which tells HeroSockets::Remove to raise its event; false
    // means a temporary item or none of that id.
    return item->IsPersistent();
}

std::vector<std::string> HeroSocketController::RemoveAllPersistent() {
    std::vector<std::string> removed;
    // Walks a copy, because erasing from `_items` while iterating over it would invalidate the
    // loop.
    for (const Ref<InstalledItem>& item : std::vector(_items)) {
        // The id comes from this interface, so an item that does not implement it is left in the
        // socket.
        const Ref<ICanBePersistentItem> kept = item.As<ICanBePersistentItem>();
        if (!kept || !kept->IsPersistent())
            continue;
        std::erase(_items, item);
        item->Dispose();
        removed.push_back(kept->Id());
    }
    UpdateVisibility();
    return removed;
}

void HeroSocketController::RemoveAllTemporary() {
    std::vector<Ref<InstalledItem>> kept;
    for (const Ref<InstalledItem>& item : _items) {
        if (item->IsPersistent())
            kept.push_back(item);
        else
            item->Dispose();
    }
    // The kept items stay in their old order, so the newest of them is now at the back and gets
    // shown.
    _items = std::move(kept);
    UpdateVisibility();
}

void HeroSocketController::DisposeAll() {
    // The list is emptied before the first Dispose, so the socket already holds nothing while its
    // items are being disposed of.
    for (const Ref<InstalledItem>& item : std::exchange(_items, {}))
        item->Dispose();
}

void HeroSocketController::UpdateVisibility() const {
    if (_items.empty())
        return;
    // Without `AllowMultiple`, three items leave the first two hidden and the third shown; when
    // the third is removed, the second becomes the last and appears again.
    for (size_t i = 0; i + 1 < _items.size(); ++i)
        _items[i]->SetShownWhenReady(AllowMultiple);
    _items.back()->SetShownWhenReady(true);
}

void HeroSockets::AddItemPersistent(const std::string& itemId) {
    // The event follows only a successful add, so an unknown item or a missing socket is logged
    // without listeners being told of it.
    if (TryAddItem(itemId, true, {}, {}))
        OnPersistentItemAdded.Raise(this, itemId);
}

void HeroSockets::AddItemTemporary(const std::string& itemId, Vector3 offset, Vector3 rotationEuler) {
    AddItem(itemId, false, offset, rotationEuler);
}

void HeroSockets::AddItem(const std::string& itemId, bool isPersistent, Vector3 offset, Vector3 rotationEuler) {
    TryAddItem(itemId, isPersistent, offset, rotationEuler);
}

bool HeroSockets::TryAddItem(const std::string& itemId, bool isPersistent, Vector3 offset, Vector3 rotationEuler) {
    HeroSocketItem item;
    std::string socketId;
    // The catalogue names the socket, so the item has to be found before its controller can be.
    // Failing at either step leaves the sockets as they were.
    if (!FindSocketItem(itemId, item, socketId))
        return false;
    HeroSocketController* socket = FindSocketController(socketId);
    if (!socket) {
        Log::Error(fmt::format("The hero '{}' has no socket '{}' for the item '{}'", Node()->Name(), socketId, itemId));
        return false;
    }
    socket->Add(
        New<AddressablesInstalledItem>(itemId, item.Prefab, isPersistent, socket->Point.Get(), offset, rotationEuler));
    return true;
}

void HeroSockets::AddItemTemporary(HeroSocketType socket, const Ref<SceneObject>& source) {
    AddItemTemporary(EnumName(socket), source);
}

void HeroSockets::AddItemTemporary(const std::string& socketId, const Ref<SceneObject>& source, Vector3 offset,
                                   Vector3 rotationEuler) {
    HeroSocketController* socket = FindSocketController(socketId);
    if (!socket) {
        Log::Error(fmt::format("The hero '{}' has no socket '{}'", Node()->Name(), socketId));
        return;
    }
    // The source object is installed directly, with no catalogue lookup, so the caller names the
    // socket instead of an item id.
    socket->Add(New<SimpleInstalledItem>(source, socket->Point.Get(), offset, rotationEuler));
}

void HeroSockets::Remove(const std::string& itemId) {
    HeroSocketItem item;
    std::string socketId;
    // The id must be in the catalogue here too, since that is what tells which socket to search.
    // Only that one socket is tried.
    if (!FindSocketItem(itemId, item, socketId))
        return;
    if (HeroSocketController* socket = FindSocketController(socketId); socket && socket->Remove(itemId))
        OnPersistentItemRemoved.Raise(this, itemId);
}

void HeroSockets::RemoveAllTemporary() {
    for (HeroSocketController& socket : Sockets)
        socket.RemoveAllTemporary();
}

void HeroSockets::RemoveAllTemporary(HeroSocketType socket) {
    RemoveAllTemporary(EnumName(socket));
}

void HeroSockets::RemoveAllTemporary(const std::string& socketId) {
    if (HeroSocketController* socket = FindSocketController(socketId))
        socket->RemoveAllTemporary();
}

void HeroSockets::RemoveAll(const std::string& socketId) {
    if (HeroSocketController* socket = FindSocketController(socketId))
        RemoveAll(*socket);
}

void HeroSockets::RemoveAll() {
    // Socket by socket, not by id: two sockets of one id are both emptied.
    for (HeroSocketController& socket : Sockets)
        RemoveAll(socket);
}

void HeroSockets::RemoveAll(HeroSocketController& socket) {
    // The persistent items have all left the socket before the first event is raised, while its
    // temporary ones are still there until the loop ends.
    for (const std::string& itemId : socket.RemoveAllPersistent())
        OnPersistentItemRemoved.Raise(this, itemId);
    socket.RemoveAllTemporary();
}

void HeroSockets::RestorePersistentItems(const std::optional<std::set<std::string>>& itemIds) {
    if (!itemIds)
        return;
    // Goes through the ordinary add, so each restored item raises its event. Items already
    // installed are not cleared first.
    for (const std::string& itemId : *itemIds)
        AddItemPersistent(itemId);
}

std::set<std::string> HeroSockets::GetAllAvailableItems() const {
    std::set<std::string> ids;
    if (ItemsData)
        for (const HeroSocketItemsData& socket : ItemsData->Sockets)
            for (const HeroSocketItem& item : socket.Items)
                ids.insert(item.Key);
    return ids;
}

bool HeroSockets::TryFindSocketItem(const std::string& itemId, HeroSocketItem& item, std::string& socketId) const {
    if (ItemsData)
        for (const HeroSocketItemsData& socket : ItemsData->Sockets)
            for (const HeroSocketItem& candidate : socket.Items)
                if (candidate.Key == itemId) {
                    item = candidate;
                    socketId = socket.Key;
                    return true;
                }
    return false;
}

bool HeroSockets::FindSocketItem(const std::string& itemId, HeroSocketItem& item, std::string& socketId) const {
    if (TryFindSocketItem(itemId, item, socketId))
        return true;
    // The quiet lookup is kept separate; this one adds the log for callers that treat a missing
    // item as an error.
    Log::Error("Failed to find item '" + itemId + "'");
    return false;
}

HeroSocketController* HeroSockets::FindSocketController(const std::string& socketId) {
    const auto found = std::ranges::find(Sockets, socketId, &HeroSocketController::Id);
    // The pointer leads into `Sockets` itself, so it must not be held across a change to that
    // list. With a repeated id it is the first such socket.
    return found == Sockets.end() ? nullptr : &*found;
}

void HeroSockets::OnDestroy() {
    // Items are disposed of without removal events, so listeners do not take the hero's
    // destruction for its items being taken away.
    for (HeroSocketController& socket : Sockets)
        socket.DisposeAll();
}

void HeroSockets::Validate() const {
    if (!ItemsData)
        return;
    // Checked in one direction only: each catalogue socket must exist on the hero, but the hero
    // may have sockets that the catalogue does not use.
    for (const HeroSocketItemsData& socket : ItemsData->Sockets)
        if (std::ranges::find(Sockets, socket.Key, &HeroSocketController::Id) == Sockets.end())
            throw std::invalid_argument(fmt::format("the catalogue's socket '{}' is none of the hero's", socket.Key));
}

} // namespace TansyBrook

// The points of a hero that hold things (its right hand, its left, its middle), the catalogue of what it can hold,
// and the items in them: those it carries for good, which the saved state keeps, and those a cutscene lends it.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "runtime/objects/event.h"
#include "runtime/values/math.h"

namespace TansyBrook {

class InstalledItem;

/// Where an operation takes a socket type, the socket's id is the member's name.
enum class HeroSocketType { RightHand, LeftHand, Middle };

struct HeroSocketItem {
    std::string Key;
    /// The key of the item's template.
    std::string Prefab;
};

struct HeroSocketItemsData {
    /// The id of the socket that holds these items.
    std::string Key;
    std::vector<HeroSocketItem> Items;
};

/// What a hero can hold, socket by socket; as an asset, a JSON file in HeroItems/ of the form
/// {"Sockets": [{"Key": "RightHand", "Items": [{"Key": "Brush", "Prefab": "Heroes/Items/Brush"}]}]}.
class HeroItemsData final : public virtual Object {
public:
    std::vector<HeroSocketItemsData> Sockets;
};

/// One point of the hero and the items in it, oldest first. Only the newest shows, unless it allows many.
class HeroSocketController {
public:
    void Add(const Ref<InstalledItem>& item);
    /// Whether the item removed was kept for good; false, changing nothing, when it holds no such item.
    bool Remove(const std::string& itemId);
    /// The ids of the kept items it took away.
    std::vector<std::string> RemoveAllPersistent();
    void RemoveAllTemporary();
    /// Disposes every item, kept or lent, reporting nothing.
    void DisposeAll();
    const std::vector<Ref<InstalledItem>>& Items() const { return _items; }

    std::string Id;
    Weak<SceneObject> Point;
    bool AllowMultiple = false;

private:
    void UpdateVisibility() const;

    std::vector<Ref<InstalledItem>> _items;
};

/// The hero's sockets. An item of the catalogue is found by its id, and goes to the first socket of the catalogue's
/// socket id.
class HeroSockets final : public Component {
public:
    /// Reported as added only when the catalogue holds it, so that no unknown id reaches the saved state.
    void AddItemPersistent(const std::string& itemId);
    void AddItemTemporary(const std::string& itemId, Vector3 offset, Vector3 rotationEuler);
    void AddItem(const std::string& itemId, bool isPersistent, Vector3 offset, Vector3 rotationEuler);
    /// A copy of an object, put in the first socket of that id for the length of a cutscene.
    void AddItemTemporary(HeroSocketType socket, const Ref<SceneObject>& source);
    void AddItemTemporary(const std::string& socketId, const Ref<SceneObject>& source, Vector3 offset = {},
                          Vector3 rotationEuler = {});
    void Remove(const std::string& itemId);
    void RemoveAllTemporary();
    void RemoveAllTemporary(HeroSocketType socket);
    void RemoveAllTemporary(const std::string& socketId);
    /// The kept items first, each reported as removed, then the lent ones.
    void RemoveAll(const std::string& socketId);
    void RemoveAll();
    /// Puts back the kept items of a saved hero, each reported as added.
    void RestorePersistentItems(const std::optional<std::set<std::string>>& itemIds);

    std::set<std::string> GetAllAvailableItems() const;
    /// The catalogue's item of that id and the id of the socket that lists it.
    bool TryFindSocketItem(const std::string& itemId, HeroSocketItem& item, std::string& socketId) const;
    HeroSocketController* FindSocketController(const std::string& socketId);

    /// Told the sockets and the id of a kept item that came or went.
    Event<Ref<HeroSockets>, std::string> OnPersistentItemAdded;
    Event<Ref<HeroSockets>, std::string> OnPersistentItemRemoved;

    std::vector<HeroSocketController> Sockets;
    Ref<HeroItemsData> ItemsData;

private:
    void Validate() const override;
    /// Gives up the loads of items still on their way, which have nowhere to stand now.
    void OnDestroy() override;
    /// Adds the item; false, after logging, when the catalogue or the sockets lack it.
    bool TryAddItem(const std::string& itemId, bool isPersistent, Vector3 offset, Vector3 rotationEuler);
    void RemoveAll(HeroSocketController& socket);
    /// Logs the miss.
    bool FindSocketItem(const std::string& itemId, HeroSocketItem& item, std::string& socketId) const;
};

} // namespace TansyBrook

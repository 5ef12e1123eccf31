#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/types/inject.h"

namespace TansyBrook {

class GameDef;
struct MallDef;

struct DecorStoreSave {
    std::optional<std::vector<std::string>> ViewedItems;
};

struct MallSave {
    std::optional<TansyBrook::DecorStoreSave> DecorStoreSave;
};

/// The decor items (slot item ids) the player has looked at, in the order they were seen. One not here is new.
class DecorStoreData final {
public:
    bool IsItemViewed(const std::string& itemId) const;
    /// Seen again is still one entry; unseen takes out the first one.
    void SetItemViewed(const std::string& itemId, bool viewed);
    void RemoveItemViewData(const std::string& itemId);
    const std::vector<std::string>& ViewedItems() const { return _viewed; }

    DecorStoreSave Save() const;
    /// Replaces the list with the saved one, as it stands.
    void Restore(const TansyBrook::DecorStoreSave& save);

private:
    std::vector<std::string> _viewed;
};

/// The shop's run-time state: its definitions and what the player has seen of the decor store.
class MallData final : public virtual Object {
public:
    const MallDef& Def() const;
    TansyBrook::DecorStoreData DecorStoreData;

    MallSave Save() const;
    /// No record keeps what is there; a record without the decor store's empties it.
    void Restore(const std::optional<MallSave>& save);

private:
    Inject<GameDef> _gameDef;
};

} // namespace TansyBrook

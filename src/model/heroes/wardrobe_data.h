#pragma once

#include <optional>
#include <string>
#include <vector>

#include "binding/context.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameDef;
struct WardrobeDef;

struct WardrobeSave {
    std::optional<std::vector<std::string>> ViewedItems;
    std::optional<std::vector<std::string>> OwnedItems;
};

/// The skins the player has looked at and those they own, each list in the order it grew. A skin in neither is new.
/// Which skin a hero wears is the hero's own record. Ids of skins that are gone stay and mean nothing.
class WardrobeData final : public Context {
public:
    const WardrobeDef& Def() const;

    bool IsItemOwned(const std::string& skinId) const;
    bool IsItemViewed(const std::string& skinId) const;
    void SetItemViewed(const std::string& skinId, bool isViewed);
    /// Owning a skin takes it off the viewed list; giving it up leaves that list alone, so the skin is new again.
    void SetItemOwned(const std::string& skinId, bool isOwned);
    void RemoveItemViewData(const std::string& skinId);

    const std::vector<std::string>& ViewedItems() const { return _viewed; }
    const std::vector<std::string>& OwnedItems() const { return _owned; }

    WardrobeSave Save() const;
    /// A missing list restores empty.
    void Restore(const WardrobeSave& save);

private:
    Inject<GameDef> _gameDef;
    std::vector<std::string> _viewed;
    std::vector<std::string> _owned;
};

} // namespace TansyBrook

// The tree's tasks that hand a hero something to hold and take it away again.
#pragma once

#include "engine/graphs/bt_stock_nodes.h"

namespace TansyBrook {
class HeroSockets;
}

namespace TansyBrook::HeroAI {

/// Lends the hero an item of its catalogue (the brush, the cup...) in the socket that lists it, unless it holds one of
/// the same id already; lent items go before the next cutscene, when the hero's tree stops, or with RemoveSocketItem.
class AddSocketItem final : public Engine::BtActionTask {
public:
    Engine::BtString ItemKey{.Value = ""};
    Engine::BtVector3 Offset;
    /// Degrees.
    Engine::BtVector3 RotationEuler;

private:
    void OnExecute() override;
};

/// Takes the item of that id from the hero's hands; succeeds when it held none.
class RemoveSocketItem final : public Engine::BtActionTask {
public:
    Engine::BtString ItemKey{.Value = ""};

private:
    void OnExecute() override;
};

/// Takes the item of that id from the hero's hands when it is only lent; one it keeps for good stays. Throws for an id
/// the hero's catalogue lacks.
void PutAwayLentItem(HeroSockets& sockets, const std::string& itemId);

} // namespace TansyBrook::HeroAI

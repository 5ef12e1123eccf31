#pragma once

#include <string>
#include <vector>

#include "runtime/objects/object.h"

namespace TansyBrook {

class RoomView;
class SlotView;

/// Answers which room and slot views the world shows.
class IRoomsController : public virtual Object {
public:
    virtual std::vector<Ref<RoomView>> GetViews() const = 0;
    /// False when no room view shows the location.
    virtual bool TryFindView(const std::string& locationId, Ref<RoomView>& view) const = 0;
    /// None when no room shows the slot.
    virtual Ref<SlotView> FindSlotView(const std::string& slotId) const = 0;
};

} // namespace TansyBrook

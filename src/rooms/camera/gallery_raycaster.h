#pragma once

#include <cstdint>

#include "engine/physics/collider_raycaster.h"
#include "ui/elements/lockable.h"
#include "ui/elements/scene_elements.h"

namespace TansyBrook {

/// Which parts of the room take taps.
enum class GalleryRaycasterFilter : int32_t { None = 0, All = -1, Objects = 1, Floor = 4, SlotBubbles = 8 };

/// Chooses the layers of the room that the pointer reaches through the world camera, and keeps the pointer off the
/// room while anything holds a lock on it.
class GalleryRaycaster final : public SceneComponentElement, public ILockable {
public:
    GalleryRaycasterFilter Filter() const { return _filter; }
    void SetFilter(GalleryRaycasterFilter filter);
    /// Locks nest; an unlock without a lock throws and leaves the count at 0.
    void SetLocked(bool locked) override;
    bool IsLocked() const override;
    int LockCount() const;
    void UpdateLockState();

    /// By default the one on its object.
    Weak<ColliderRaycaster> Raycaster;

private:
    void OnCreate() override;

    GalleryRaycasterFilter _filter = GalleryRaycasterFilter::None;
};

} // namespace TansyBrook

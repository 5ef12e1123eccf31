/*
 * Turns a filter's bits into the layer mask of a collider raycaster, and keeps that raycaster
 * enabled only while its lock count, which lives there and not here, is zero.
 */
#include "rooms/camera/gallery_raycaster.h"

#include <stdexcept>

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(GalleryRaycasterFilter, None, All, Objects, Floor, SlotBubbles);

DESCRIBE(GalleryRaycaster, SceneComponentElement) {
    FIELD(Raycaster);
}

namespace {

bool Has(GalleryRaycasterFilter filter, GalleryRaycasterFilter flag) {
    // All is -1, with every bit set, so it passes the test for each flag.
    return (static_cast<int32_t>(filter) & static_cast<int32_t>(flag)) != 0;
}

} // namespace

void GalleryRaycaster::OnCreate() {
    if (!Raycaster)
        Raycaster = Node()->GetComponent<ColliderRaycaster>();
    // Objects (1) and Floor (4) combine to 5, a value without an enumerator; SlotBubbles stays out
    // until a later SetFilter.
    SetFilter(static_cast<GalleryRaycasterFilter>(static_cast<int32_t>(GalleryRaycasterFilter::Objects) |
                                                  static_cast<int32_t>(GalleryRaycasterFilter::Floor)));
    UpdateLockState();
}

void GalleryRaycaster::SetFilter(GalleryRaycasterFilter filter) {
    _filter = filter;
    LayerMask mask;
    if (Has(filter, GalleryRaycasterFilter::Objects))
        mask = mask | LayerMask::Of({"Default"});
    if (Has(filter, GalleryRaycasterFilter::Floor))
        mask = mask | LayerMask::Of({"GalleryFloor"});
    if (Has(filter, GalleryRaycasterFilter::SlotBubbles))
        mask = mask | LayerMask::Of({"MapPins"});
    Raycaster->EventMask = mask;
}

void GalleryRaycaster::SetLocked(bool locked) {
    // Checked before the raycaster is touched, so a surplus unlock throws with the lock state
    // unchanged.
    if (!locked && !Raycaster->IsLocked())
        throw std::logic_error("Количество анлоков превышает количество локов");
    Raycaster->SetLocked(locked);
    UpdateLockState();
}

bool GalleryRaycaster::IsLocked() const {
    return Raycaster->IsLocked();
}

int GalleryRaycaster::LockCount() const {
    return Raycaster->LockCount();
}

void GalleryRaycaster::UpdateLockState() {
    // With two locks held, the first unlock still leaves it disabled.
    Raycaster->SetEnabled(!Raycaster->IsLocked());
}

} // namespace TansyBrook

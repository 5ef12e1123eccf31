#pragma once

#include <vector>

#include "main_screen/map_pins.h"
#include "rooms/camera/gallery_raycaster.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

/// Something that shows pins over the room scene.
class MapPinsControllerModuleBase : public virtual Object {
public:
    virtual void HidePins() = 0;
    virtual void UpdatePins() = 0;
};

/// Without a room scene, it keeps its state and reaches no raycaster.
class MapPinsController final : public IMapPinsController {
public:
    void Enable() override;
    void Disable() override;
    void Update() override;
    void Lock() override;
    void Unlock() override;

    bool IsEnabled() const override { return _isEnabled; }
    int LockCounter() const { return _lockCounter; }
    /// In the order they are asked.
    std::vector<Ref<MapPinsControllerModuleBase>> Modules;

private:
    OptionalInject<GalleryRaycaster> _raycaster;
    GalleryRaycasterFilter _previousFilter = GalleryRaycasterFilter::None;
    bool _isEnabled = false;
    int _lockCounter = 0;
};

void InstallWorldUi(Container& container);

} // namespace TansyBrook

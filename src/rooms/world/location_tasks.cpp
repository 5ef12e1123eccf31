#include "rooms/world/location_tasks.h"

#include "analytics/analytics_service.h"
#include "analytics/events/session_events.h"
#include "core/logging/log.h"
#include "model/heroes/heroes_controller_interface.h"
#include "model/scenes/scenes_data.h"
#include "rooms/camera/gallery_camera.h"
#include "rooms/weather/weather_controller.h"
#include "rooms/world/world_view.h"
#include "runtime/types/container.h"

namespace TansyBrook {

Task<> LoadLocationTask::RunAsync(Any, ProgressCallback) {
    try {
        _worldView->SetActive(false);
        co_await _worldView->Bind(_scenesData->CurrentScene());
        _weatherController->SetHour(15);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> LoadMainLocationTask::RunAsync(Any, ProgressCallback onProgressChanged) {
    _analytics->SendEvent<GameplayRegimeChangedEvent>(RegimeType::Meta, RegimeChange::Started);
    co_await _worldView->BindLastScene();
    _worldView->SetActive(true);
    if (_heroes)
        _heroes->UpdateVisibility();
    _progress = 1;
    onProgressChanged(_progress);
    co_await NextFrame();
}

Task<> UnloadMainLocationTask::RunAsync(Any, ProgressCallback) {
    if (_heroes)
        _heroes->UnspawnAll();
    _worldView->SetActive(false);
    _worldView->Unbind();
    _analytics->SendEvent<GameplayRegimeChangedEvent>(RegimeType::Meta, RegimeChange::Ended);
    co_await NextFrame();
}

Task<> MainLocation::UnloadAsync() {
    co_await _container->Create<UnloadMainLocationTask>()->RunAsync({}, {});
}

Task<> MainLocation::LoadAsync() {
    co_await _container->Create<LoadMainLocationTask>()->RunAsync({}, {});
}

void MainLocation::ShakeCamera() {
    if (const Ref<GalleryCamera> camera = _worldView->Camera())
        camera->Shake();
}

} // namespace TansyBrook

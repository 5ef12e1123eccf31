#include "rooms/world/location_tasks.h"

#include "analytics/analytics_service.h"
#include "analytics/events/session_events.h"
#include "core/logging/log.h"
#include "defs/records/scene_def.h"
#include "defs/rooms/room_def.h"
#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "model/heroes/heroes_controller_interface.h"
#include "model/rooms/room_data.h"
#include "model/scenes/scenes_data.h"
#include "rooms/camera/gallery_camera.h"
#include "rooms/weather/weather_controller.h"
#include "rooms/world/world_view.h"
#include "runtime/types/container.h"

namespace TansyBrook {
namespace {

/// Starts reading the templates that making the scene asks for one after another, its own and its rooms'. Read side by
/// side, they all come with the next frame, and the making waits for that one frame instead of one for each.
std::vector<AssetHandle<Template>> ReadAhead(const SceneData& scene) {
    std::vector<AssetHandle<Template>> reading{Assets::Current().LoadAsync<Template>(scene.Def->Prefab)};
    for (const Ref<RoomData>& room : scene.Locations)
        reading.push_back(Assets::Current().LoadAsync<Template>(room->Def->Prefab));
    return reading;
}

} // namespace

Task<> LoadLocationTask::RunAsync(Any, ProgressCallback) {
    try {
        _worldView->SetActive(false);
        const Ref<SceneData> scene = _scenesData->CurrentScene();
        // Held until the scene is made, so that each template read ahead is still loaded when it is asked for.
        const std::vector<AssetHandle<Template>> reading = ReadAhead(*scene);
        co_await _worldView->Bind(scene);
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

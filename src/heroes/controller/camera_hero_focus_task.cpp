#include "heroes/controller/camera_hero_focus_task.h"

#include "core/logging/log.h"
#include "engine/scene/scene_object.h"
#include "heroes/controller/heroes_controller.h"
#include "heroes/view/hero_view.h"
#include "rooms/camera/gallery_camera.h"
#include "rooms/world/world_view.h"

namespace TansyBrook {

namespace {

/// The first member after Unknown.
constexpr HeroType FirstHero = static_cast<HeroType>(1);
constexpr float OffStageRadius = 1;

} // namespace

Task<> CameraHeroFocusTask::RunAsync(Any, ProgressCallback) {
    try {
        const Ref<HeroView> hero = _heroes->FindHero(FirstHero);
        // Before the story first places the hero it waits far outside the rooms, where there is nothing to see.
        if (hero && hero->IsRunning() &&
            glm::distance(hero->Node()->Position(), HeroesController::HeroSpawnPoint) > OffStageRadius)
            _worldView->Camera()->FocusTo(hero->Node()->Position());
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    co_return;
}

} // namespace TansyBrook

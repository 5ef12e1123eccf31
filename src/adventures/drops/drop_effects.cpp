/*
 * Shows a drop as a burst of particles whose icons fly to a place on the adventure screen. The
 * binding listens to the visualizer, picks a target by the event's type and awaits a spray effect.
 * The spray adds icons frame by frame and keeps rewriting their start points from its particles,
 * while progress blends each icon from that moving start to a fixed target. A landing icon runs
 * the shared arrival callback, and the event's own completion follows once no icon is flying.
 */
#include "adventures/drops/drop_effects.h"

#include <algorithm>

#include "adventures/drops/drop_events.h"
#include "adventures/drops/items_drop_visualizer.h"
#include "camera/camera_adapter.h"
#include "camera/effects/effects_service.h"
#include "core/logging/log.h"
#include "engine/animation/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/timeline/playable_director.h"
#include "engine/ui/graphics/image.h"
#include "model/adventures/items_data.h"
#include "rooms/camera/gallery_camera.h"
#include "runtime/types/describe.h"
#include "runtime/values/random.h"
#include "ui/flow/resource_flow_animation.h"
#include "ui/flow/tween_target.h"
#include "ui/visibility/main_screen_elements.h"

namespace TansyBrook {

namespace {

/// Each icon's arrival, for the target's own animations.
constexpr float ArrivalAnimationDuration = 0.3f;
/// How long the target stays on screen after an icon landed, in game time.
constexpr double RequirementHoldTime = 0.5;

} // namespace

DESCRIBE(DropItemEffect, Effect) {
    FIELD(DispersionCurve);
    FIELD(MoveSpeed);
    FIELD(Image);
    FIELD(DispersionMinMax);
    FIELD(PlayableDirector);
}

DESCRIBE(DropItemsEffect, Effect) {
    FIELD(ParticleSystem);
    FIELD(DropItemEffectPath);
}

DESCRIBE(ItemPositionData) {
    FIELD(Type);
    FIELD(Transform);
}

DESCRIBE(ItemsDropVisualizerBinding, Binding) {
    FIELD(DropEffectPath);
    FIELD(DefaultTarget);
    FIELD(CustomPositions);
}

void DropItemEffect::Play(const Ref<SceneObject>& parent, const Ref<Sprite>& icon, Vector2 targetPosition,
                          std::function<void()> onCompleted) {
    // Has to be set before the director evaluates below, since ProgressChanged ignores calls while
    // it is false.
    _isPlaying = true;
    // The screen's own scale, not the pool's in the world: kept as it was, the icon would cover the whole screen.
    Node()->SetParent(parent, false);
    Node()->SetLocalScale(Vector3(1));
    if (const Ref<Engine::Image> image = Image)
        image->SetSprite(icon);
    _onCompleted = std::move(onCompleted);
    _targetPosition = targetPosition;
    const Vector2 random = Random::Shared().InsideUnitCircle();
    const float min = DispersionMinMax.x;
    const float max = DispersionMinMax.y;
    // Drawn once a flight, so DispersionCurve scales a fixed offset. With limits of 20 and 60 and
    // a random x of 0.5, the offset across is 20 + 40 * 0.5 = 40.
    _dispersion = {min + (max - min) * random.x, min + (max - min) * random.y};
    if (const Ref<Engine::PlayableDirector> director = PlayableDirector) {
        // A reused icon's director may stand anywhere, so it is rewound, and the evaluation
        // applies time 0 without waiting for the next frame.
        director->SetTime(0);
        director->Play();
        director->Evaluate();
    }
}

void DropItemEffect::ProgressChanged(float progress) {
    if (!_isPlaying)
        return;
    // Clamped so that a curve that overshoots cannot carry the icon past its target; the stray is
    // not clamped.
    const float k = std::clamp(MoveSpeed.Evaluate(progress), 0.0f, 1.0f);
    const float d = DispersionCurve.Evaluate(progress);
    // From x 100 to 300 with k 0.25, d 0.1 and an offset of 40, x is 100 + 50 + 4 = 154. The depth
    // shrinks to 0 as k reaches 1.
    Node()->SetLocalPosition({_dropPosition.x + (_targetPosition.x - _dropPosition.x) * k + d * _dispersion.x,
                              _dropPosition.y + (_targetPosition.y - _dropPosition.y) * k + d * _dispersion.y,
                              _dropPosition.z * (1 - k)});
    // Progress decides the landing, not k: an icon whose MoveSpeed reaches 1 early stays in flight
    // until the progress does.
    if (progress < 1)
        return;
    // Moved out before the removal, which ends this flight, so the callback runs last and on an
    // icon that no longer counts as playing.
    std::function<void()> onCompleted = std::exchange(_onCompleted, nullptr);
    RemoveImmediate();
    if (onCompleted)
        onCompleted();
}

void DropItemEffect::OnEnable() {
    // Shown again while still flying: the flight it belonged to is over.
    if (_isPlaying)
        RemoveImmediate();
}

Task<> DropItemsEffect::Play(Ref<DropEventData> dropEvent, Ref<Camera> worldCamera, Ref<SceneObject> screen,
                             Vector2 targetPosition, std::function<void()> onIconArrived) {
    const CancellationToken token = ActiveToken();
    const Ref<Sprite> icon = dropEvent->LoadIcon();
    Node()->SetPosition(dropEvent->WorldPosition);
    const Ref<Engine::ParticleSystem> particles = ParticleSystem;
    if (particles) {
        particles->Play();
        // Without this wait the first pass could find no particle, spawn no icon and end the spray
        // at once. A system with no work left ends the wait too.
        while (particles->Particles().empty() && particles->HasWork())
            co_await NextFrame(token);
    }

    const Ref<IEffectsService> manager = Manager();
    const Vector2 screenSize = screen->Size();
    const Vector2 pivot = screen->Pivot();
    while (true) {
        const std::vector<Particle> live = particles ? particles->Particles() : std::vector<Particle>();
        const size_t count = std::min(live.size(), MaxIcons);
        Ref<DropItemEffect> spawned;
        // At most one icon a pass, and only while a particle lives: an Amount of 3 takes three
        // passes, an Amount of 250 stops at 100 icons. The comparison is sign-safe, so a negative
        // Amount spawns none.
        if (std::cmp_less(_spawnedItems.size(), dropEvent->Amount) && _spawnedItems.size() < MaxIcons && count >= 1 &&
            manager) {
            spawned = manager->Get<DropItemEffect>(DropItemEffectPath);
            _spawnedItems.emplace_back(spawned);
            spawned->Play(screen, icon, targetPosition, onIconArrived);
        }

        // Icon and particle are paired by index. With 3 live particles and 5 icons, the last two
        // keep the start point they had.
        for (size_t index = 0; index < _spawnedItems.size() && index < count; ++index) {
            const Ref<DropItemEffect> item = _spawnedItems[index];
            if (!item)
                continue;
            const Vector3 viewport = worldCamera->WorldToViewportPoint(particles->WorldPositionOf(live[index]));
            // Viewport shares become pixels measured from the screen's pivot: on a screen 1000
            // wide with its pivot at 0.5, a share of 0.75 gives 750 - 500 = 250.
            const Vector3 local{viewport.x * screenSize.x - pivot.x * screenSize.x,
                                viewport.y * screenSize.y - pivot.y * screenSize.y, 0};
            item->UpdateDropPosition(local);
        }
        // It starts at its particle, not where the pool left it.
        if (spawned)
            spawned->ProgressChanged(0);

        // An icon that was destroyed, hidden or disabled on its way does not count, or it would
        // keep the spray waiting for a landing that never comes.
        const bool anyFlying = std::ranges::any_of(_spawnedItems, [](const Weak<DropItemEffect>& weak) {
            const Ref<DropItemEffect> item = weak;
            return item && item->IsPlaying() && item->Node()->ActiveInHierarchy() && item->Enabled();
        });
        // Also reached on the first pass when nothing could be spawned, as with an Amount of 0, so
        // the event's completion still runs.
        if (!anyFlying) {
            if (dropEvent->OnCompleteCallback)
                dropEvent->OnCompleteCallback();
            RemoveImmediate();
            co_return;
        }
        co_await NextFrame(token);
    }
}

// The list has to be empty for the next use, because Play counts it against the Amount: 5 leftover
// entries would keep a drop of 3 from spawning any icon.
void DropItemsEffect::RemoveInternal() {
    if (const Ref<Engine::ParticleSystem> particles = ParticleSystem)
        particles->Clear();
    _spawnedItems.clear();
}

void ItemsDropVisualizerBinding::Bind() {
    // The screen publishes the visualizer as a plain member, read once as the binding binds.
    const Ref<PropertyBase> property = FindProperty(Path);
    // Null when the path finds no property or its value is not a visualizer; the binding then
    // subscribes to nothing.
    _property = property ? property->GetObjectValue().AsObject().As<ItemsDropVisualizer>() : nullptr;
    if (_property)
        _property->OnDrop.Subscribe(this, &ItemsDropVisualizerBinding::OnDrop);
}

void ItemsDropVisualizerBinding::Unbind() {
    // The exchange empties the field, so a second Unbind has nothing to unsubscribe.
    if (const Ref<ItemsDropVisualizer> visualizer = std::exchange(_property, nullptr))
        visualizer->OnDrop.UnsubscribeAll(this);
}

Ref<SceneObject> ItemsDropVisualizerBinding::TargetOf(const DropEventData& dropEvent) const {
    if (const auto* item = dynamic_cast<const ItemDropEventData*>(&dropEvent)) {
        // An item without data or definition counts as None and goes to DefaultTarget unless a
        // custom position is set for None.
        const ItemType type = item->ItemData && item->ItemData->Def ? item->ItemData->Def->Type : ItemType::None;
        const auto custom = std::ranges::find_if(
            CustomPositions, [type](const ItemPositionData& position) { return position.Type == type; });
        return custom != CustomPositions.end() ? Ref<SceneObject>(custom->Transform) : Ref<SceneObject>(DefaultTarget);
    }
    if (const auto* resource = dynamic_cast<const ResourceDropEventData*>(&dropEvent))
        return TweenTarget::Get(resource->TweenTarget);
    return nullptr;
}

void ItemsDropVisualizerBinding::OnDrop(Ref<DropEventData> dropEvent) {
    if (!dropEvent)
        return;
    if (const Ref<SceneObject> target = TargetOf(*dropEvent))
        PlayDrop(dropEvent, target);
    else
        Log::Warning("A drop has no place on the adventure screen to fly to: " + dropEvent->IconPath);
}

// Takes its references by value, so that the event and the target live on across the awaits.
Task<> ItemsDropVisualizerBinding::PlayDrop(Ref<DropEventData> dropEvent, Ref<SceneObject> target) {
    const Ref<GalleryCamera> worldCamera = _worldCamera.Get();
    Ref<DropItemsEffect> effect;
    if (worldCamera)
        effect = co_await _effectsService->GetAsync<DropItemsEffect>(DropEffectPath);
    if (!effect) {
        // Nothing to show it with: what the drop held back is shown at once.
        if (dropEvent->OnCompleteCallback)
            dropEvent->OnCompleteCallback();
        co_return;
    }
    std::vector<Weak<IResourceFlowAnimation>> animations;
    for (const Ref<IResourceFlowAnimation>& animation : target->GetComponentsInChildren<IResourceFlowAnimation>(true))
        animations.emplace_back(animation);
    // Taken before the spray starts, so the target is already required while the first icons fly.
    Ref<DelegateScope> requirement;
    if (const Ref<RequiredTweenTarget> required = target->GetComponent<RequiredTweenTarget>())
        requirement = required->Require();

    // An effect is only requested when there is a world camera, so the camera needs no second test
    // here.
    const Ref<Camera> camera = worldCamera->Camera()->RealCamera();
    // The icons fly over this screen, in its pixels.
    const Vector3 targetPosition = Node()->InverseTransformPoint(target->Position());
    // The icons store the callback, so it holds the binding and the animations weakly and does not
    // prolong their lives.
    const Weak<ItemsDropVisualizerBinding> self = this;
    co_await effect->Play(dropEvent, camera, Node(), {targetPosition.x, targetPosition.y},
                          [self, animations, requirement] {
                              for (const Weak<IResourceFlowAnimation>& weak : animations)
                                  if (const Ref<IResourceFlowAnimation> animation = weak)
                                      animation->Play(ArrivalAnimationDuration);
                              if (const Ref<ItemsDropVisualizerBinding> binding = self; binding && requirement)
                                  binding->ReleaseRequirementLater(requirement);
                          });
}

// Every landing schedules a release of the same scope and the earliest takes effect: with landings
// at 1.0 and 1.3 seconds, it ends at 1.5.
Task<> ItemsDropVisualizerBinding::ReleaseRequirementLater(Ref<DelegateScope> requirement) {
    co_await Delay(RequirementHoldTime);
    // A second release does nothing.
    requirement->Dispose();
}

} // namespace TansyBrook

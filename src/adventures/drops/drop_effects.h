// The adventure screen's drops: a spray of particles where something dropped in the level, each dropped unit an icon
// that rides one particle and then flies to its place on the screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "binding/scene/binding.h"
#include "camera/effects/effect.h"
#include "defs/adventures/items_def.h"
#include "engine/animation/animation_curve.h"
#include "rooms/timeline/tween_clips.h"
#include "runtime/types/inject.h"

namespace Engine {
class Camera;
class Image;
class ParticleSystem;
class PlayableDirector;
class Sprite;
} // namespace Engine

namespace TansyBrook {

class DelegateScope;
class DropEventData;
class GalleryCamera;
class IEffectsService;
class IResourceFlowAnimation;
class ItemsDropVisualizer;

/// One flying icon. Its timeline's tween track drives the progress: the icon leaves the point it rides and reaches
/// the target at 1, where it goes back to its pool. It flies in the space of the screen it is put on: its positions,
/// its stray and its size are in that screen's pixels.
class DropItemEffect final : public Effect, public ITweenable {
public:
    void Play(const Ref<SceneObject>& parent, const Ref<Engine::Sprite>& icon, Vector2 targetPosition,
              std::function<void()> onCompleted);
    void ProgressChanged(float progress) override;
    /// Where the icon starts from, in the screen's space, rewritten while it rides its particle.
    void UpdateDropPosition(Vector3 position) { _dropPosition = position; }
    bool IsPlaying() const { return _isPlaying; }

    /// How far across the way the icon strays, over the progress.
    Engine::AnimationCurve DispersionCurve;
    /// The share of the way covered, over the progress.
    Engine::AnimationCurve MoveSpeed = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Weak<Engine::Image> Image;
    /// The smallest and the largest stray.
    Vector2 DispersionMinMax{0, 0};
    Weak<Engine::PlayableDirector> PlayableDirector;

private:
    void OnEnable() override;
    void RemoveInternal() override { _isPlaying = false; }

    Vector3 _dropPosition{0};
    Vector2 _targetPosition{0};
    Vector2 _dispersion{0};
    bool _isPlaying = false;
    std::function<void()> _onCompleted;
};

/// The spray: up to MaxIcons icons, one more each frame, each riding a particle of its own.
class DropItemsEffect final : public Effect {
public:
    static constexpr size_t MaxIcons = 100;

    /// Ends once every icon has arrived, after the event's own completion. `onIconArrived` runs as each one lands.
    Task<> Play(Ref<DropEventData> dropEvent, Ref<Engine::Camera> worldCamera, Ref<SceneObject> screen,
                Vector2 targetPosition, std::function<void()> onIconArrived);

    Weak<Engine::ParticleSystem> ParticleSystem;
    /// The effect key of one flying icon.
    std::string DropItemEffectPath;

private:
    void RemoveInternal() override;

    std::vector<Weak<DropItemEffect>> _spawnedItems;
};

/// Where an item of a kind flies on the adventure screen.
struct ItemPositionData {
    ItemType Type = ItemType::None;
    Weak<SceneObject> Transform;
};

/// On the adventure screen: turns the drops of the level's visualizer into sprays flying to their places.
class ItemsDropVisualizerBinding final : public Binding {
public:
    /// The effect key of the spray.
    std::string DropEffectPath;
    /// Where an item without a place of its own flies.
    Weak<SceneObject> DefaultTarget;
    std::vector<ItemPositionData> CustomPositions;

protected:
    void Bind() override;
    void Unbind() override;

private:
    void OnDrop(Ref<DropEventData> dropEvent);
    Ref<SceneObject> TargetOf(const DropEventData& dropEvent) const;
    Task<> PlayDrop(Ref<DropEventData> dropEvent, Ref<SceneObject> target);
    Task<> ReleaseRequirementLater(Ref<DelegateScope> requirement);

    Inject<IEffectsService> _effectsService;
    /// The level's; without one nothing flies.
    OptionalInject<GalleryCamera> _worldCamera;
    Ref<ItemsDropVisualizer> _property;
};

} // namespace TansyBrook

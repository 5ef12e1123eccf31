/*
 * Plays the effects of an item being built or taken away, on the renderers that ItemRenderers
 * finds under the effect's node. The default effect drives everything from one tween: Start
 * collects shadows and surfaces, Step moves them together and Finish puts them back. The particle
 * effects load or hold a template and place its instances beside the item, under its parent. Those
 * that load or wait are coroutines, so they check again after a suspension what may have gone
 * meanwhile.
 */
#include "rooms/effects/building_effects.h"

#include "catalogue/assets/addressables_utils.h"
#include "core/logging/log.h"
#include "engine/animation/animation.h"
#include "engine/animation/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "rooms/effects/effect_targets.h"
#include "rooms/effects/shader_building_animation.h"
#include "runtime/types/describe.h"
#include "services/sound/sound_engine.h"

namespace TansyBrook {

DESCRIBE(DefaultBuildingEffect, BuildingEffect) {
    FIELD(duration);
    FIELD(amplitude);
    FIELD(ignorePattern);
    COMMAND(Play);
}
DESCRIBE(AnimationBuildingEffect, BuildingEffect) {
    FIELD(Animation);
    FIELD(ClipName);
    COMMAND(Play);
}
DESCRIBE(SoundBuildingEffect, BuildingEffect) {
    FIELD(slotBuildingSound);
}
DESCRIBE(CenterParticleBuildingEffect, BuildingEffect) {
    FIELD(effectName);
    COMMAND(Play);
}
DESCRIBE(RandomParticleBuildingEffect, BuildingEffect) {
    FIELD(effectName);
    COMMAND(Play);
}
DESCRIBE(RandomParticleDestroyEffect, DestroyEffect) {
    FIELD(particleTemplate);
    FIELD(count);
    FIELD(duration);
    COMMAND(Play);
}

namespace {

constexpr const char* Intensity = "_Intensity";

/// The effect's template, or none with the error logged.
Task<Ref<Template>> LoadEffect(std::string effectName) {
    // Both particle building effects share the prefix: the name "Dust" gives
    // "Effects/BuildingEffect/Dust".
    const std::string key = CenterParticleBuildingEffect::KeyPrefix + effectName;
    const Ref<Template> effect = co_await AddressablesUtils::LoadAsync<Template>(key);
    if (!effect)
        Log::Error("Failed to find an effect with key '" + key + "'");
    co_return effect;
}

// A null parent is accepted by the callers here, for an item that has none. The position is set
// after parenting and is in world space.
Ref<SceneObject> PlaceUnder(const Template& effect, const Ref<SceneObject>& parent, Vector3 worldPosition) {
    const Ref<SceneObject> instance = effect.Instantiate(parent);
    instance->SetPosition(worldPosition);
    instance->SetRotation(Quaternion(1, 0, 0, 0));
    return instance;
}

} // namespace

DefaultBuildingEffect::ShadowData::ShadowData(const Ref<Engine::Renderer>& renderer)
    : Renderer(renderer), SharedMaterial(renderer->Material) {
    // Whether the renderer had a value of its own is remembered, because Release must either write
    // that value back or remove the entry.
    if (renderer->Values.Floats.contains(Intensity))
        _ownIntensity = renderer->Values.GetFloat(Intensity);
    // The starting point is the renderer's own value, then the material's, then 1.
    InitialIntensity = _ownIntensity ? *_ownIntensity : SharedMaterial ? SharedMaterial->GetFloat(Intensity) : 1;
}

void DefaultBuildingEffect::ShadowData::Animate(float t) {
    // Written to the renderer's values, not to the material, which other renderers may share. An
    // initial intensity of 0.8 gives 0.4 at t = 0.5.
    if (Renderer)
        Renderer->Values.SetFloat(Intensity, InitialIntensity * t);
}

void DefaultBuildingEffect::ShadowData::Release() {
    if (!Renderer)
        return;
    Renderer->Material = SharedMaterial;
    if (_ownIntensity)
        Renderer->Values.SetFloat(Intensity, *_ownIntensity);
    else
        Renderer->Values.Floats.erase(Intensity);
}

void DefaultBuildingEffect::Play() {
    Start();
}

Task<> DefaultBuildingEffect::PlayAsync() {
    co_await Start();
}

Tweener DefaultBuildingEffect::Start() {
    // A build that is still running ends where it is, so that nothing of it is left behind.
    _tween.Kill();
    // The tween is killed first, so it no longer steps while the lists are emptied and refilled.
    Finish();
    // Loaded again each time, and shared through the assets while anyone holds them; one that is missing is looked
    // for again at the next build.
    const Ref<Sprite> texture = AddressablesUtils::Load<Sprite>(TextureKey);
    const Ref<Shader> shader = AddressablesUtils::Load<Shader>(ShaderName);

    for (const Ref<Renderer>& renderer : ItemRenderers(*Node())) {
        const Ref<SceneObject> node = renderer->Node();
        // The test for an empty pattern is needed because find() reports an empty string in every
        // name, which would skip every renderer. Ignored renderers are skipped before the shadow
        // test, so a shadow can be ignored too.
        if (!ignorePattern.empty() && LowerName(*node).find(ignorePattern) != std::string::npos)
            continue;
        if (IsShadow(*node)) {
            _shadows.emplace_back(renderer);
        } else if (shader && HasSurface(*renderer)) {
            Ref<ShaderBuildingAnimation> animation = node->GetComponent<ShaderBuildingAnimation>();
            if (!animation)
                animation = node->AddComponent<ShaderBuildingAnimation>();
            animation->Animation = texture;
            animation->Shader = shader;
            animation->Amplitude = amplitude;
            animation->Initialize();
            _animations.push_back(animation);
        }
    }
    // Puts everything in its starting state at once, so the finished item does not show before the
    // tween's first step.
    Step(0);
    _tween = Tweens::Value(this, 0.0f, 1.0f, duration, &DefaultBuildingEffect::Step)
                 .OnComplete(this, &DefaultBuildingEffect::Finish);
    return _tween;
}

void DefaultBuildingEffect::Step(float v) {
    for (const Ref<ShaderBuildingAnimation>& animation : _animations) {
        animation->Frame = v;
        animation->UpdateValues();
    }
    for (ShadowData& shadow : _shadows)
        shadow.Animate(v);
}

// Reached on completion, on a restart and on destruction. Both lists end up empty, so a repeated
// call has nothing to undo.
void DefaultBuildingEffect::Finish() {
    for (const Ref<ShaderBuildingAnimation>& animation : _animations) {
        // The renderer is restored while the component still exists, and only then is the
        // component removed.
        animation->Restore();
        animation->Destroy();
    }
    for (ShadowData& shadow : _shadows)
        shadow.Release();
    _animations.clear();
    _shadows.clear();
}

void DefaultBuildingEffect::OnDestroy() {
    // Stops the tween from calling Step or Finish on an effect that is going away.
    _tween.Kill();
    Finish();
}

void AnimationBuildingEffect::Validate() const {
    // An unset animation is not checked; a set one must hold the clip.
    if (Animation)
        Animation->RequireClip(ClipName);
}

void AnimationBuildingEffect::Play() {
    Animation->Play(ClipName);
}

Task<> AnimationBuildingEffect::PlayAsync() {
    Play();
    co_return;
}

void SoundBuildingEffect::Play() {
    if (slotBuildingSound.IsValid())
        SoundEngine::PostEvent(slotBuildingSound, Node());
}

Task<> SoundBuildingEffect::PlayAsync() {
    // The task is done once the event is posted and does not wait for the sound to end.
    Play();
    co_return;
}

void CenterParticleBuildingEffect::Play() {
    // The task is not awaited; the instances appear when the load is done.
    PlayAsync();
}

Task<> CenterParticleBuildingEffect::PlayAsync() {
    // A failed load leaves _template empty, so the next play tries again.
    if (!_template)
        _template = co_await LoadEffect(effectName);
    // The node is checked after the load, since it may have gone while the load was suspended.
    if (!_template || !Node())
        co_return;
    const Ref<SceneObject> parent = Node()->Parent();
    for (const Ref<Renderer>& renderer : ItemRenderers(*Node())) {
        if (IsShadow(*renderer->Node()))
            continue;
        const Bounds bounds = renderer->WorldBounds();
        // Centre in x and z, bottom in y: a picture spanning x 2 to 6 and y 1 to 5 at z 0 gets its
        // instance at (4, 1, 0).
        PlaceUnder(*_template, parent, {bounds.Center().x, bounds.Min.y, bounds.Center().z});
    }
}

void RandomParticleBuildingEffect::Play() {
    PlayAsync();
}

Task<> RandomParticleBuildingEffect::PlayAsync() {
    Ref<Renderer> surface;
    for (const Ref<Renderer>& renderer : ItemRenderers(*Node()))
        if (!IsShadow(*renderer->Node())) {
            // The first renderer that is not a shadow wins. It is looked for before loading, so an
            // item without one loads nothing.
            surface = renderer;
            break;
        }
    if (!surface) {
        Log::Error("Can't find any mesh renderer");
        co_return;
    }
    if (!_template)
        _template = co_await LoadEffect(effectName);
    if (!_template || !Node() || !surface)
        co_return;
    const Ref<SceneObject> parent = Node()->Parent();
    const Ref<SceneObject> instance = PlaceUnder(*_template, parent, parent ? parent->Position() : Vector3(0));
    for (const Ref<ParticleSystem>& system : instance->GetComponentsInChildren<ParticleSystem>(true)) {
        // Every system of the instance, at any depth, is pointed at the picture before the first
        // one is started.
        system->Shape = ParticleShape::Renderer;
        system->ShapeRenderer = surface;
    }
    for (const Ref<ParticleSystem>& system : instance->GetComponents<ParticleSystem>())
        system->Play();
    // Systems below the instance are started one by one only when the instance itself carries
    // none.
    if (!instance->GetComponent<ParticleSystem>())
        for (const Ref<ParticleSystem>& system : instance->GetComponentsInChildren<ParticleSystem>())
            system->Play();
}

void RandomParticleDestroyEffect::Play() {
    // A positive count also keeps the division below valid.
    if (count <= 0 || !particleTemplate)
        return;
    // The points are taken now: the decoration is usually destroyed before the last instance comes.
    std::vector<Vector3> points;
    for (const Ref<Renderer>& renderer : ItemRenderers(*Node())) {
        // Each picture gives at most one point, and the walk stops once count points are taken.
        if (std::ssize(points) == count)
            break;
        if (!IsShadow(*renderer->Node()) && HasSurface(*renderer))
            points.push_back(RandomSurfacePoint(*renderer));
    }
    // The delay comes from count, not from the number of points: 0.4 over 8 gives 0.05 between
    // instances.
    Spawn(std::move(points), Node()->Parent(), duration / static_cast<float>(count));
}

Task<> RandomParticleDestroyEffect::Spawn(std::vector<Vector3> points, Weak<SceneObject> parent, float delay) {
    // Copied into the coroutine, because the effect may be destroyed along with its decoration
    // before the loop ends.
    const Ref<Template> effect = particleTemplate;
    // An emptied weak pointer looks the same as one that was never set. This flag tells them
    // apart: a lost parent stops the burst, while a decoration without a parent goes on spawning
    // with none.
    const bool hasParent = parent != nullptr;
    for (const Vector3& point : points) {
        if (hasParent && !parent)
            co_return;
        PlaceUnder(*effect, parent ? Ref<SceneObject>(parent) : nullptr, point);
        co_await Delay(delay);
    }
}

} // namespace TansyBrook

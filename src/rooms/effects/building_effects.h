#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/tweener.h"
#include "engine/audio/sound_reference.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "rooms/views/slot_effects.h"

namespace Engine {
class Animation;
}

namespace TansyBrook {

class ShaderBuildingAnimation;

/// The item rises out of the floor along a glowing, wavy edge while its shadows darken in. Renderers whose object is
/// named with "shadow" are shadows; those whose lower-case name holds `ignorePattern` are left alone.
class DefaultBuildingEffect final : public BuildingEffect {
public:
    /// A shadow renderer while the item builds: it fades in through the float "_Intensity" of its own values.
    struct ShadowData {
        explicit ShadowData(const Ref<Renderer>& renderer);
        void Animate(float t);
        /// Back to the material it shared, and to the intensity it had of its own, if any.
        void Release();

        Weak<Engine::Renderer> Renderer;
        Ref<Material> SharedMaterial;
        float InitialIntensity = 0;

    private:
        std::optional<float> _ownIntensity;
    };

    static constexpr const char* TextureKey = "Common/DefaultBuildingEffectTexture";
    static constexpr const char* ShaderName = "Room/BuildEffect";

    void Play() override;
    Task<> PlayAsync() override;

    float duration = 0.5f;
    float amplitude = 0.00129f;
    /// Compared with lower-case names, so capitals never match.
    std::string ignorePattern;

private:
    void OnDestroy() override;
    Tweener Start();
    void Step(float v);
    void Finish();

    std::vector<ShadowData> _shadows;
    std::vector<Ref<ShaderBuildingAnimation>> _animations;
    Tweener _tween;
};

/// Plays one clip of an animation when the item is built.
class AnimationBuildingEffect final : public BuildingEffect {
public:
    void Play() override;
    /// Starts the clip too, but does not wait for it.
    Task<> PlayAsync() override;
    void Validate() const override;

    Weak<Engine::Animation> Animation;
    std::string ClipName;
};

/// Plays the sound event on the item when it is built; unset, it is silent.
class SoundBuildingEffect final : public BuildingEffect {
public:
    void Play() override;
    Task<> PlayAsync() override;

    SoundEventReference slotBuildingSound;
};

/// Puts one instance of the effect `Effects/BuildingEffect/<effectName>` at the foot of each of the item's pictures.
class CenterParticleBuildingEffect final : public BuildingEffect {
public:
    static constexpr const char* KeyPrefix = "Effects/BuildingEffect/";

    void Play() override;
    Task<> PlayAsync() override;

    std::string effectName;

private:
    /// Kept loaded once used.
    Ref<Template> _template;
};

/// One instance of the effect `Effects/BuildingEffect/<effectName>`, whose particles rise from the whole of the item's
/// first picture.
class RandomParticleBuildingEffect final : public BuildingEffect {
public:
    void Play() override;
    Task<> PlayAsync() override;

    std::string effectName;

private:
    Ref<Template> _template;
};

/// When a decoration is taken away, `count` instances of the template burst from its pictures one after another
/// within `duration`. They go on even if the decoration is gone before the last one.
class RandomParticleDestroyEffect final : public DestroyEffect {
public:
    void Play() override;

    Ref<Template> particleTemplate;
    int count = 8;
    float duration = 0.4f;

private:
    Task<> Spawn(std::vector<Vector3> points, Weak<SceneObject> parent, float delay);
};

} // namespace TansyBrook

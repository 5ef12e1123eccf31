// Clips that lay an effect over all the world camera shows: a fade, a hole that closes on a point or a circle, and a
// hole that opens on a dream (docs/cutscenes.md). The effect track is bound to the camera's object; its first clip
// puts a post effect there with its own material, and every clip and the track's mixer write the strength, "_Value".
#pragma once

#include <string>

#include "camera/camera_effects.h"
#include "engine/render/texture.h"
#include "rooms/timeline/timeline_clip_asset.h"

namespace TansyBrook {

class EffectControlTrack final : public TimelineTrackAsset {
public:
    Ref<PlayableBehaviour> CreateMixer(PlayableGraph&, const Ref<Object>& owner, int inputCount) override;
    std::optional<TypeId> OutputType() const override;
    void CheckClip(const Engine::TimelineClip& clip) const override;
};

/// The strength of every clip of the track together, at most 1, on the post effect's material.
class EffectControlMixer final : public PlayableBehaviour {
public:
    static constexpr const char* ValueProperty = "_Value";

    Weak<CameraMaterialPostEffect> postEffect;

private:
    void ProcessFrame(Playable& playable, const FrameData&, Object* output) override;
};

/// One clip's effect: its weight times ValueMultiplier is its strength. The post effect goes when a clip stops at or
/// past its end, or with the play head back at 0; a clip paused, or left backwards, keeps it.
class MaterialEffectBehaviour final : public PlayableBehaviour {
public:
    static constexpr const char* ValueProperty = "_Value";

    Weak<PlayableDirector> _director;
    Weak<CameraMaterialPostEffect> _postEffect;
    const Engine::TimelineClip* _clip = nullptr;
    Ref<Material> _material;
    ScreenShaper _shape;
    float ValueMultiplier = 1;

private:
    void OnPlayableCreate(Playable& playable) override;
    void ProcessFrame(Playable&, const FrameData& frame, Object* output) override;
    void OnBehaviourPause(Playable&, const FrameData&) override;
};

/// The base of the effect clips: a material of the shader, with the asset's settings, for each clip.
class MaterialEffectAsset : public TimelineClipAsset<MaterialEffectBehaviour> {
public:
    Engine::ClipCaps Caps() const override { return Engine::ClipCaps::Blending | Engine::ClipCaps::Extrapolation; }

protected:
    virtual std::string ShaderName() const = 0;
    virtual void SetUp(Material&) const {}
    virtual float ValueMultiplier() const { return 1; }
    /// Where the material has work to do, when the effect knows.
    virtual ScreenShaper Shape() const { return {}; }

    void Initialize(MaterialEffectBehaviour& behaviour) final;
};

/// Darkens the whole view.
class FadeEffectAsset final : public MaterialEffectAsset {
public:
    std::optional<std::string> Name() const override { return "FadeEffect"; }

protected:
    std::string ShaderName() const override { return "PostEffects/Fade"; }
};

/// Closes the view to a hole round (X, Y), from -1 to 1 across the view, that shrinks as the clip weighs in; at full
/// weight HoleClose of 1 leaves nothing, less leaves a circle. Edge is the softness of its rim.
class HoleEffectAsset final : public MaterialEffectAsset {
public:
    std::optional<std::string> Name() const override { return "HoleEffect"; }

    float X = 0;
    float Y = 0;
    float Edge = 0.05f;
    float HoleClose = 1;

protected:
    std::string ShaderName() const override { return "PostEffects/HoleFade"; }
    void SetUp(Material& material) const override;
    float ValueMultiplier() const override { return HoleClose; }
    ScreenShaper Shape() const override;
};

/// A hole whose outside is a dream: the second texture, scaled and drifting, with the tint added.
class DreamHoleEffectAsset final : public MaterialEffectAsset {
public:
    std::optional<std::string> Name() const override { return "HoleEffect_dream"; }

    Ref<Texture> SecondTexture;
    float SecondTextureScale = 1;
    float SecondTextureSpeed = 0;
    float X = 0;
    float Y = 0;
    float Edge = 0.05f;
    float HoleClose = 1;
    Color Tint = Color(0, 0, 0, 1);

protected:
    std::string ShaderName() const override { return "PostEffects/HoleFade_Dream"; }
    void SetUp(Material& material) const override;
    float ValueMultiplier() const override { return HoleClose; }
};

} // namespace TansyBrook

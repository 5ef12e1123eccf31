/*
 * Turns timeline clips into a full-screen material effect on a camera's object. A clip asset
 * builds a fresh material from its shader and settings and hands it to its behaviour, which
 * attaches it to a post effect component on the track's output the first time it processes a
 * frame. From then on two writers share one material property: a clip sets its own weighted
 * strength, and the mixer sets the clamped sum of its inputs. Both reach the component through
 * weak references, so they must cope with it being gone.
 */
#include "rooms/timeline/effect_clips.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/render/shader.h"
#include "engine/scene/scene_object.h"
#include "rooms/timeline/hole_shape.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

// Only looks the component up and never adds one, so the mixer does nothing until a clip has
// attached it. A null output, or one that is not a scene object, gives null.
Ref<CameraMaterialPostEffect> PostEffectOf(const Ref<CameraMaterialPostEffect>& known, Object* output) {
    if (known)
        return known;
    const auto node = dynamic_cast<SceneObject*>(output);
    return node ? node->GetComponent<CameraMaterialPostEffect>() : nullptr;
}

} // namespace

DESCRIBE(EffectControlTrack, TimelineTrackAsset) {}
DESCRIBE(EffectControlMixer, PlayableBehaviour) {}
DESCRIBE(MaterialEffectBehaviour, PlayableBehaviour) {}

DESCRIBE(MaterialEffectAsset, PlayableAsset) {
    ABSTRACT();
}

DESCRIBE(FadeEffectAsset, MaterialEffectAsset) {}

DESCRIBE(HoleEffectAsset, MaterialEffectAsset) {
    FIELD(X);
    FIELD(Y);
    FIELD(Edge);
    FIELD(HoleClose);
}

DESCRIBE(DreamHoleEffectAsset, MaterialEffectAsset) {
    FIELD(SecondTexture);
    FIELD(SecondTextureScale);
    FIELD(SecondTextureSpeed);
    FIELD(X);
    FIELD(Y);
    FIELD(Edge);
    FIELD(HoleClose);
    FIELD(Tint);
}

Ref<PlayableBehaviour> EffectControlTrack::CreateMixer(PlayableGraph&, const Ref<Object>&, int) {
    return New<EffectControlMixer>();
}

std::optional<TypeId> EffectControlTrack::OutputType() const {
    return TypeId::Of<SceneObject>();
}

// The base check runs first; a clip of another kind is then refused with an exception, since the
// mixer can read a strength only from MaterialEffectBehaviour inputs.
void EffectControlTrack::CheckClip(const Engine::TimelineClip& clip) const {
    TrackAsset::CheckClip(clip);
    if (!clip.Asset.Is<MaterialEffectAsset>())
        throw std::invalid_argument("The effect track '" + Name + "' takes only camera effect clips");
}

void EffectControlMixer::ProcessFrame(Playable& playable, const FrameData&, Object* output) {
    const Ref<CameraMaterialPostEffect> effect = PostEffectOf(postEffect, output);
    postEffect = effect;
    if (!effect || !effect->Material)
        return;
    // Inputs with another behaviour add nothing. Weights 0.6 and 0.7 with multipliers of 1 sum to
    // 1.3 and are written as 1; a lone weight of 0.5 with a multiplier of 0.8 gives 0.4.
    float value = 0;
    for (int input = 0; input < playable.InputCount(); ++input)
        if (const auto clip = playable.GetInput(input).GetBehaviour<MaterialEffectBehaviour>())
            value += playable.GetInputWeight(input) * clip->ValueMultiplier;
    effect->Material->SetFloat(ValueProperty, std::clamp(value, 0.f, 1.f));
}

void MaterialEffectAsset::Initialize(MaterialEffectBehaviour& behaviour) {
    const Ref<Material> material = New<Material>(Assets::Current().Load<Shader>(ShaderName()));
    // Over all the camera drew, whatever stands nearer.
    material->DepthTest = false;
    // The settings are copied into the material once, here, so later changes to the asset do not
    // reach a behaviour already initialized.
    SetUp(*material);
    behaviour._material = material;
    behaviour._shape = Shape();
    behaviour._clip = TimelineClip();
    behaviour.ValueMultiplier = ValueMultiplier();
}

void HoleEffectAsset::SetUp(Material& material) const {
    material.SetVector("_Center", Vector4(X, Y, 0, 0));
    material.SetFloat("_Edge", Edge);
}

ScreenShaper HoleEffectAsset::Shape() const {
    return HoleShape;
}

void DreamHoleEffectAsset::SetUp(Material& material) const {
    material.SetFloat("_SecondTexScale", SecondTextureScale);
    material.SetFloat("_SecondTextureSpeed", SecondTextureSpeed);
    // Without a second texture the property is not touched, and the shader's own default applies.
    if (SecondTexture)
        material.SetTexture("_SecondTex", SecondTexture);
    material.SetColor("_Tint", Tint);
    material.SetVector("_Center", Vector4(X, Y, 0, 0));
    material.SetFloat("_Edge", Edge);
}

void MaterialEffectBehaviour::OnPlayableCreate(Playable& playable) {
    _director = Ref<PlayableDirector>(&playable.Graph().Director());
}

void MaterialEffectBehaviour::ProcessFrame(Playable&, const FrameData& frame, Object* output) {
    Ref<CameraMaterialPostEffect> effect = _postEffect;
    // Runs until the component is attached, and again if the weak reference comes back empty. A
    // component already on the object is reused, but takes this clip's material and shape.
    if (!effect) {
        const auto node = dynamic_cast<SceneObject*>(output);
        if (!node || !_material)
            return;
        effect = node->GetOrAddComponent<CameraMaterialPostEffect>();
        effect->SetMaterial(_material, _shape);
        _postEffect = effect;
    }
    if (effect->Material)
        effect->Material->SetFloat(ValueProperty, frame.Weight * ValueMultiplier);
}

void MaterialEffectBehaviour::OnBehaviourPause(Playable&, const FrameData&) {
    const Ref<CameraMaterialPostEffect> effect = _postEffect;
    if (!effect)
        return;
    const Ref<PlayableDirector> director = _director;
    // The comparison with the end is strict. For a clip ending at 5, a stop at 5.02 destroys the
    // component, while one at 3 or exactly 5 keeps it. With no director or clip to ask, the
    // component goes too.
    if (!director || !_clip || director->Time() > _clip->End() || director->Time() == 0) {
        effect->Destroy();
        _postEffect = nullptr;
    }
}

} // namespace TansyBrook

/*
 * Swaps a renderer's material for a temporary one that shows an item being built, and swaps it
 * back. Initialize measures the object and fills the new material, UpdateValues then passes on the
 * two values that change during the animation, and Restore returns the old material and allows a
 * new start.
 */
#include "rooms/effects/shader_building_animation.h"

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(ShaderBuildingAnimation, Component) {
    FIELD(Animation);
    FIELD(Shader);
    FIELD(Amplitude);
    FIELD(Frame);
}

void ShaderBuildingAnimation::Initialize() {
    if (_isInitialized)
        return;
    const Ref<Renderer> renderer = Node()->GetComponent<Renderer>();
    // Read once here, so a later change of scale needs Restore and Initialize again. A world scale
    // of 2 gives 50, and an Amplitude of 0.00129 then reaches the shader as 0.0645. The scale must
    // not be zero.
    _amplitudeFactor = 100 / Node()->WorldScale().x;
    _originalMaterial = renderer->Material;
    const Bounds bounds = renderer->WorldBounds();
    _effectMaterial = New<Material>(Shader);
    if (_originalMaterial) {
        // An opaque material would not let the unbuilt part show what is behind it, so it becomes
        // alpha blended; other blend modes are kept.
        _effectMaterial->Blend =
            _originalMaterial->Blend == BlendMode::Opaque ? BlendMode::Alpha : _originalMaterial->Blend;
        _effectMaterial->CullBack = _originalMaterial->CullBack;
        if (const Ref<Texture> main = _originalMaterial->GetTexture("_MainTex"))
            _effectMaterial->SetTexture("_MainTex", main);
    }
    if (Animation) {
        const Rect region = Animation->Uv();
        _effectMaterial->SetTexture("_AnimTex", Animation->GetTexture());
        _effectMaterial->SetVector("_AnimRegion", Vector4(region.Min(), region.Max()));
    }
    // World heights taken at this moment: the shader does not follow an object that moves up or
    // down afterwards.
    _effectMaterial->SetFloat("_MinHeight", bounds.Min.y);
    _effectMaterial->SetFloat("_MaxHeight", bounds.Max.y);
    renderer->Material = _effectMaterial;
    // Set before UpdateValues, which returns at once while the flag is false.
    _isInitialized = true;
    UpdateValues();
}

void ShaderBuildingAnimation::UpdateValues() {
    if (!_isInitialized)
        return;
    _effectMaterial->SetFloat("_Frame", Frame);
    _effectMaterial->SetFloat("_Amplitude", Amplitude * _amplitudeFactor);
}

void ShaderBuildingAnimation::Restore() {
    if (!_isInitialized)
        return;
    if (const Ref<Renderer> renderer = Node()->GetComponent<Renderer>())
        renderer->Material = _originalMaterial;
    _originalMaterial = nullptr;
    _effectMaterial = nullptr;
    _isInitialized = false;
}

} // namespace TansyBrook

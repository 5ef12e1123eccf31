#pragma once

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace TansyBrook {

/// Draws the renderer on its object with the building shader while an item is built: the picture rises from the
/// floor up to `Frame`, along a wavy edge taken from `Animation`. Between `Initialize` and `Restore` the renderer draws
/// with a material of its own, and gets the one it shared back afterwards.
class ShaderBuildingAnimation final : public Component {
public:
    /// Once; again only after Restore.
    void Initialize();
    /// Hands `Frame` and `Amplitude` to the shader; nothing before Initialize.
    void UpdateValues();
    /// Nothing before Initialize.
    void Restore();
    bool IsInitialized() const { return _isInitialized; }

    Ref<Engine::Sprite> Animation;
    Ref<Engine::Shader> Shader;
    /// The height of the rising edge, in hundredths of the object's world width scale.
    float Amplitude = 0.00129f;
    /// From 0, nothing shown, to 1, the whole item.
    float Frame = 0;

private:
    Ref<Material> _originalMaterial;
    Ref<Material> _effectMaterial;
    bool _isInitialized = false;
    float _amplitudeFactor = 1;
};

} // namespace TansyBrook

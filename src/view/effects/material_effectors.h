// Components that change how the renderers under their object look by one float of their values, so that the shared
// materials stay untouched. The paper shader reads "_Brightness" (1 unless set) as a multiplier of its colour, and
// "_Opacity" and "_WholeOpacity" (1 unless set) of its alpha, so that the parts of an object can fade apart under one
// that fades them all.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "runtime/tasks/task.h"

namespace Engine {
class Renderer;
}

namespace TansyBrook {

/// A pulse of brightness over time, from Settings/BrightnessAnimationSettings.json or a template. The curve's wrap
/// decides what comes after its last key.
class BrightnessAnimationSettings : public virtual Object {
public:
    /// The time of the last key, or 0 for a curve of fewer than two keys.
    float GetAnimationDuration() const;

    Engine::AnimationCurve AnimationCurve;
};

/// Pulses the brightness of the renderers under its object along a curve: once, for a time, or until stopped.
class MaterialBrightnessChanger final : public Component {
public:
    static constexpr const char* DefaultSettingsResourcePath = "BrightnessAnimationSettings";
    static constexpr const char* BrightnessPropertyId = "_Brightness";

    /// Stops the endless highlight under way and starts another.
    void StartHighlighting();
    void EndHighlighting();
    /// Runs until the token is cancelled, and then puts the renderers at the curve's start.
    Task<> HighlightAsync(CancellationToken token);
    Task<> HighlightAsync(float seconds);
    /// One pass over the curve.
    Task<> HighlightOnceAsync();
    void HighlightOnce();

    /// Sets the brightness of every renderer that still exists, and leaves its other values be.
    void SetBrightness(const std::vector<Weak<Renderer>>& renderers, float brightness);

    /// None reads the settings file each time it is needed.
    Ref<TansyBrook::BrightnessAnimationSettings> BrightnessAnimationSettings;

private:
    void OnDestroy() override { EndHighlighting(); }
    Ref<TansyBrook::BrightnessAnimationSettings> CurrentSettings() const;

    std::optional<CancellationSource> _highlighting;
};

/// Holds a fixed brightness while it is enabled, and the default one while it is not.
class MaterialBrightnessEffector final : public Component {
public:
    static constexpr const char* BrightnessPropertyId = "_Brightness";

    void Init(float effectorBrightness, float defaultBrightness);
    void SetBrightness(float brightness);

private:
    void OnEnable() override { SetBrightness(_effectorBrightness); }
    void OnDisable() override { SetBrightness(_defaultBrightness); }
    const std::vector<Weak<Renderer>>& Renderers();

    std::optional<std::vector<Weak<Renderer>>> _renderers;
    float _defaultBrightness = 1;
    float _effectorBrightness = 1;
};

/// Holds one named float of the renderers under its object at a value, `DefaultValue` until told otherwise.
class MaterialPropertyEffector : public Component {
public:
    float Value() const { return _value; }
    void SetValue(float value);
    const std::vector<Weak<Renderer>>& Renderers();
    void TryInitialize();

    std::string PropertyName;
    float DefaultValue = 0;

protected:
    void OnCreate() override { TryInitialize(); }

private:
    std::optional<std::vector<Weak<Renderer>>> _renderers;
    float _value = 0;
    bool _isInitialized = false;
};

/// The renderers on the object and below it, those switched off included.
std::vector<Weak<Renderer>> RenderersUnder(const SceneObject& node);

} // namespace TansyBrook

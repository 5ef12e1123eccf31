/*
 * Drives a single float on all renderers under an object, written to each renderer's own values.
 * The changer runs a coroutine that samples a curve each frame until its token is cancelled, and
 * the timed and single passes are the same coroutine with a timer that cancels it. The two
 * effectors write only when told or switched, to a list of renderers gathered at first use.
 */
#include "view/effects/material_effectors.h"

#include "core/logging/log.h"
#include "engine/animation/tweener.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "services/settings/settings_file.h"

namespace TansyBrook {

DESCRIBE(BrightnessAnimationSettings) {
    FIELD(AnimationCurve);
}

DESCRIBE(MaterialBrightnessChanger, Component) {
    FIELD(BrightnessAnimationSettings);
    COMMAND(StartHighlighting);
    COMMAND(EndHighlighting);
    COMMAND(HighlightOnce);
}

DESCRIBE(MaterialBrightnessEffector, Component) {}

DESCRIBE(MaterialPropertyEffector, Component) {
    FIELD(PropertyName);
    FIELD(DefaultValue);
}

std::vector<Weak<Renderer>> RenderersUnder(const SceneObject& node) {
    std::vector<Weak<Renderer>> renderers;
    // Passing true includes inactive objects, so a part switched on later already has the value.
    // The list is a snapshot and keeps no renderer alive.
    for (const Ref<Renderer>& renderer : node.GetComponentsInChildren<Renderer>(true))
        renderers.emplace_back(renderer);
    return renderers;
}

float BrightnessAnimationSettings::GetAnimationDuration() const {
    return AnimationCurve.Keys.size() >= 2 ? AnimationCurve.EndTime() : 0;
}

Ref<BrightnessAnimationSettings> MaterialBrightnessChanger::CurrentSettings() const {
    if (BrightnessAnimationSettings)
        return BrightnessAnimationSettings;
    return ReadSettingsFile<Ref<TansyBrook::BrightnessAnimationSettings>>(DefaultSettingsResourcePath);
}

void MaterialBrightnessChanger::StartHighlighting() {
    EndHighlighting();
    _highlighting.emplace();
    HighlightAsync(_highlighting->Token());
}

void MaterialBrightnessChanger::EndHighlighting() {
    // The member is emptied before the cancel, so code that the cancel sets running finds no
    // highlight under way. A second call does nothing.
    if (_highlighting)
        std::exchange(_highlighting, std::nullopt)->Cancel();
}

Task<> MaterialBrightnessChanger::HighlightAsync(CancellationToken token) {
    std::vector<Weak<Renderer>> renderers;
    try {
        const Ref<TansyBrook::BrightnessAnimationSettings> settings = CurrentSettings();
        renderers = RenderersUnder(*Node());
        float elapsed = 0;
        while (!token.IsCancelled()) {
            SetBrightness(renderers, settings->AnimationCurve.Evaluate(elapsed));
            co_await NextFrame(token);
            // Cancelling during the wait ends in the empty handler below and goes on to the reset.
            // Any other error is logged and skips the reset.
            elapsed += Time::Delta();
        }
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        Log::Exception(error);
        co_return;
    }
    try {
        SetBrightness(renderers, CurrentSettings()->AnimationCurve.Evaluate(0));
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> MaterialBrightnessChanger::HighlightAsync(float seconds) {
    const CancellationSource timer;
    Tweens::After(this, seconds, [timer] { timer.Cancel(); });
    co_await HighlightAsync(timer.Token());
}

Task<> MaterialBrightnessChanger::HighlightOnceAsync() {
    // Keys at 0 and 0.4 give a pass of 0.4 seconds, after which the renderers return to the
    // curve's value at 0.
    co_await HighlightAsync(CurrentSettings()->GetAnimationDuration());
}

void MaterialBrightnessChanger::HighlightOnce() {
    HighlightOnceAsync();
}

void MaterialBrightnessChanger::SetBrightness(const std::vector<Weak<Renderer>>& renderers, float brightness) {
    // Only the one value: a renderer's others belong to whoever set them, such as a tint by the item shown or the
    // shadow of an item being built.
    for (const Weak<Renderer>& renderer : renderers)
        if (renderer)
            renderer->Values.SetFloat(BrightnessPropertyId, brightness);
}

const std::vector<Weak<Renderer>>& MaterialBrightnessEffector::Renderers() {
    // Gathered once, so renderers added under the object afterwards are not reached.
    if (!_renderers)
        _renderers = RenderersUnder(*Node());
    return *_renderers;
}

void MaterialBrightnessEffector::Init(float effectorBrightness, float defaultBrightness) {
    _effectorBrightness = effectorBrightness;
    _defaultBrightness = defaultBrightness;
    // OnEnable may have run before the values were given, so the one that fits the present state
    // is applied here.
    SetBrightness(Enabled() ? effectorBrightness : defaultBrightness);
}

void MaterialBrightnessEffector::SetBrightness(float brightness) {
    for (const Weak<Renderer>& renderer : Renderers())
        if (renderer)
            renderer->Values.SetFloat(BrightnessPropertyId, brightness);
}

const std::vector<Weak<Renderer>>& MaterialPropertyEffector::Renderers() {
    if (!_renderers)
        _renderers = RenderersUnder(*Node());
    return *_renderers;
}

void MaterialPropertyEffector::TryInitialize() {
    if (_isInitialized)
        return;
    // Set before SetValue, which calls back into this method; set after it, the two would call
    // each other without end.
    _isInitialized = true;
    SetValue(DefaultValue);
}

void MaterialPropertyEffector::SetValue(float value) {
    // A first call from outside writes DefaultValue and then its own value, so a later OnCreate
    // finds the work done and does not overwrite it.
    TryInitialize();
    _value = value;
    for (const Weak<Renderer>& renderer : Renderers())
        if (renderer)
            renderer->Values.SetFloat(PropertyName, value);
}

} // namespace TansyBrook

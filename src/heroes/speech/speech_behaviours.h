// Characters that speak or show emotions by themselves: a random phrase when tapped, an emotion now and then.
#pragma once

#include <string>
#include <vector>

#include "core/value_ranges.h"
#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"
#include "runtime/tasks/cancellation.h"
#include "runtime/tasks/task.h"

namespace Engine {
class Sprite;
}

namespace TansyBrook {

class ILocalizationService;
class Speaker;

/// Says one of the texts whose keys start with `key` when the player taps the character, taking away the speech bubbles
/// that were there.
class RandomSpeachBehaviour final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(const Ref<PointerEventData>& event) override;
    void OnPointerUp(const Ref<PointerEventData>& event) override;
    /// What a tap does.
    void SpeakRandomPhrase();

    /// The common beginning of the phrases' keys, such as "hero.cat.phrase.".
    std::string key;
    /// Seconds a phrase stays.
    float duration = 3;

    const std::vector<std::string>& Phrases() const { return _phrases; }

private:
    void OnCreate() override;

    Weak<Speaker> _speaker;
    Weak<ILocalizationService> _localization;
    /// The keys.
    std::vector<std::string> _phrases;
};

/// While enabled, shows its emotion over the character after each random wait.
class AutoSpawnEmotionBehaviour final : public Component {
public:
    Ref<Sprite> sprite;
    /// Seconds between emotions, both ends included.
    FloatRange period{5, 10};
    float scale = 1;
    /// The one on its own object when not set.
    Weak<Speaker> speaker;

private:
    void OnEnable() override;
    void OnDisable() override { _loop.Cancel(); }
    Task<> Loop(CancellationToken token);

    CancellationSource _loop;
};

} // namespace TansyBrook

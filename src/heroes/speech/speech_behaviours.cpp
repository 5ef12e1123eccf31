/*
 * Two ways for a character to express itself unasked, both ending in a Speaker.
 * RandomSpeachBehaviour gathers its phrase keys once on creation and, at each tap, picks one and
 * looks up its text in the current language. AutoSpawnEmotionBehaviour runs a loop from OnEnable
 * until OnDisable cancels it.
 */
#include "heroes/speech/speech_behaviours.h"

#include "core/logging/log.h"
#include "core/random/random_utils.h"
#include "core/service_locator.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events/dispatch.h"
#include "heroes/speech/speaker.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"

namespace TansyBrook {

DESCRIBE(RandomSpeachBehaviour, Component) {
    FIELD(key);
    FIELD(duration);
    COMMAND(SpeakRandomPhrase);
}

void RandomSpeachBehaviour::OnCreate() {
    _speaker = Node()->GetComponent<Speaker>();
    const Ref<ILocalizationService> localization = ServiceLocatorHack::TryResolve<ILocalizationService>();
    _localization = localization;
    if (!localization)
        return;
    // Only names known at this moment are gathered. An empty key is a prefix of every name, so it
    // would take them all.
    for (const auto& [name, entry] : localization->GetLocalizations())
        if (name.starts_with(key))
            _phrases.push_back(name);
}

// The event is passed on from the parent, so that handlers further up still get the press although
// this object handles it.
void RandomSpeachBehaviour::OnPointerDown(const Ref<PointerEventData>& event) {
    if (const Ref<SceneObject> parent = Node()->Parent())
        Dispatch::Bubble(parent, &IPointerDownHandler::OnPointerDown, event);
}

void RandomSpeachBehaviour::OnPointerUp(const Ref<PointerEventData>& event) {
    // A drag or a touch with other fingers down says nothing, yet the release is still passed on
    // below.
    if (Input::TouchCount() <= 1 && !event->Dragging)
        SpeakRandomPhrase();
    if (const Ref<SceneObject> parent = Node()->Parent())
        Dispatch::Bubble(parent, &IPointerUpHandler::OnPointerUp, event);
}

void RandomSpeachBehaviour::SpeakRandomPhrase() {
    const Ref<ILocalizationService> localization = _localization;
    const Ref<Speaker> speaker = _speaker;
    if (_phrases.empty() || !localization || !speaker)
        return;
    // The language is read at each tap, so a change of language shows in the next phrase.
    const LocalizationData* entry = localization->GetLocalization(RandomUtils::GetRandom(_phrases));
    const std::string* text =
        entry && entry->Translations ? entry->Translations->Find(localization->CurrentLanguage()) : nullptr;
    // Without a translation the text is empty: the speaker then clears the bubbles and shows none.
    speaker->Speak(text ? *text : std::string(), duration, true);
}

DESCRIBE(AutoSpawnEmotionBehaviour, Component) {
    FIELD(sprite);
    FIELD(period);
    FIELD(scale);
    FIELD(speaker);
}

void AutoSpawnEmotionBehaviour::OnEnable() {
    if (!Ref<Speaker>(speaker))
        speaker = Node()->GetComponent<Speaker>();
    Loop(_loop.Restart());
}

Task<> AutoSpawnEmotionBehaviour::Loop(CancellationToken token) {
    // The try encloses the whole loop, so an error is logged once and ends the emotions until the
    // component is enabled again.
    try {
        while (!token.IsCancelled()) {
            // The wait comes first: with a period of 5 to 10, no emotion shows in the first five
            // seconds after enabling.
            co_await Delay(Random::Shared().Range(period.Min, period.Max), token);
            speaker->SpawnEmotionBubble(sprite, scale);
        }
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace TansyBrook

/*
 * Reads and writes the names by which components refer to events, states and parameters, each as
 * one text. A null or empty text gives a reference that is not valid instead of an error, so a
 * field may be left unset.
 */
#include "engine/audio/sound_reference.h"

#include "engine/assets/content_check.h"
#include "engine/audio/audio.h"
#include "runtime/data/json.h"

namespace Engine {

namespace {

std::string TextOf(const Json& json) {
    return json.IsNull() ? "" : json.AsText();
}

} // namespace

SoundEventReference SoundEventReference::FromJson(const Json& json) {
    SoundEventReference event{TextOf(json)};
    // Looked up only while content is checked; at other times an unknown name is accepted here and
    // kept.
    if (event.IsValid() && ContentCheck::IsRunning() && !Audio::Current().HasEvent(event.Id()))
        throw JsonError("there is no sound event '" + event.Name + "'");
    return event;
}

Json SoundEventReference::ToJson() const {
    return Name;
}

SoundStateReference SoundStateReference::FromJson(const Json& json) {
    const std::string text = TextOf(json);
    if (text.empty())
        return {};
    // Splits at the first slash, so a later one stays in the state's name.
    const size_t slash = text.find('/');
    if (slash == text.npos)
        throw JsonError("expected \"Group/State\", found \"" + text + '"');
    return {text.substr(0, slash), text.substr(slash + 1)};
}

Json SoundStateReference::ToJson() const {
    return IsValid() ? Group + '/' + Name : "";
}

SoundParameterReference SoundParameterReference::FromJson(const Json& json) {
    return {TextOf(json)};
}

Json SoundParameterReference::ToJson() const {
    return Name;
}

} // namespace Engine

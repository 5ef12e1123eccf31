// The characters of the story as cutscenes address them: the heroes and the side characters of a room.
#pragma once

#include <optional>
#include <string>

#include "defs/heroes/hero_type.h"
#include "engine/scene/component.h"
#include "rooms/dialogs/speaker_position.h"
#include "runtime/values/guid.h"
#include "runtime/values/math.h"

namespace TansyBrook {

/// Says things over a character's head: the dialog bubble that marks who is speaking in a dialog, and lines in speech
/// bubbles. The heroes' speech component is the one kind.
class ISpeaker : public virtual Object {
public:
    /// Once: nothing while a dialog or an emotion bubble of this speaker is still there.
    virtual void ShowDialogBubble() = 0;
    /// Hides the dialog bubble, which then goes by itself.
    virtual void HideDialogBubble() = 0;
    /// A bubble with the text, mirrored for a speaker on the right, until StopSpeak with the id it gives.
    virtual Guid StartSpeak(std::string text, SpeakerPosition position) = 0;
    virtual void StopSpeak(Guid id) = 0;
};

/// A character that can speak in a dialog.
class ICharacter : public virtual Object {
public:
    /// A localisation key; the dialog shows its text as the speaker's name.
    virtual const std::string& Name() const = 0;
    /// Of the speaker's name plate.
    virtual Engine::Color Color() const = 0;
    /// The speaker on the character's object, or none.
    virtual Ref<ISpeaker> Speaker() const;
};

/// The heroes as the rooms' cutscenes reach them; the heroes bind it.
class IHeroesOnStage : public virtual Object {
public:
    /// The object of the hero of that type while it is shown in one of the rooms, neither hidden nor waiting
    /// off-stage; else none.
    virtual Ref<SceneObject> OnStage(HeroType type) const = 0;
};

/// A character of a room that is no hero, such as a neighbour who drops by in a cutscene, or who speaks for a hero
/// until the hero comes.
class SideCharacter final : public Component, public ICharacter {
public:
    /// The hero this character speaks for: once that hero is in the room, its lines are heard where the hero stands.
    std::optional<HeroType> Hero;

    const std::string& Name() const override { return NameData; }
    Engine::Color Color() const override { return ColorData; }
    Ref<ISpeaker> Speaker() const override { return _speaker; }

    std::string NameData;
    Engine::Color ColorData = Engine::Color::White();

private:
    void OnCreate() override;

    Weak<ISpeaker> _speaker;
};

/// Where the lines of the character on this object are heard: the hero it speaks for while that hero is on stage,
/// else the object itself.
Ref<SceneObject> SpeakingObject(const Ref<SceneObject>& character);

} // namespace TansyBrook

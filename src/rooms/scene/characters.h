// The characters of the story as cutscenes address them: the heroes and the side characters of a room.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "runtime/values/math.h"

namespace TansyBrook {

/// A character that can speak in a dialog.
class ICharacter : public virtual Object {
public:
    /// A localisation key; the dialog shows its text as the speaker's name.
    virtual const std::string& Name() const = 0;
    /// Of the speaker's name plate.
    virtual Engine::Color Color() const = 0;
    // TODO(heroes/bubbles): Speaker(), the character's speaker, which shows the dialog bubble over its head.
};

/// A character of a room that is no hero, such as a neighbour who drops by in a cutscene.
class SideCharacter final : public Component, public ICharacter {
public:
    const std::string& Name() const override { return NameData; }
    Engine::Color Color() const override { return ColorData; }

    std::string NameData;
    Engine::Color ColorData = Engine::Color::White();
};

} // namespace TansyBrook

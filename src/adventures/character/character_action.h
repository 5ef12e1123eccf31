// The work the character does on the level's objects: which animation plays and which tool it holds meanwhile.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "heroes/sockets/hero_sockets.h"

namespace TansyBrook {

enum class CharacterActionType { None = 0, Axe = 1, Pickaxe = 2, Pick = 3, Fix = 4, Machete = 5, Hummer = 6 };

/// One of the character's work animations and the tool it holds for it, set on the character's object.
struct CharacterAction {
    using Type = CharacterActionType;

    /// No animation, no tool, the right hand.
    static const CharacterAction Empty;

    Type ActionType = Type::None;
    HeroSocketType Socket = HeroSocketType::RightHand;
    /// The key of the tool's template; empty for none.
    std::string Prefab;
};

/// The type under which the character's doings are named; it holds nothing.
class AdventureCharacterAction final : public virtual Object {};

/// On an obstacle that is worked on from wherever the character stands, without walking to it.
class SkipApproach final : public Component {};

} // namespace TansyBrook

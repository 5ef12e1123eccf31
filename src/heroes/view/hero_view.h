// The component on a hero's object that the rest of the game talks to: who the hero is, where it stands, what it
// wears, and the links to its doings and its animation.
#pragma once

#include <string>

#include "defs/heroes/hero_type.h"
#include "rooms/scene/characters.h"

namespace Engine {
class Animator;
}

namespace TansyBrook {

class IHeroAgent;
class IHeroAnimatorSlots;
class Speaker;

class HeroView final : public Component, public ICharacter {
public:
    const std::string& Name() const override { return NameData; }
    Engine::Color Color() const override { return ColorData; }
    /// SpeakerData, or else the speaker on the hero's object.
    Ref<ISpeaker> Speaker() const override;

    /// Puts the hero there with its path follower held off, so that it does not pull the hero back.
    HeroView& SetOrientation(Vector3 position, Vector3 eulerAngles);
    /// Dresses the hero in the skin HeroSkins/<id>; an empty id is its default skin. A skin that fails to load
    /// leaves the look as it was; a hero without a skin applier keeps its look.
    void SetSkin(const std::string& skinId);
    /// The member's name and "Default", such as "TansyDefault".
    static std::string GetDefaultHeroSkinId(HeroType type);

    /// The hero's own doings; none until they come.
    Ref<IHeroAgent> Agent();
    /// Its animator's cutscene slots; none for a hero that has no such animator.
    Ref<IHeroAnimatorSlots> HeroAnimator() const;

    std::string NameData;
    Engine::Color ColorData = Engine::Color::White();
    HeroType Type{};
    /// Where the hero's seat is, for sitting down.
    Weak<SceneObject> SitPoint;
    Weak<Engine::Animator> Animator;
    Weak<TansyBrook::Speaker> SpeakerData;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnAIActivityChanged(bool isActive);

    Weak<IHeroAgent> _agent;
    bool _isAgentLookedUp = false;
};

} // namespace TansyBrook

/*
 * Lets heroes claim spots in a room and give them back. While enabled, an interaction is listed
 * with the registrar, if there is one; scheduling it sends the begin signal to a hero's agent with
 * the interaction as argument. The single kind holds one occupied flag. The shared kind keeps a
 * hero as awaited from its invite until it claims or withdraws, and as occupant from claim to
 * release; a new round of invites can go out once both the occupants and the need to wait are
 * gone.
 */
#include "heroes/ai/interactions/hero_interaction.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "heroes/ai/hero_agent.h"
#include "heroes/ai/interactions/hero_interactions_manager.h"
#include "heroes/controller/heroes_controller.h"
#include "heroes/view/hero_agent.h"
#include "heroes/view/hero_view.h"
#include "heroes/volumes/hero_volume.h"
#include "heroes/volumes/hero_volume_manager.h"
#include "runtime/types/describe.h"
#include "runtime/types/registry.h"

namespace TansyBrook {

DESCRIBE(HeroInteractionBase, Component) {
    FIELD_AS("AllowedHeroes", AllowedHeroesData);
    FIELD_AS("IsAvailableForIdle", IsAvailableForIdleData);
}

DESCRIBE(BasicHeroInteraction::VolumeRestrictionData) {
    FIELD(Enabled);
    FIELD(VolumeKey);
}

DESCRIBE(BasicHeroInteraction, HeroInteractionBase) {
    FIELD(Behaviour);
    FIELD(VolumeRestriction);
}

DESCRIBE(TwoHeroesInteraction, HeroInteractionBase) {
    FIELD(Behaviour);
    FIELD(OccupantsLimit);
}

// The base.

void HeroInteractionBase::OnEnable() {
    if (_registrar)
        _registrar->Register(Ref<IHeroInteraction>(this));
}

void HeroInteractionBase::OnDisable() {
    if (_registrar)
        _registrar->Unregister(Ref<IHeroInteraction>(this));
}

void HeroInteractionBase::Schedule(HeroType heroType) {
    Schedule(_heroesController->FindHero(heroType));
}

void HeroInteractionBase::Schedule(const Ref<HeroView>& hero) {
    if (!hero)
        throw std::invalid_argument("hero");
    // A hero without an agent is passed over silently, unlike a missing hero. The signal's
    // argument refers to the interaction weakly, so it does not keep it alive.
    if (const Ref<IHeroAgent> agent = hero->Agent())
        agent->InvokeSignal(_beginInteractionSignal.Get(), Node(), {Weak<Object>(Ref<Object>(this))});
}

Vector3 HeroInteractionBase::GetPosition(HeroType) const {
    return Node()->Position();
}

Ref<Engine::BtBlackboard> HeroInteractionBase::GetBlackboard() const {
    const Ref<Engine::Blackboard> blackboard = Node()->GetComponent<Engine::Blackboard>();
    return blackboard ? blackboard->Shared() : nullptr;
}

bool HeroInteractionBase::IsAllowed(HeroType heroType) const {
    return std::ranges::find(AllowedHeroesData, heroType) != AllowedHeroesData.end();
}

// One hero.

bool BasicHeroInteraction::VolumeRestrictionData::IsPassed(HeroType heroType, const HeroVolumeManager* volumes) const {
    if (!Enabled)
        return true;
    Ref<HeroVolume> volume;
    // An enabled restriction lets nobody pass when there is no volume manager either, so a room
    // without zones does not offer the interaction.
    if (!volumes || !volumes->TryGetVolume(VolumeKey, volume))
        return false;
    return std::ranges::any_of(volume->Heroes(), [&](const Weak<ICharacter>& character) {
        const Ref<HeroView> hero = Ref<ICharacter>(character).As<HeroView>();
        return hero && hero->Type == heroType;
    });
}

bool BasicHeroInteraction::CheckAvailability(HeroType heroType) {
    return IsAllowed(heroType) && !_isOccupied && VolumeRestriction.IsPassed(heroType, _heroVolumeManager.Get().Get());
}

bool BasicHeroInteraction::Occupy(HeroType) {
    return ChangeOccupiedState(true);
}

bool BasicHeroInteraction::Release(HeroType) {
    return ChangeOccupiedState(false);
}

bool BasicHeroInteraction::ChangeOccupiedState(bool isOccupied) {
    // The flag does not record who sits there, so a second claim is refused even to the hero that
    // made the first.
    if (_isOccupied == isOccupied)
        return false;
    _isOccupied = isOccupied;
    return true;
}

// Several heroes.

bool TwoHeroesInteraction::HeroCanInteract(HeroType heroType, Ref<HeroView>* found) const {
    const Ref<HeroView> hero = Heroes()->FindHero(heroType);
    // Filled in before the tests, so the caller may receive a hero, or null, even when the answer
    // is false.
    if (found)
        *found = hero;
    if (!IsAllowed(heroType) || !hero)
        return false;
    const Ref<IHeroAgent> agent = hero->Agent();
    if (!agent || agent->CheckIsBusy())
        return false;
    // One whose doings are off (off-stage, or held by a cutscene) would never come, and the others would wait for it.
    const Ref<HeroAgent> own = agent.As<HeroAgent>();
    // An agent of another kind than HeroAgent has no tree to ask here and counts as able to come.
    return !own || own->IsRunning();
}

bool TwoHeroesInteraction::CheckAvailability(HeroType heroType) {
    if (!IsValid() || !IsAllowed(heroType))
        return false;
    if (!HeroCanInteract(heroType) || !_occupants.empty())
        return false;
    const auto partners = std::ranges::count_if(
        AllowedHeroesData, [&](HeroType other) { return other != heroType && HeroCanInteract(other); });
    // The hero asking takes one place itself: with a limit of 2, one able partner is enough; with
    // 3, two are needed.
    return partners >= OccupantsLimit - 1;
}

void TwoHeroesInteraction::Schedule(HeroType heroType) {
    TrySendInvites(heroType);
}

void TwoHeroesInteraction::TrySendInvites(HeroType initiator) {
    if (_invitesSent)
        return;
    // The initiator is invited without the test that partners must pass. If it is not found, the
    // base Schedule throws before the invites are marked as sent, so a later call can try again.
    Invite(Heroes()->FindHero(initiator));
    // Starts at 1 for the initiator: with a limit of 2 the loop ends after one partner. Partners
    // are tried in the order of the allowed list.
    int invited = 1;
    for (const HeroType partner : AllowedHeroesData) {
        if (invited >= OccupantsLimit)
            break;
        Ref<HeroView> hero;
        if (partner == initiator || !HeroCanInteract(partner, &hero))
            continue;
        Invite(hero);
        ++invited;
    }
    _invitesSent = true;
}

void TwoHeroesInteraction::Invite(const Ref<HeroView>& hero) {
    HeroInteractionBase::Schedule(hero);
    // Erasing before adding keeps a hero in the list at most once, however often it is invited.
    std::erase(_awaited, hero->Type);
    _awaited.push_back(hero->Type);
    // Its agent tells when its tree stops before it came, since the begin signal is lost with the tree.
    if (const Ref<HeroAgent> agent = hero->Agent().As<HeroAgent>())
        agent->NoteInvite(Ref<IHeroInteraction>(this), true);
}

void TwoHeroesInteraction::ForgetInvites() {
    _invitesSent = false;
    _awaited.clear();
}

bool TwoHeroesInteraction::Occupy(HeroType heroType) {
    // Having been invited is not required, so an allowed hero that comes uninvited can take a free
    // place. One already inside is refused, or it would fill two places.
    if (OccupantsCount() >= OccupantsLimit || std::ranges::find(_occupants, heroType) != _occupants.end() ||
        !IsAllowed(heroType))
        return false;
    _occupants.push_back(heroType);
    std::erase(_awaited, heroType);
    return true;
}

bool TwoHeroesInteraction::Release(HeroType heroType) {
    const auto found = std::ranges::find(_occupants, heroType);
    if (!IsAllowed(heroType) || found == _occupants.end())
        return false;
    _occupants.erase(found);
    // When one of two leaves, the invites still count as sent and Schedule does nothing until the
    // other is out too.
    if (_occupants.empty())
        ForgetInvites();
    return true;
}

void TwoHeroesInteraction::Withdraw(HeroType heroType) {
    // A hero that has claimed already is no longer awaited, so its withdrawal changes nothing; it
    // leaves through Release.
    if (std::erase(_awaited, heroType) == 0)
        return;
    // With two invited and nobody inside, the first withdrawal leaves one awaited and the round
    // goes on; the second empties the list and ends it. An occupant keeps the round open until its
    // Release.
    if (_occupants.empty() && _awaited.empty())
        ForgetInvites();
}

bool TwoHeroesInteraction::IsValid() const {
    // The cast keeps the comparison signed, as the limit is an int and the size is not.
    return static_cast<int>(AllowedHeroesData.size()) >= OccupantsLimit;
}

void TwoHeroesInteraction::Validate() const {
    if (!IsValid())
        throw std::invalid_argument(
            fmt::format("{} heroes are allowed, fewer than the {} it takes", AllowedHeroesData.size(), OccupantsLimit));
}

} // namespace TansyBrook

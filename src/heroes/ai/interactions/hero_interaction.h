// What the rooms offer the heroes to do: a seat for one, a spot where two meet. A hero's tree is told of an
// interaction by the begin signal, claims it with Occupy, runs its behaviour and frees it with Release.
#pragma once

#include <vector>

#include "defs/heroes/hero_type.h"
#include "engine/graphs/behaviour_tree.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class HeroView;
class HeroVolumeManager;
class HeroesController;
class IHeroInteractionsRegistrar;

class IHeroInteraction : public virtual Object {
public:
    virtual const std::vector<HeroType>& AllowedHeroes() const = 0;
    virtual bool IsAvailableForIdle() const = 0;
    virtual bool CheckAvailability(HeroType heroType) = 0;
    /// Tells the hero's tree to begin.
    virtual void Schedule(HeroType heroType) = 0;
    virtual Vector3 GetPosition(HeroType heroType) const = 0;
    /// The tree that a hero runs to perform it.
    virtual Ref<Engine::BehaviourTree> GetBehaviour(HeroType heroType) const = 0;
    /// The interaction's own variables, which a hero's tree copies before it runs the behaviour; none without them.
    virtual Ref<Engine::BtBlackboard> GetBlackboard() const = 0;
    virtual bool Occupy(HeroType heroType) = 0;
    virtual bool Release(HeroType heroType) = 0;
    /// The hero's tree stopped after it was told to begin and before it claimed: it will not come.
    virtual void Withdraw(HeroType heroType) = 0;
};

/// In the registry while enabled.
class HeroInteractionBase : public Component, public IHeroInteraction {
public:
    std::vector<HeroType> AllowedHeroesData;
    /// Without it, only a tap or a tree that asks for it by other means chooses it.
    bool IsAvailableForIdleData = false;

    const std::vector<HeroType>& AllowedHeroes() const final { return AllowedHeroesData; }
    bool IsAvailableForIdle() const final { return IsAvailableForIdleData; }

    void Schedule(HeroType heroType) override;
    /// Throws std::invalid_argument naming "hero" for none.
    void Schedule(const Ref<HeroView>& hero);
    /// Where the component stands, whoever asks.
    Vector3 GetPosition(HeroType heroType) const override;
    Ref<Engine::BtBlackboard> GetBlackboard() const final;
    void Withdraw(HeroType) override {}

protected:
    bool IsAllowed(HeroType heroType) const;
    Ref<HeroesController> Heroes() const { return _heroesController.Get(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Rooms shown without the heroes register nowhere.
    Inject<IHeroInteractionsRegistrar, InjectMode::Optional> _registrar;
    Inject<HeroesController, InjectMode::Lazy> _heroesController;
    /// The begin signal of the heroes' installer.
    Inject<Engine::BtSignal, InjectMode::Lazy> _beginInteractionSignal;
};

/// One hero at a time.
class BasicHeroInteraction final : public HeroInteractionBase {
public:
    /// Offers the interaction only to a hero standing in the named room zone.
    struct VolumeRestrictionData {
        bool Enabled = false;
        std::string VolumeKey;

        /// Passes when disabled; fails when no volume has the key.
        bool IsPassed(HeroType heroType, const HeroVolumeManager* volumes) const;
    };

    Ref<Engine::BehaviourTree> Behaviour;
    VolumeRestrictionData VolumeRestriction;

    bool IsOccupied() const { return _isOccupied; }

    bool CheckAvailability(HeroType heroType) override;
    Ref<Engine::BehaviourTree> GetBehaviour(HeroType) const override { return Behaviour; }
    /// False when occupied already.
    bool Occupy(HeroType heroType) override;
    /// False when free; any hero frees it.
    bool Release(HeroType heroType) override;
    /// False when it already was so.
    bool ChangeOccupiedState(bool isOccupied);

private:
    bool _isOccupied = false;
    Inject<HeroVolumeManager, InjectMode::Optional> _heroVolumeManager;
};

/// Several heroes together; they all run the same behaviour and meet in it.
class TwoHeroesInteraction final : public HeroInteractionBase {
public:
    Ref<Engine::BehaviourTree> Behaviour;
    int OccupantsLimit = 2;

    const std::vector<HeroType>& Occupants() const { return _occupants; }
    int OccupantsCount() const { return static_cast<int>(_occupants.size()); }
    bool InvitesSent() const { return _invitesSent; }
    /// Those invited who have neither claimed it nor withdrawn yet.
    const std::vector<HeroType>& Awaited() const { return _awaited; }

    /// Allowed, in the scene with its doings on, and not busy; the hero found, when asked for.
    bool HeroCanInteract(HeroType heroType, Ref<HeroView>* found = nullptr) const;
    /// Free, and the hero and enough partners can interact.
    bool CheckAvailability(HeroType heroType) override;
    /// Invites the initiator and then partners up to the limit, once until it is free again.
    void Schedule(HeroType heroType) override;
    Ref<Engine::BehaviourTree> GetBehaviour(HeroType) const override { return Behaviour; }
    bool Occupy(HeroType heroType) override;
    /// The last one out clears the invites, even when some of the invited never came.
    bool Release(HeroType heroType) override;
    /// With no occupant, once no invited hero is awaited any more, the invites are cleared, so that it can be
    /// scheduled again.
    void Withdraw(HeroType heroType) override;
    /// Enough heroes are allowed to fill it.
    bool IsValid() const;

    void Validate() const override;

private:
    void TrySendInvites(HeroType initiator);
    void Invite(const Ref<HeroView>& hero);
    void ForgetInvites();

    std::vector<HeroType> _occupants;
    std::vector<HeroType> _awaited;
    bool _invitesSent = false;
};

} // namespace TansyBrook

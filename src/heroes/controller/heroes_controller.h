// Puts the story's characters into the cottage: each stands in it exactly while its definition's restriction
// passes, where it was last seen, in the skin it wore and with the things it carries for good. Their places are
// written back before every save.
#pragma once

#include <string>

#include "defs/heroes/hero_type.h"
#include "model/heroes/heroes_controller_interface.h"
#include "rooms/scene/characters.h"
#include "runtime/types/inject.h"
#include "runtime/values/math.h"
#include "runtime/values/ordered_map.h"

namespace Engine {
class SceneObject;
}

namespace TansyBrook {

class HeroesData;
class HeroSockets;
class HeroView;
class WorldView;
struct HeroData;
struct HeroDef;

class HeroesController final : public IHeroesController, public IHeroesStage, public IHeroesOnStage {
public:
    /// Makes the controller for the world's place of the heroes.
    class Factory;

    /// Far outside every room: where a character stands until a cutscene first places it.
    static const Vector3 HeroSpawnPoint;

    HeroesController(Ref<HeroesData> data, Weak<SceneObject> heroParent, Ref<Container> container);

    /// Switching on passes over a character still at the spawn point, or whose AI restriction fails.
    void SetAIActivity(bool isActive) override;
    void ClearSockets() override;
    void SetEnabled(bool isEnabled) override;

    void UpdateVisibility() override;
    void UnspawnAll() override;
    void Save() override;
    void ClearAnimatorSlots() override;

    /// None when the character is not in the scene.
    Ref<HeroView> FindHero(HeroType type) const;
    Ref<SceneObject> OnStage(HeroType type) const override;
    /// Writes the skin into the character's record, as its default too when asked, and dresses it when it is in
    /// the scene. The record is saved with the next save.
    void SetSkin(HeroType heroType, const std::string& skinId, bool setAsDefault);

private:
    Ref<HeroView> Spawn(const HeroDef& def, const HeroData& data);
    void Unspawn(const Ref<HeroView>& view);
    void UpdateHeroData(const HeroView& view);
    void OnPersistentItemAdded(Ref<HeroSockets> sockets, std::string itemId);
    void OnPersistentItemRemoved(Ref<HeroSockets> sockets, std::string itemId);
    /// Logs a failure and goes on.
    void UpdateItems(const HeroSockets& sockets, const std::string& itemId, bool isAdded);
    /// The one definition of a character in the scene.
    const HeroDef& DefOf(HeroType type) const;

    Ref<HeroesData> _data;
    Weak<SceneObject> _heroParent;
    Weak<Container> _container;
    OrderedMap<HeroType, Weak<HeroView>> _spawned;
};

class HeroesController::Factory final : public virtual Object {
public:
    Ref<HeroesController> Create();

private:
    Inject<HeroesData> _data;
    Inject<WorldView> _world;
    Inject<Container> _container;
};

} // namespace TansyBrook

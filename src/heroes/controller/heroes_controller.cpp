/*
 * Keeps the heroes standing in the scene in step with their definitions and their saved records.
 * UpdateVisibility compares the two and calls Spawn or Unspawn for the difference. The views are
 * held weakly in _spawned, so the walks over it first take a strong reference and pass over a hero
 * whose object is gone. Records are changed by reading one from _data, altering it and setting it
 * back: places when a hero leaves or on Save, items when its sockets report a change, skins in
 * SetSkin.
 */
#include "heroes/controller/heroes_controller.h"

#include <algorithm>
#include <limits>

#include "catalogue/assets/addressables_utils.h"
#include "core/logging/log.h"
#include "defs/records/heroes_def.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "heroes/sockets/hero_sockets.h"
#include "heroes/view/hero_agent.h"
#include "heroes/view/hero_animator_slots.h"
#include "heroes/view/hero_view.h"
#include "model/heroes/heroes_data.h"
#include "rooms/world/world_view.h"
#include "runtime/types/container.h"
#include "runtime/types/registry.h"

namespace TansyBrook {
namespace {

/// A saved place of exactly the origin is a character never placed.
constexpr float UnplacedSquaredLength = 9.99999944e-11f;

// In effect an exact match: the limit is the smallest positive float, about 1.4e-45. A hero just
// 0.001 away from the point has a squared distance of 0.000001 and is no longer at it.
bool IsAt(Vector3 position, Vector3 point) {
    const Vector3 offset = position - point;
    return glm::dot(offset, offset) <= std::numeric_limits<float>::denorm_min();
}

/// Near enough for its path follower to step onto the ground when it is switched on.
bool IsNearTheGround(const HeroView& view) {
    // A hero without a path follower counts as near, so SetAIActivity does not try to move it. For
    // the others the search reaches as far as the follower's own PlaceDistance, over the areas it
    // may walk.
    const Ref<Engine::NavMeshAgent> follower = view.Node()->GetComponent<Engine::NavMeshAgent>();
    return !follower ||
           Engine::Navigation::SamplePosition(view.Node()->Position(), follower->PlaceDistance, follower->AreaMask);
}

} // namespace

const Vector3 HeroesController::HeroSpawnPoint{0, 0, -1000};

// The container is kept weakly, so the controller does not prolong its life; the data is held
// strongly.
HeroesController::HeroesController(Ref<HeroesData> data, Weak<SceneObject> heroParent, Ref<Container> container)
    : _data(std::move(data)), _heroParent(std::move(heroParent)), _container(container) {}

Ref<HeroesController> HeroesController::Factory::Create() {
    return _container->Create<HeroesController>(_data.Get(), _world->HeroParent, _container.Get());
}

void HeroesController::UpdateVisibility() {
    // The walk is over the definitions, not over _spawned, so entries can be added and removed on
    // the way. A hero whose view has died counts as not spawned and is made again.
    for (const Ref<HeroDef>& def : _data->Def().Heroes) {
        const Ref<HeroView> spawned = FindHero(def->Id);
        const bool isPresent = RestrictionDefUtils::IsPasses(def->Restriction);
        if (isPresent && !spawned) {
            const HeroData data = _data->Get(def->Id);
            const Ref<HeroView> view = Spawn(*def, data);
            // A failed hero gets no entry in _spawned, so the next call tries it again.
            if (!view)
                continue;
            AddressablesUtils::RemoveCloneEnding(*view->Node());
            // The limit is on the squared length, so a saved place within about 0.00001 of the
            // origin counts as never placed. The spawn point itself counts as placed (its squared
            // length is 1,000,000): a hero saved there returns there, and FirstPosition is not
            // asked again.
            const bool isPlaced = glm::dot(data.Position, data.Position) >= UnplacedSquaredLength;
            view->SetOrientation(isPlaced ? data.Position : def->FirstPosition.value_or(HeroSpawnPoint), data.Rotation);
            view->SetSkin(data.Skin.value_or(""));
            _spawned.Set(def->Id, view);
        } else if (!isPresent && spawned) {
            Unspawn(spawned);
            _spawned.Remove(def->Id);
        }
    }
}

// Gives none on every failure, leaving nothing in the scene. The caller sets the place and the
// skin and keeps the view.
Ref<HeroView> HeroesController::Spawn(const HeroDef& def, const HeroData& data) {
    const Ref<Template> source = AddressablesUtils::Load<Template>(def.Prefab);
    if (!source)
        return nullptr;
    const Ref<SceneObject> parent = _heroParent;
    if (!parent) {
        Log::Error(fmt::format("There is no place in the world for the hero '{}'", EnumName(def.Id)));
        return nullptr;
    }
    // Made inactive, so that its path follower is off before anything of the hero starts: its doings switch it on. A
    // template that cannot be built is logged, and the other heroes come all the same.
    Ref<SceneObject> node;
    Log::Guard([&] { node = source->InstantiateInactive(parent, _container.Get()); });
    if (!node)
        return nullptr;
    if (const Ref<Engine::NavMeshAgent> follower = node->GetComponent<Engine::NavMeshAgent>())
        follower->SetEnabled(false);
    const Ref<HeroView> view = node->GetComponent<HeroView>();
    if (!view) {
        Log::Error(fmt::format("The hero template '{}' has no HeroView", def.Prefab));
        // Nothing else refers to the object yet, so it would stay under the parent, inactive and
        // out of reach of UnspawnAll.
        node->Destroy();
        return nullptr;
    }
    node->SetActive(true);
    if (const Ref<HeroSockets> sockets = node->GetComponent<HeroSockets>()) {
        // Put back before listening, so that the restored items are not written into the record again.
        sockets->RestorePersistentItems(data.Items);
        sockets->OnPersistentItemAdded.Subscribe(this, &HeroesController::OnPersistentItemAdded);
        sockets->OnPersistentItemRemoved.Subscribe(this, &HeroesController::OnPersistentItemRemoved);
    }
    return view;
}

// Leaves the entry in _spawned to the caller. The record has to be written first, since the place
// is read from the object that is destroyed at the end.
void HeroesController::Unspawn(const Ref<HeroView>& view) {
    UpdateHeroData(*view);
    if (const Ref<HeroSockets> sockets = view->Node()->GetComponent<HeroSockets>()) {
        // Stops listening before the object goes, so that items let go during its destruction
        // cannot be struck from the record.
        sockets->OnPersistentItemAdded.Unsubscribe(this, &HeroesController::OnPersistentItemAdded);
        sockets->OnPersistentItemRemoved.Unsubscribe(this, &HeroesController::OnPersistentItemRemoved);
    }
    view->Node()->Destroy();
}

void HeroesController::UnspawnAll() {
    for (const auto& [type, view] : _spawned)
        if (const Ref<HeroView> alive = view)
            Unspawn(alive);
    // Cleared after the walk, which Unspawn does not disturb because it leaves the map alone.
    _spawned.Clear();
}

void HeroesController::UpdateHeroData(const HeroView& view) {
    // Starts from the present record, so the skin and the items in it survive the new place and
    // rotation.
    HeroData data = _data->Get(view.Type);
    const Ref<SceneObject> node = view.Node();
    data.Position = node->Position();
    data.Rotation = EulerFromRotation(node->Rotation());
    _data->Set(data);
}

// Covers the heroes now in the scene; one that left through Unspawn had its place written then.
void HeroesController::Save() {
    for (const auto& [type, view] : _spawned)
        if (const Ref<HeroView> alive = view)
            UpdateHeroData(*alive);
}

Ref<HeroView> HeroesController::FindHero(HeroType type) const {
    const Weak<HeroView>* view = _spawned.Find(type);
    return view ? Ref<HeroView>(*view) : nullptr;
}

// A hero switched off by SetEnabled, or still waiting at the spawn point, is spawned but not on
// stage.
Ref<SceneObject> HeroesController::OnStage(HeroType type) const {
    const Ref<HeroView> view = FindHero(type);
    const Ref<SceneObject> node = view ? view->Node() : nullptr;
    return node && node->ActiveInHierarchy() && !IsAt(node->Position(), HeroSpawnPoint) ? node : nullptr;
}

// Throws when the hero is defined twice as well as when it is missing. The reference points into
// the definitions held by _data.
const HeroDef& HeroesController::DefOf(HeroType type) const {
    const auto& heroes = _data->Def().Heroes;
    const auto count = std::ranges::count(heroes, type, [](const Ref<HeroDef>& def) { return def->Id; });
    if (count != 1)
        throw std::logic_error(
            fmt::format("The heroes' definitions hold the hero '{}' {} times, not once", EnumName(type), count));
    return **std::ranges::find(heroes, type, [](const Ref<HeroDef>& def) { return def->Id; });
}

void HeroesController::SetAIActivity(bool isActive) {
    for (const auto& [type, weak] : _spawned) {
        const Ref<HeroView> view = weak;
        if (!view)
            continue;
        // Both conditions matter only when switching on. Switching off reaches a hero even at the
        // spawn point or with a failing restriction, so its doings cannot be left running.
        if (isActive && (IsAt(view->Node()->Position(), HeroSpawnPoint) ||
                         !RestrictionDefUtils::IsPasses(DefOf(type).AIRestriction)))
            continue;
        const Ref<IHeroAgent> agent = view->Agent();
        if (!agent)
            continue;
        // A hero saved on a seat, or left by a cutscene away from the walkable ground, would wait there for ever:
        // its doings start from the nearest edge of the ground instead.
        if (isActive && !IsNearTheGround(*view))
            agent->TryPlaceOnNavMesh();
        agent->SetAIActivity(isActive);
    }
}

void HeroesController::SetSkin(HeroType heroType, const std::string& skinId, bool setAsDefault) {
    HeroData data = _data->Get(heroType);
    data.Skin = skinId;
    if (setAsDefault)
        data.DefaultSkin = skinId;
    _data->Set(data);
    // A hero out of the scene is dressed later, when UpdateVisibility spawns it and reads the skin
    // from the record.
    if (const Ref<HeroView> view = FindHero(heroType))
        view->SetSkin(skinId);
}

void HeroesController::ClearSockets() {
    for (const auto& [type, weak] : _spawned)
        if (const Ref<HeroView> view = weak)
            if (const Ref<HeroSockets> sockets = view->Node()->GetComponent<HeroSockets>())
                sockets->RemoveAllTemporary();
}

void HeroesController::ClearAnimatorSlots() {
    for (const auto& [type, weak] : _spawned)
        if (const Ref<HeroView> view = weak)
            if (const Ref<IHeroAnimatorSlots> animator = view->HeroAnimator())
                animator->ReturnToStateMachine();
}

// The objects stay in _spawned while inactive, so Save still writes their places.
void HeroesController::SetEnabled(bool isEnabled) {
    for (const auto& [type, weak] : _spawned)
        if (const Ref<HeroView> view = weak)
            view->Node()->SetActive(isEnabled);
}

void HeroesController::OnPersistentItemAdded(Ref<HeroSockets> sockets, std::string itemId) {
    UpdateItems(*sockets, itemId, true);
}

void HeroesController::OnPersistentItemRemoved(Ref<HeroSockets> sockets, std::string itemId) {
    UpdateItems(*sockets, itemId, false);
}

void HeroesController::UpdateItems(const HeroSockets& sockets, const std::string& itemId, bool isAdded) {
    try {
        const Ref<HeroView> view = sockets.Node()->GetComponent<HeroView>();
        // Thrown into the handler below: a failure here ends as a log entry and does not travel
        // back into the sockets that raised the event.
        if (!view)
            throw std::logic_error(fmt::format("The sockets of '{}' belong to no hero", sockets.Node()->Name()));
        HeroData data = _data->Get(view->Type);
        if (isAdded)
            data.AddItem(itemId);
        else
            data.RemoveItem(itemId);
        _data->Set(data);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace TansyBrook

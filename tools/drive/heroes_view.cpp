/*
 * Turns the heroes standing in the running scene into JSON snapshots for the driver. Both entry
 * points look the controller up in the root container at the time of the call, find a view by hero
 * type and pass it to one routine that gathers place, agent state, animator flags, skin and items.
 * Nothing is kept between calls, and a missing controller or view gives an empty answer, not an
 * error.
 */
#include "drive/heroes_view.h"

#include <cmath>

#include <fmt/format.h>

#include "drive/script_line.h"
#include "engine/animation/animator/animator.h"
#include "engine/scene/scene_object.h"
#include "heroes/controller/heroes_controller.h"
#include "heroes/sockets/hero_sockets.h"
#include "heroes/sockets/installed_items.h"
#include "heroes/view/hero_agent.h"
#include "heroes/view/hero_view.h"
#include "heroes/volumes/hero_volume.h"
#include "heroes/volumes/hero_volume_manager.h"
#include "model/heroes/heroes_data.h"
#include "runtime/types/container.h"
#include "runtime/types/registry.h"

namespace TansyBrook {
namespace {

/// To the centimetre, so that a hero standing still reads the same from frame to frame.
Json Rounded(Vector3 vector) {
    Json json = Json::Array();
    // 1.237 becomes 123.7, then 124, then 1.24.
    for (int axis = 0; axis < 3; ++axis)
        json.Add(std::round(vector[axis] * 100) / 100);
    return json;
}

// A missing animator or an undeclared parameter reads as false; the order of the tests keeps
// GetBool from being asked for a parameter that the animator lacks.
bool Flag(const HeroView& view, std::string_view name) {
    const Ref<Engine::Animator> animator = view.Animator;
    return animator && animator->HasParameter(name) && animator->GetBool(name);
}

Json Describe(const HeroView& view) {
    const Ref<SceneObject> node = view.Node();
    const HeroData record = RootContainer().Resolve<HeroesData>()->Get(view.Type);
    Json hero = Json::Object();
    hero.Set("Position", Rounded(node->Position()));
    // Compared with the exact position, not the rounded one above, so a hero a millimetre from the
    // spawn point is on stage.
    hero.Set("OffStage", node->Position() == HeroesController::HeroSpawnPoint);
    // The volume manager is optional here: without it, or outside its volumes, Room is null.
    const Ref<HeroVolumeManager> volumes = RootContainer().TryResolve<HeroVolumeManager>();
    const Ref<HeroVolume> volume = volumes ? volumes->GetVolume(view) : nullptr;
    hero.Set("Room", volume ? Json(volume->Key()) : Json());
    const Ref<IHeroAgent> agent = const_cast<HeroView&>(view).Agent();
    // A null agent casts to null, so AI reads false. An agent that is not a Component also reads
    // false there, yet is still asked whether it is busy.
    const auto* doings = dynamic_cast<const Component*>(agent.Get());
    hero.Set("AI", doings && doings->Enabled());
    hero.Set("Busy", agent && agent->CheckIsBusy());
    hero.Set("Walking", Flag(view, "IsWalking"));
    hero.Set("Sitting", Flag(view, "IsSitting"));
    hero.Set("Talking", Flag(view, "IsTalking"));
    // An unset skin and an empty one both fall back to the default; the dereference is reached
    // just when a value is present.
    hero.Set("Skin", record.Skin.value_or("").empty() ? HeroView::GetDefaultHeroSkinId(view.Type) : *record.Skin);
    // Items that do not implement ICanBePersistentItem land in neither list, and a hero without
    // sockets gets two empty ones.
    Json kept = Json::Array(), lent = Json::Array();
    if (const Ref<HeroSockets> sockets = node->GetComponent<HeroSockets>())
        for (const HeroSocketController& socket : sockets->Sockets)
            for (const Ref<InstalledItem>& item : socket.Items())
                if (const auto* fromCatalogue = dynamic_cast<const ICanBePersistentItem*>(item.Get()))
                    (fromCatalogue->IsPersistent() ? kept : lent).Add(fromCatalogue->Id());
    hero.Set("Items", std::move(kept));
    hero.Set("Lent", std::move(lent));
    return hero;
}

/// None until the game has put its services together.
Ref<HeroesController> Controller() {
    return RootContainer().TryResolve<HeroesController>();
}

} // namespace

std::optional<Json> HeroesView::Read(std::string_view name) {
    // Unknown is itself a value of the enum and could parse, so it is refused by hand. This comes
    // before the controller is looked up, so a bad name throws even when there are no services
    // yet.
    const std::optional<HeroType> type = ParseEnum<HeroType>(name, true);
    if (!type || *type == HeroType::Unknown)
        throw DriveError(fmt::format("there is no hero '{}'", name));
    const Ref<HeroesController> controller = Controller();
    const Ref<HeroView> view = controller ? controller->FindHero(*type) : nullptr;
    return view ? std::optional(Describe(*view)) : std::nullopt;
}

Json HeroesView::ReadAll() {
    const Ref<HeroesController> controller = Controller();
    Json heroes = Json::Object();
    if (!controller)
        return heroes;
    // Heroes that are not in the scene are left out, not set to null.
    for (const HeroType type : EnumValues<HeroType>())
        if (const Ref<HeroView> view = controller->FindHero(type))
            heroes.Set(EnumName(type), Describe(*view));
    return heroes;
}

} // namespace TansyBrook

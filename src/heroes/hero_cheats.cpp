#include "heroes/hero_cheats.h"

#include "core/cheats/cheat_menu.h"
#include "core/random/random_utils.h"
#include "engine/scene/scene_object.h"
#include "heroes/controller/heroes_controller.h"
#include "heroes/sockets/hero_sockets.h"
#include "heroes/view/hero_view.h"
#include "heroes/wardrobe/wardrobe_window.h"
#include "runtime/types/registry.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

/// The sockets of the hero in the scene; none while it is not there or holds nothing.
Ref<HeroSockets> SocketsOf(const HeroesController& heroes, HeroType hero) {
    const Ref<HeroView> view = heroes.FindHero(hero);
    return view ? view->Node()->GetComponent<HeroSockets>() : nullptr;
}

} // namespace

void AddHeroCheats(CheatList& list) {
    list.Add<ShowWardrobeWindowCheat>(CheatSlot::ShowWardrobe);
    list.Add<AddRandomHeroItem>(CheatSlot::AddHeroItem, HeroType::Tansy, true);
    list.Add<AddRandomHeroItem>(CheatSlot::AddHeroItem, HeroType::Tansy, false);
    list.Add<RemoveHeroItems>(CheatSlot::RemoveHeroItems, HeroType::Tansy);
}

std::string AddRandomHeroItem::Name() const {
    return "Add random item to " + EnumName(Hero) + " (" + (IsPersistent ? "Persistent" : "Temporary") + ")";
}

void AddRandomHeroItem::Execute() {
    const Ref<HeroSockets> sockets = SocketsOf(*_heroes, Hero);
    if (!sockets)
        return;
    // With nothing to pick the empty id goes on, and the sockets say that they lack it.
    const std::string itemId = RandomUtils::GetRandomOrDefault(sockets->GetAllAvailableItems());
    // A kept item is reported only once it is in a socket, so that the hero's record never holds an id it cannot
    // show.
    if (IsPersistent)
        sockets->AddItemPersistent(itemId);
    else
        sockets->AddItem(itemId, false, {}, {});
}

std::string RemoveHeroItems::Name() const {
    return "Remove all items from " + EnumName(Hero);
}

void RemoveHeroItems::Execute() {
    if (const Ref<HeroSockets> sockets = SocketsOf(*_heroes, Hero))
        sockets->RemoveAll();
}

Task<> ShowWardrobeWindowCheat::Show() {
    CheatMenu::Close();
    co_await _windows->GetScreen<WardrobeWindow>()->CreateAndActivateAsync();
}

} // namespace TansyBrook

// The testers' commands of the heroes: an item of the hero's catalogue in its hands, for good or for now, all of them
// taken away again, and the wardrobe.
#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "defs/heroes/hero_type.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class HeroesController;
class HeroSockets;
class IWindowsService;

/// Adds the commands of this file to the menu.
void AddHeroCheats(CheatList& list);

/// Puts one item, picked at random from all the hero's sockets can hold, into its socket. A persistent one goes into
/// the hero's record and comes back after a restart; a temporary one stays until something clears the hands. Nothing
/// happens while the hero is not in the scene. The menu stays, so that it can be tapped again.
class AddRandomHeroItem final : public ICheat {
public:
    AddRandomHeroItem(HeroType hero, bool isPersistent) : Hero(hero), IsPersistent(isPersistent) {}

    std::string Name() const override;
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

    const HeroType Hero;
    const bool IsPersistent;

private:
    LazyInject<HeroesController> _heroes;
    std::vector<std::string> _tags = {"Heroes"};
};

/// Takes every item out of the hero's hands: the kept ones leave its record too. Nothing happens while the hero is not
/// in the scene. The menu stays.
class RemoveHeroItems final : public ICheat {
public:
    explicit RemoveHeroItems(HeroType hero) : Hero(hero) {}

    std::string Name() const override;
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

    const HeroType Hero;

private:
    LazyInject<HeroesController> _heroes;
    std::vector<std::string> _tags = {"Heroes"};
};

/// Leaves the menu and opens the wardrobe over what is there, as the Mall's wardrobe store does.
class ShowWardrobeWindowCheat final : public ICheat {
public:
    std::string Name() const override { return "Show WardrobeWindow"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override { Show(); }

private:
    Task<> Show();

    Inject<IWindowsService> _windows;
    std::vector<std::string> _tags = {"UI"};
};

} // namespace TansyBrook

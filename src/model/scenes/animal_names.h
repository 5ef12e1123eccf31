#pragma once

#include <string>
#include <vector>

#include "defs/heroes/hero_type.h"
#include "runtime/types/inject.h"
#include "runtime/values/ordered_map.h"

namespace TansyBrook {

class ILocalizationService;

struct AnimalNameSaveItem {
    TansyBrook::HeroType HeroType{};
    std::string Name;
};

struct AnimalNamesSave {
    std::vector<AnimalNameSaveItem> AnimalNames;
};

/// What the player calls the cat and the dog. A stored name is a finished text or a text key.
class AnimalNames : public virtual Object {
public:
    /// Draws default names in the current language.
    void Initialize();

    /// Logs an error and gives the empty text for a hero without a name.
    std::string GetName(HeroType animal) const;
    void SetName(HeroType animal, std::string name) { _names.Set(animal, std::move(name)); }

    AnimalNamesSave Save() const;
    void Load(const AnimalNamesSave& save);

private:
    Inject<ILocalizationService> _localization;
    OrderedMap<HeroType, std::string> _names;
};

} // namespace TansyBrook

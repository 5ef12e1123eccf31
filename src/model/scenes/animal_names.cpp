/*
 * Stores a name for each hero type, localizes it when it is read, and saves it in its stored form.
 * Initialize draws defaults for the cat and the dog, so it has to run before Load, or it would
 * replace the loaded names.
 */
#include "model/scenes/animal_names.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"

namespace TansyBrook {

DESCRIBE(AnimalNameSaveItem) {
    FIELD(HeroType);
    FIELD(Name);
}

DESCRIBE(AnimalNamesSave) {
    FIELD(AnimalNames);
}

void AnimalNames::Initialize() {
    SetName(HeroType::Cat, _localization->LocalizeRandomVariant("hero.cat.name", true));
    SetName(HeroType::Dog, _localization->LocalizeRandomVariant("hero.dog.name", true));
}

std::string AnimalNames::GetName(HeroType animal) const {
    if (const std::string* name = _names.Find(animal))
        return _localization->Localize(*name, true);
    Log::Error(fmt::format("Failed to find a name for animal '{}'", EnumName(animal)), LogMessageImportance::Low);
    return {};
}

AnimalNamesSave AnimalNames::Save() const {
    AnimalNamesSave save;
    for (const auto& [animal, name] : _names)
        save.AnimalNames.push_back({animal, name});
    return save;
}

void AnimalNames::Load(const AnimalNamesSave& save) {
    // Nothing is cleared first, so a hero missing from the save keeps the name it has.
    for (const auto& [animal, name] : save.AnimalNames)
        SetName(animal, name);
}

} // namespace TansyBrook

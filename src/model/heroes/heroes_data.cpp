/*
 * Keeps one record per character and turns the records into their saved form and back. Callers
 * work on copies: Get hands one out, and a change to it counts only once Set has put it into the
 * map. Restore goes through the same pair, so a save is merged into what is there and characters
 * it lacks stay untouched.
 */
#include "model/heroes/heroes_data.h"

#include "defs/game_def.h"
#include "defs/records/heroes_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(HeroSave) {
    FIELD(Type);
    FIELD(Position);
    FIELD(Rotation);
    FIELD(Skin);
    FIELD(DefaultSkin);
    FIELD(Items);
}

DESCRIBE(HeroesSave) {
    FIELD(Heroes);
}

DESCRIBE(HeroesData, Context) {}

void HeroData::AddItem(const std::string& id) {
    if (!Items)
        Items.emplace();
    Items->insert(id);
}

void HeroData::RemoveItem(const std::string& id) {
    if (Items)
        Items->erase(id);
}

const HeroesDef& HeroesData::Def() const {
    return *_gameDef->Heroes;
}

HeroData HeroesData::Get(HeroType type) const {
    HeroData data = _heroes.GetOr(type, HeroData{});
    // A fallback record carries the default type, so the asked one is stamped in; Set files the
    // record under this field.
    data.Type = type;
    return data;
}

void HeroesData::Set(const HeroData& data) {
    _heroes.Set(data.Type, data);
}

HeroesSave HeroesData::Save() const {
    std::vector<HeroSave> heroes;
    for (const auto& [type, data] : _heroes) {
        HeroSave& hero = heroes.emplace_back(HeroSave{.Type = static_cast<int>(data.Type),
                                                      .Position = data.Position,
                                                      .Rotation = data.Rotation,
                                                      .Skin = data.Skin,
                                                      .DefaultSkin = data.DefaultSkin});
        // A set emptied by RemoveItem is still written, as an empty list, which Restore treats
        // like none.
        if (data.Items)
            hero.Items.emplace(data.Items->begin(), data.Items->end());
    }
    return {std::move(heroes)};
}

void HeroesData::Restore(const HeroesSave& save) {
    if (!save.Heroes)
        return;
    for (const HeroSave& hero : *save.Heroes) {
        // Starting from the present record lets its items survive a save without them; the skins
        // are overwritten even by none.
        HeroData data = Get(static_cast<HeroType>(hero.Type));
        data.Position = hero.Position;
        data.Rotation = hero.Rotation;
        data.Skin = hero.Skin;
        data.DefaultSkin = hero.DefaultSkin;
        if (hero.Items && !hero.Items->empty())
            data.Items.emplace(hero.Items->begin(), hero.Items->end());
        Set(data);
    }
}

} // namespace TansyBrook

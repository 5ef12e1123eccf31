/*
 * Builds the scenes from the definitions, tracks the current scene and each scene's current room,
 * and saves them with the pets' names. Scenes share the room objects of LocationsData, so that
 * class has to be initialized first; otherwise the scenes come out without rooms.
 */
#include "model/scenes/scenes_data.h"

#include <algorithm>
#include <stdexcept>

#include "defs/game_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(SceneSave) {
    FIELD(Id);
    FIELD(CurrentLocationId);
}

DESCRIBE(ScenesSave) {
    FIELD(Scenes);
    FIELD(CurrentSceneId);
    FIELD(AnimalNames);
}

DESCRIBE(SceneData, Context) {
    PROPERTY(Def);
    PROPERTY(CurrentLocationVariableContext);
    PROPERTY(Locations);
}

DESCRIBE(ScenesData, Context) {
    PROPERTY(Scenes);
    PROPERTY(CurrentSceneVariableContext);
}

SceneData::SceneData(Ref<SceneDef> def, const LocationsData& locations) : Def(std::move(def)) {
    for (const std::string& id : Def->Locations) {
        if (const Ref<RoomData> room = locations.FindLocationDataById(id))
            Locations.push_back(room);
    }
    // This is the first room that was found, not always the first one listed: if "a" is unknown in
    // "a", "b", the scene opens in "b".
    if (!Locations.empty())
        SetCurrentLocation(Locations.front());
}

SceneSave SceneData::Save() const {
    return {Def->Id, CurrentLocation() ? CurrentLocation()->Def->Id : ""};
}

void ScenesData::Initialize() {
    if (_gameDef->Scenes.empty())
        throw std::runtime_error("The definitions have no scene");
    _scenes.clear();
    for (const Ref<SceneDef>& def : _gameDef->Scenes)
        _scenes.push_back(New<SceneData>(def, *_locations));
    SetCurrentScene(_scenes.front());
    _animalNames->Initialize();
}

ScenesSave ScenesData::Save() const {
    ScenesSave save{.CurrentSceneId = CurrentScene()->Def->Id, .AnimalNames = _animalNames->Save()};
    for (const Ref<SceneData>& scene : _scenes)
        save.Scenes.push_back(scene->Save());
    return save;
}

void ScenesData::Restore(const ScenesSave& save) {
    const std::string& id = save.CurrentSceneId;
    const auto current = std::ranges::find_if(_scenes, [&](const auto& scene) { return scene->Def->Id == id; });
    // The id has to be defined now and also have a record in the save. Otherwise the current scene
    // stays, which right after Initialize is the first one.
    if (current != _scenes.end() && std::ranges::count(save.Scenes, id, &SceneSave::Id) > 0)
        SetCurrentScene(*current);
    _animalNames->Load(save.AnimalNames);
}

} // namespace TansyBrook

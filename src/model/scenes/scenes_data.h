#pragma once

#include <string>
#include <vector>

#include "binding/variable_context.h"
#include "defs/records/scene_def.h"
#include "model/scenes/animal_names.h"
#include "model/scenes/locations_data.h"

namespace TansyBrook {

struct SceneSave {
    std::string Id;
    /// Written for whoever reads the document; a scene always opens in its first room.
    std::string CurrentLocationId;
};

struct ScenesSave {
    std::vector<SceneSave> Scenes;
    std::string CurrentSceneId;
    AnimalNamesSave AnimalNames;
};

/// A part of the world and its rooms.
class SceneData : public Context {
public:
    /// Room ids that `locations` does not know are left out.
    SceneData(Ref<SceneDef> def, const LocationsData& locations);

    /// None in a scene without rooms.
    Ref<RoomData> CurrentLocation() const { return CurrentLocationVariableContext->Value(); }
    void SetCurrentLocation(const Ref<RoomData>& room) { CurrentLocationVariableContext->SetValue(room); }
    SceneSave Save() const;

    const Ref<SceneDef> Def;
    const Ref<VariableContext<RoomData>> CurrentLocationVariableContext = New<VariableContext<RoomData>>();
    std::vector<Ref<RoomData>> Locations;
};

/// The scenes, the one that the world shows, and the pets' names.
class IScenesData : public virtual Object {
public:
    virtual const std::vector<Ref<SceneData>>& Scenes() const = 0;
    virtual Ref<SceneData> CurrentScene() const = 0;
    virtual void SetCurrentScene(const Ref<SceneData>& scene) = 0;
    virtual Ref<TansyBrook::AnimalNames> AnimalNames() const = 0;
};

class ScenesData : public Context, public IScenesData {
public:
    /// Makes the first scene current; throws when none is defined.
    void Initialize();

    const std::vector<Ref<SceneData>>& Scenes() const override { return _scenes; }
    Ref<SceneData> CurrentScene() const override { return CurrentSceneVariableContext->Value(); }
    void SetCurrentScene(const Ref<SceneData>& scene) override { CurrentSceneVariableContext->SetValue(scene); }
    Ref<TansyBrook::AnimalNames> AnimalNames() const override { return _animalNames; }

    ScenesSave Save() const;
    void Restore(const ScenesSave& save);

    const Ref<VariableContext<SceneData>> CurrentSceneVariableContext = New<VariableContext<SceneData>>();

private:
    Inject<GameDef> _gameDef;
    Inject<LocationsData> _locations;
    std::vector<Ref<SceneData>> _scenes;
    const Ref<TansyBrook::AnimalNames> _animalNames = New<TansyBrook::AnimalNames>();
};

} // namespace TansyBrook

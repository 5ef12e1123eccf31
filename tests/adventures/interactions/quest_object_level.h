// A small adventure level built without a scene, with the objects the player uses and the savers that keep them: a
// strip of ground with the character at its start, a gate further along that gives gold and takes a stone and whose
// animator and particles follow its activation, a bridge to
// mend, a well that is used on the tap, a chest, a rock that moves, and two obstacles at the far end. Each placed
// object has the persistent id the baker would give it. The quest "Light" starts once a key is found, and completes
// with five stones.
#pragma once

#include <fmt/format.h>

#include "adventures/controller/adventure_controller.h"
#include "adventures/controller/adventure_installer.h"
#include "adventures/interactions/interaction_objects.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/persistent_id.h"
#include "model/adventures/adventures_data.h"
#include "persistence/game_state_controller.h"
#include "support/main_screen_test.h"

namespace TansyBrook {

constexpr std::string_view QuestObjectAdventures = R"({"Adventures": [{"Id": "Brook",
    "QuestObjects": [
        {"Id": "Gate", "Name": "adventures.item.Key", "ActionName": "adventures.item.Key",
         "Description": "adventures.dynamite.description",
         "Objectives": [{"Id": "stone", "Name": "adventures.item.Stone", "Condition": [{"$Type": "ItemsRestrictionDef", "Type": "Stone", "Amount": 1}]}],
         "Reward": {"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 7}},
        {"Id": "Chest", "Reward": {"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 50}},
        {"Id": "Bridge"}],
    "Quests": [{"Id": "Light", "Restriction": [{"$Type": "ItemsRestrictionDef", "Type": "Key", "Amount": 1}],
                "Objectives": [{"Id": "stones", "Condition": [{"$Type": "ItemsRestrictionDef", "Type": "Stone",
                                                               "Amount": 5}]}]}]}]})";

class QuestObjectLevelTest : public MainScreenTest {
protected:
    QuestObjectLevelTest() {
        WriteContent("Defs/Adventures.json", QuestObjectAdventures);
        // The level's lessons would hold the saves off while they play.
        WriteContent("Defs/Tutorials.json", R"({"Tutorials": []})");
        Restart();
        Resolve<IGameStateController>()->SetEnabled(true);
        _adventure = Resolve<AdventureController>()->InitAdventure("Brook");
    }
    ~QuestObjectLevelTest() override { UnloadLevel(); }

    static std::string Id(std::string_view name) { return PersistentId::FromName("Brook", name); }

    /// The level as the loader builds it; the restore of the level state runs inside.
    void LoadLevel() {
        std::string cells;
        for (int x = 0; x < 10; ++x)
            cells += fmt::format(R"({}{{"Cell": [{}, 0, 0], "Tile": 0}})", x > 0 ? "," : "", x);
        _root = Instantiate(fmt::format(R"({{"name": "Brook", "AdventureLevel": {{}}, "children": [
            {{"name": "Ground", "Tilemap": {{"Layout": {{"CellSize": [1.73, 2]}}, "Palette": [{{}}], "Cells": [{}]}},
              "NavMeshSurface": {{}}}},
            {{"name": "Character", "NavMeshAgent": {{"Speed": 20, "Acceleration": 400}},
              "AdventureCharacterController": {{}}}},
            {{"name": "Gate", "position": [5.19, 0, 0], "ActivatableQuestObject": {{}}, "PersistentId": {{"Guid": "{}"}},
              "ActivatableObjectStateSaver": {{}}, "Animator": {{"Parameters": {{"IsOpen": false}}}},
              "ActivatableQuestObjectAnimator": {{"animator": ".", "isActivatedPropertyName": "IsOpen"}},
              "ActivatableQuestObjectParticles": {{"Particles": "Burst", "IdleParticles": "Idle"}},
              "children": [{{"name": "Burst", "ParticleSystem": {{}}}}, {{"name": "Idle", "ParticleSystem": {{}}}}]}},
            {{"name": "Bridge", "BuildQuestObject": {{"broken": "Broken", "built": "Built"}},
              "PersistentId": {{"Guid": "{}"}}, "ActivatableObjectStateSaver": {{}},
              "children": [{{"name": "Broken"}}, {{"name": "Built"}}]}},
            {{"name": "Well", "ActivatableQuestObject": {{}}, "SkipActivationHud": {{}},
              "PersistentId": {{"Guid": "{}"}}, "ActivatableObjectStateSaver": {{}}}},
            {{"name": "Chest", "ChestObject": {{"closed": "Closed", "opened": "Open"}}, "PersistentId": {{"Guid": "{}"}},
              "ActivatableObjectStateSaver": {{}}, "children": [{{"name": "Closed"}}, {{"name": "Open"}}]}},
            {{"name": "Rock", "position": [1, 2, 0], "PersistentId": {{"Guid": "{}"}}, "TransformStateSaver": {{}}}},
            {{"name": "Log", "position": [12.11, 0, 0], "DestructableObstacle": {{"energyCost": 5}},
              "PersistentId": {{"Guid": "{}"}}, "DestructableObstacleStateSaver": {{}}}},
            {{"name": "Stump", "position": [13.84, 0, 0], "DestructableObstacle": {{"energyCost": 2}},
              "PersistentId": {{"Guid": "{}"}}, "DestructableObstacleStateSaver": {{}}}}]}})",
                                        cells, Id("Gate"), Id("Bridge"), Id("Well"), Id("Chest"), Id("Rock"), Id("Log"),
                                        Id("Stump")));
        _level = RootContainer().CreateChild();
        InstallAdventureLevel(*_level, {_root});
        const Ref<NavMeshSurface> ground = _root->GetComponentInChildren<NavMeshSurface>();
        RunUntil([ground] { return ground->Instance() && !ground->IsBuilding(); });
        Object<NavMeshAgent>("Character")->Warp({0, 0, 0});
        RunFrames(2);
    }
    void UnloadLevel() {
        if (!_level)
            return;
        TearDownAdventureLevel(*std::exchange(_level, nullptr));
        std::exchange(_root, nullptr)->Destroy();
        RunFrames(2);
    }

    template <class T = ActivatableQuestObject>
    Ref<T> Object(std::string_view name) const {
        for (const Ref<SceneObject>& child : _root->Children()) {
            if (child->Name() == name)
                return child->GetComponent<T>();
        }
        return nullptr;
    }
    Ref<SceneObject> Node(std::string_view name) const { return _root->Find(name); }
    /// The level's own; the shipped event makes its adventure the current one once the level has come up.
    const Ref<AdventureData>& Adventure() const { return _adventure; }
    static void Save() { Resolve<IGameStateController>()->Save(false); }

    Ref<SceneObject> _root;
    Ref<Container> _level;

private:
    Ref<AdventureData> _adventure;
};

} // namespace TansyBrook

// A small adventure level for the tests of the character and the input: hex ground with a lock across it.
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "adventures/character/adventure_character_controller.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/scene_object.h"

namespace TansyBrook {

/// Three rows of twelve hex cells a unit wide, from x = 0 to 11 along z = 0, with a band of locked ground across the
/// middle, x = 4.6 to 5.4. The character, a puppet of two cards leaning back, stands at x = 9, east of the lock,
/// facing +z.
template <class Base>
class SmallLevel : public Base {
protected:
    SmallLevel() {
        std::string cells;
        for (int y = -1; y <= 1; ++y)
            for (int x = 0; x < 12; ++x)
                cells += fmt::format(R"({}{{"Cell": [{}, {}, 0], "Tile": 0}})", cells.empty() ? "" : ",", x, y);
        _level = Base::Instantiate(R"({"name": "Level", "children": [
            {"name": "Ground", "Tilemap": {"Layout": {"CellSize": [1, 1.1547]}, "Palette": [{}], "Cells": [)" +
                                   cells +
                                   R"(]}, "NavMeshSurface": {}},
            {"name": "Lock", "position": [5, 0, 0],
             "NavMeshZone": {"Points": [[-0.4, -3], [0.4, -3], [0.4, 3], [-0.4, 3]], "Area": 3}},
            {"name": "Character", "position": [9, 0, 0],
             "NavMeshAgent": {"Speed": 3, "AngularSpeed": 360, "StoppingDistance": 0.05, "UpdateRotation": false},
             "AdventureCharacterController": {"TeleportationThresh": 100},
             "FadeEffect": {"WholeObject": true, "Speed": 2, "DitherDuration": 0.5},
             "Animator": {"Parameters": {"Speed": 0, "Action": 0}},
             "HeroSockets": {"Sockets": [{"Id": "RightHand", "Point": "Hand"}]},
             "AdventureCharacterAnimator": {"Actions": [{"ActionType": "Axe", "Prefab": "Heroes/Items/Brush"}]},
             "children": [{"name": "Puppet", "rotation": [-26, 0, 0], "children": [
                {"name": "Body", "CutOut": {}}, {"name": "Head", "CutOut": {}}, {"name": "Hand"}]}]}]})");
        const Ref<NavMeshSurface> surface = _level->GetComponentInChildren<NavMeshSurface>();
        Base::RunUntil([surface] { return !surface->IsBuilding(); });
        // Placed on the mesh once there is one.
        Agent()->SetEnabled(false);
        Agent()->SetEnabled(true);
    }

    Ref<SceneObject> Character() const { return _level->Find("Character"); }
    Ref<AdventureCharacterController> Controller() const {
        return Character()->template GetComponent<AdventureCharacterController>();
    }
    Ref<NavMeshAgent> Agent() const { return Character()->template GetComponent<NavMeshAgent>(); }
    Vector3 Forward() const { return Character()->Rotation() * Vector3(0, 0, 1); }

    /// Runs the move to its end; true when it failed as a refused move.
    bool Refused(const Task<>& move) {
        Base::RunUntil([&] { return move.IsCompleted(); });
        try {
            move.Result();
            return false;
        } catch (const CharacterMoveException& error) {
            EXPECT_STREQ(error.what(), "Character can't move to point");
            return true;
        }
    }

    Ref<SceneObject> _level;
};

} // namespace TansyBrook

#pragma once

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "heroes/ai/hero_agent.h"
#include "heroes/ai/hero_ai_installer.h"
#include "heroes/controller/heroes_controller.h"
#include "heroes/view/hero_view.h"
#include "model/heroes/heroes_data.h"
#include "runtime/types/container.h"
#include "support/model_test.h"

namespace TansyBrook {

/// The three heroes, always in the cottage, each a bare puppet whose doings run the tree of the test. Heroes and
/// interactions are made in a child container that holds the controller and the registry of the interactions.
class HeroesInScopeTest : public ModelTest {
protected:
    /// The heroes' definitions and templates, whose HeroAgent runs `tree` (in place or a key), in a new game.
    void WriteHeroes(std::string_view tree) {
        WriteContent("Defs/Heroes.json", R"({"Heroes": [
            {"Id": "Tansy", "Prefab": "Probe/Tansy", "FirstPosition": [1, 0, 1]},
            {"Id": "Cat", "Prefab": "Probe/Cat", "FirstPosition": [2, 0, 1]},
            {"Id": "Dog", "Prefab": "Probe/Dog", "FirstPosition": [3, 0, 1]}]})");
        for (const std::string type : {"Tansy", "Cat", "Dog"})
            WriteContent(fmt::format("Templates/Probe/{}.json", type), fmt::format(R"({{"name": "{0}",
                "HeroView": {{"Type": "{0}", "Animator": "."}},
                "Animator": {{"Parameters": {{"IsWalking": false}}}},
                "NavMeshAgent": {{"Enabled": false, "Speed": 1.5, "StoppingDistance": 0.05, "UpdateRotation": false}},
                "HeroAgent": {{"Enabled": false, "Tree": {1}}},
                "SceneTag": {{"Tag": "Hero"}}, "BoxCollider": {{"Size": [0.4, 1, 0.4]}}, "HeroVolumeRegistrator": {{}},
                "children": [{{"name": "Puppet"}}]}})",
                                                                                   type, tree));
        Restart();
    }
    /// The heroes' container and the heroes in it.
    void MakeHeroes() {
        _scope = RootContainer().CreateChild();
        InstallHeroAI(*_scope);
        _heroes = _scope->Create<HeroesController>(Resolve<HeroesData>(), Place(""), _scope);
        _scope->BindInstance(_heroes);
        _heroes->UpdateVisibility();
    }

    Ref<HeroView> Hero(HeroType type) const { return _heroes->FindHero(type); }
    Ref<HeroAgent> AgentOf(HeroType type) const { return Hero(type)->Node()->GetComponent<HeroAgent>(); }
    Ref<SceneObject> Place(const std::string& components, Vector3 position = Vector3(0)) const {
        const std::string json = fmt::format(R"({{"name": "Spot"{}}})", components.empty() ? "" : ", " + components);
        const Ref<SceneObject> node = New<Template>("Spot", Json::Parse(json))->Instantiate(nullptr, _scope);
        node->SetPosition(position);
        return node;
    }

    Ref<Container> _scope;
    Ref<HeroesController> _heroes;
};

} // namespace TansyBrook

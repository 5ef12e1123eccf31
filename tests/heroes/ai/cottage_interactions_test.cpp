#include <memory>

#include <fmt/format.h>

#include "core/service_locator.h"
#include "engine/graphs/behaviour_tree.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scene_object.h"
#include "heroes/ai/interactions/hero_interaction.h"
#include "rooms/world/world_view.h"
#include "support/scripted_play.h"

// What the cottage's rooms offer the heroes to do, in the whole running game: each interaction's trees load, and each
// of its points is on the navigation mesh, reached from the kitchen by a path.

namespace TansyBrook {
namespace {

struct Seen {
    std::vector<std::string> Interactions;
    std::vector<std::string> Faults;
};

void LookAtTheInteractions(Seen& seen) {
    const Ref<SceneObject> scene = ServiceLocatorHack::Resolve<WorldView>()->Node();
    // Where the heroes first come in.
    const Vector3 kitchen{0, 0, -1.5f};
    for (const Ref<HeroInteractionBase>& interaction : scene->GetComponentsInChildren<HeroInteractionBase>(true)) {
        const std::string name = interaction->Node()->Name();
        seen.Interactions.push_back(name);
        const auto fault = [&](const std::string& what) { seen.Faults.push_back(name + ": " + what); };
        for (const HeroType hero : interaction->AllowedHeroes())
            try {
                New<Engine::BehaviourTreeInstance>(interaction->GetBehaviour(hero), interaction->Node(),
                                                   New<Engine::BtBlackboard>(), nullptr);
            } catch (const std::exception& error) {
                fault(fmt::format("its tree does not load: {}", error.what()));
                break;
            }
        const Ref<Engine::BtBlackboard> variables = interaction->GetBlackboard();
        if (!variables || variables->Variables().Empty()) {
            fault("it has no points");
            continue;
        }
        for (const auto& [variable, value] : variables->Variables()) {
            const Weak<Object>* object = std::get_if<Weak<Object>>(&value.Value);
            if (!object)
                continue;
            const Ref<SceneObject> point = *object ? Ref<Object>(*object).As<SceneObject>() : nullptr;
            if (!point) {
                fault(variable + " is no point of the scene");
                continue;
            }
            // A seat is above the furniture: the hero walks to the nearest walkable ground below it and slides
            // onto it from there. A place to stand is on the ground itself.
            const bool isSeat = point->Position().y > 0.01f;
            const Vector3 ground{point->Position().x, 0, point->Position().z};
            const auto onMesh = Navigation::SamplePosition(ground, isSeat ? 0.4f : 0.05f);
            if (!onMesh) {
                fault(variable + " is off the mesh");
                continue;
            }
            const NavMeshPath path = Navigation::CalculatePath(kitchen, onMesh->Position);
            if (path.Corners.size() < 2 || glm::distance(path.Corners.back(), onMesh->Position) > 0.05f)
                fault(fmt::format("no path from the kitchen to {} ({} corners)", variable, path.Corners.size()));
        }
    }
}

TEST(CottageInteractionsTest, EachInteractionsTreeLoadsAndItsPointsAreOnTheMeshWithAPathToThem) {
    const auto seen = std::make_shared<Seen>();
    LookOnSecondStart([seen] { LookAtTheInteractions(*seen); });
    EXPECT_THAT(seen->Interactions,
                testing::UnorderedElementsAre("GardenBench", "GardenChat", "KitchenBench", "KitchenChat", "CatCushion",
                                              "ParlourChat", "Easel", "BedroomBed", "CatBasket", "BedroomChat",
                                              "PorchSeat", "PorchChat"));
    EXPECT_THAT(seen->Faults, testing::IsEmpty());
}

} // namespace
} // namespace TansyBrook

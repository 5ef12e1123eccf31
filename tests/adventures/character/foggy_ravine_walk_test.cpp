// The hedgehog on the shipped first level: its ground is one navigation mesh, and every cell of the starting area is
// within its reach.
#include <gmock/gmock.h>

#include "adventures/character/adventure_character_animator.h"
#include "adventures/character/adventure_character_controller.h"
#include "engine/assets/assets.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/persistent_id.h"
#include "engine/scene/scene_object.h"
#include "engine/tilemaps/tilemap.h"
#include "heroes/speech/speaker.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

using FoggyRavineWalkTest = ServicesTest;

// Loads the shipped level itself, so a change to its ground, its character or its starting area
// can fail here without any change to the code. Each painted cell is only asked about, which is
// cheap, and then one real walk is made to the farthest of them.
TEST_F(FoggyRavineWalkTest, TheCharacterStandsOnTheGroundAndReachesEveryCellOfTheStartingArea) {
    const Ref<SceneObject> level = Resolve<Assets>()->Instantiate("FoggyRavine_1");
    const Ref<NavMeshSurface> surface = level->Find("Ground")->GetComponent<NavMeshSurface>();
    ASSERT_TRUE(surface) << "the ground builds the level's mesh";
    // The mesh is built over several frames, and no path can be relied on before it is finished.
    RunUntil([surface] { return !surface->IsBuilding(); });
    const Ref<SceneObject> character = level->Find("Character");
    const Ref<AdventureCharacterController> controller = character->GetComponent<AdventureCharacterController>();
    ASSERT_TRUE(controller);
    EXPECT_TRUE(character->GetComponent<AdventureCharacterAnimator>());
    EXPECT_TRUE(character->GetComponentInChildren<Speaker>()) << "it can say where it cannot go";
    // The id is derived from these two strings, so changing either would give the character
    // another id than the one its place is saved under.
    EXPECT_EQ(character->GetComponent<PersistentId>()->Guid, PersistentId::FromName("Adventures/World", "Character"))
        << "its place is saved under the id of its name";
    RunFrames(1);

    const Ref<Tilemap> start = level->Find("Areas/Main_0")->GetComponent<Tilemap>();
    // Without this, an area with no cells would pass, as the loop would have nothing to check.
    ASSERT_GT(start->TileCount(), 0);
    // Starting from the character's own place gives a distance of 0, so the first cell away from
    // it takes over.
    Vector3 farthest = character->Position();
    for (const Vector3Int& cell : start->PaintedCells()) {
        const Vector3 centre = start->CellToWorld(cell);
        EXPECT_TRUE(controller->CanMoveTo(centre)) << fmt::format("cell [{}, {}]", cell.x, cell.y);
        if (glm::distance(centre, character->Position()) > glm::distance(farthest, character->Position()))
            farthest = centre;
    }
    // The move may end within reach of the cell instead of on it, which is why the check below
    // allows a distance of up to 1.
    Await(controller->TryMoveTo(farthest, true));
    EXPECT_TRUE(character->GetComponent<NavMeshAgent>()->IsOnNavMesh());
    EXPECT_LT(glm::distance(character->Position(), farthest), 1.0f) << "a walk across the area arrives";
    level->Destroy();
}

} // namespace
} // namespace TansyBrook

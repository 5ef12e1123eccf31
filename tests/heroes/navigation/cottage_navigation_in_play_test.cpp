#include <memory>

#include "camera/effects/effects_service.h"
#include "camera/effects/path_dotted_line_effect.h"
#include "core/service_locator.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scene_object.h"
#include "heroes/navigation/nav_mesh_activator.h"
#include "rooms/views/room_view.h"
#include "rooms/world/scene_view.h"
#include "rooms/world/world_view.h"
#include "support/scripted_play.h"

// The cottage's navigation in the whole running game: where the heroes can walk once the world is shown.

namespace TansyBrook {
namespace {

struct Seen {
    bool IsRegistered = false;
    std::vector<std::string> RoomsOnTheMesh;
    NavMeshPath KitchenToParlour;
    int DotsPlaced = 0;
    float DotSpacing = 1;
};

void LookAtTheCottage(Seen& seen) {
    const Ref<WorldView> world = ServiceLocatorHack::Resolve<WorldView>();
    const Ref<NavMeshActivator> activator = world->SceneView()->Node()->GetComponentInChildren<NavMeshActivator>();
    ASSERT_TRUE(activator);
    seen.IsRegistered = Navigation::IsLive(activator->Instance());
    Vector3 kitchen{0}, parlour{0};
    for (const std::string room : {"Garden", "Kitchen", "Parlour", "Studio"}) {
        Ref<RoomView> view;
        ASSERT_TRUE(world->TryFindView(room, view)) << room;
        // In front of the room's furniture, where a hero comes in.
        const Vector3 front = view->Node()->TransformPoint({0, 0, -1.5f});
        if (Navigation::InstanceAt(front) == activator->Instance())
            seen.RoomsOnTheMesh.push_back(room);
        if (room == "Kitchen")
            kitchen = front;
        if (room == "Parlour")
            parlour = front;
    }
    seen.KitchenToParlour = Navigation::CalculatePath(kitchen, parlour);

    const auto effect = ServiceLocatorHack::Resolve<IEffectsService>()->Get<PathDottedLineEffect>("PathLine");
    const NavMeshPath& path = seen.KitchenToParlour;
    effect->DisplayPath(path.Corners, effect->CalculateShowingDuration(path.Length()));
    seen.DotsPlaced = static_cast<int>(effect->DotsPool->UsedItems().size());
    seen.DotSpacing = effect->DistanceBetweenDots;
}

TEST(CottageNavigationInPlayTest, EveryRoomIsOnTheMeshAndTheWayFromTheKitchenToTheParlourGoesThroughTheDoor) {
    const auto seen = std::make_shared<Seen>();
    LookOnSecondStart([seen] { LookAtTheCottage(*seen); });
    EXPECT_TRUE(seen->IsRegistered);
    EXPECT_THAT(seen->RoomsOnTheMesh, testing::ElementsAre("Garden", "Kitchen", "Parlour", "Studio"));
    const NavMeshPath& path = seen->KitchenToParlour;
    ASSERT_EQ(path.Status, NavMeshPathStatus::Complete);
    // One link is crossed, the door in the wall between the rooms, at x = 3.2.
    ASSERT_EQ(path.LinkStarts.size(), 1u);
    const Vector3 doorStart = path.Corners[path.LinkStarts[0]], doorEnd = path.Corners[path.LinkStarts[0] + 1];
    EXPECT_LT(doorStart.x, 3.2f);
    EXPECT_GT(doorEnd.x, 3.2f);
    EXPECT_NEAR(doorStart.z, -0.3f, 0.25f);
    for (const Vector3& corner : path.Corners)
        EXPECT_TRUE(corner.x < 3 || corner.x > 3.4f || std::abs(corner.z + 0.3f) < 0.25f);
    // The path line draws it, a dot a spacing along the way.
    EXPECT_EQ(seen->DotsPlaced, static_cast<int>(std::floor(path.Length() / seen->DotSpacing)) + 1);
}

} // namespace
} // namespace TansyBrook

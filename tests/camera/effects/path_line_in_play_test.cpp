#include <memory>

#include "camera/effects/effects_service.h"
#include "camera/effects/path_dotted_line_effect.h"
#include "core/service_locator.h"
#include "rooms/camera/gallery_camera.h"
#include "rooms/views/room_view.h"
#include "rooms/world/world_view.h"
#include "support/scripted_play.h"

// The dotted path in the whole running game, drawn over the kitchen's floor as an adventure's hint draws its route.

namespace TansyBrook {
namespace {

/// What the line went through, frame by frame.
struct Seen {
    int Placed = 0;
    int MostShown = 0;
    /// Every dot that was shown stood in the camera's view.
    bool AllInView = true;
    int ShownAtLast = 0;
    bool WasBackInPool = false;
};

/// Shows the path, hides it after a while, and watches the dots; lives on a root object of its own.
class PathWatcher final : public Component {
public:
    std::shared_ptr<Seen> Seen;
    Ref<PathDottedLineEffect> Effect;
    double HideAfter = 0;

protected:
    void Update() override {
        _elapsed += 1.0 / 60;
        if (!_isHidden && _elapsed >= HideAfter) {
            _isHidden = true;
            Effect->Hide();
        }
        const Ref<GalleryCamera> camera = ServiceLocatorHack::Resolve<WorldView>()->Camera();
        int shown = 0;
        for (const Weak<PathDot>& weak : Effect->DotsPool->UsedItems()) {
            const Ref<PathDot> dot = weak;
            if (!dot || !dot->Node()->ActiveInHierarchy())
                continue;
            ++shown;
            const Vector3 seen = camera->Camera()->RealCamera()->WorldToViewportPoint(dot->Node()->Position());
            Seen->AllInView &= seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1 && seen.z > 0;
        }
        Seen->MostShown = std::max(Seen->MostShown, shown);
        Seen->ShownAtLast = shown;
        Seen->WasBackInPool = !Effect->Node()->Active();
    }

private:
    double _elapsed = 0;
    bool _isHidden = false;
};

/// Draws the route over the kitchen's floor, before the camera, and starts watching it.
void ShowRoute(const std::shared_ptr<Seen>& seen) {
    const Ref<WorldView> world = ServiceLocatorHack::Resolve<WorldView>();
    Ref<RoomView> kitchen;
    ASSERT_TRUE(world->TryFindView("Kitchen", kitchen));
    // The start puts the camera on the hedgehog, wherever her walks took her, so the route moves along with it.
    const Vector3 along(world->Camera()->Camera()->RealCamera()->Node()->Position().x - kitchen->Node()->Position().x,
                        0, 0);
    // From the door round the table to the shelf, along the floor.
    std::vector<Vector3> route;
    for (const Vector3& corner :
         {Vector3(-2.6f, 0, -1.6f), Vector3(-0.6f, 0, -1.6f), Vector3(1.2f, 0, -0.6f), Vector3(2.2f, 0, 0.9f)})
        route.push_back(kitchen->Node()->TransformPoint(corner) + along);
    float length = 0;
    for (size_t corner = 1; corner < route.size(); ++corner)
        length += glm::distance(route[corner - 1], route[corner]);

    const auto effect = ServiceLocatorHack::Resolve<IEffectsService>()->Get<PathDottedLineEffect>("PathLine");
    const float duration = effect->CalculateShowingDuration(length);
    EXPECT_FLOAT_EQ(duration, 0.5f);
    effect->DisplayPath(route, duration);
    // One a spacing back from the end, and the end's own.
    seen->Placed = static_cast<int>(effect->DotsPool->UsedItems().size());
    EXPECT_EQ(seen->Placed, static_cast<int>(std::floor(length / effect->DistanceBetweenDots)) + 1);

    const Ref<SceneObject> watching = SceneObject::Create("PathWatcher");
    const Ref<PathWatcher> watcher = watching->AddComponent<PathWatcher>();
    watcher->Seen = seen;
    watcher->Effect = effect;
    watcher->HideAfter = 2;
}

TEST(PathLineInPlayTest, TheDotsPopInAlongTheRouteOverTheCottageAndShrinkAwayAfterTheHide) {
    const auto seen = std::make_shared<Seen>();
    // On the second start, so that no cutscene plays over the line.
    LookOnSecondStart([seen] { ShowRoute(seen); }, 7);
    EXPECT_GE(seen->Placed, 8);
    EXPECT_EQ(seen->MostShown, seen->Placed);
    EXPECT_TRUE(seen->AllInView);
    EXPECT_EQ(seen->ShownAtLast, 0);
    EXPECT_TRUE(seen->WasBackInPool);
}

} // namespace
} // namespace TansyBrook

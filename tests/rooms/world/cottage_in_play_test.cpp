#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "core/events/global_event_type.h"
#include "core/events/global_events.h"
#include "core/service_locator.h"
#include "model/scenes/locations_data.h"
#include "rooms/camera/gallery_camera.h"
#include "rooms/camera/shaker.h"
#include "rooms/weather/weather_controller.h"
#include "rooms/world/scene_view.h"
#include "rooms/world/world_view.h"
#include "support/scripted_play.h"

// The cottage in the whole running game, from a fresh start, as a player meets it.

namespace TansyBrook {
namespace {

Ref<WorldView> World() {
    return ServiceLocatorHack::Resolve<WorldView>();
}

const std::string Herbs = "Kitchen_HerbBunch";

/// What the world went through, frame by frame, from the main screen on.
struct Seen {
    int Binds = 0;
    bool WasUnbound = false;
    float HighestLift = 0;
    /// Whether the kitchen's herbs were shown at the first frame, and at the last.
    bool HerbsAtFirst = false, HerbsAtLast = false;
};

/// Lives on a root object of its own, which a picture leaves alone.
class WorldWatcher final : public Component {
public:
    std::shared_ptr<Seen> Seen;

protected:
    void Update() override {
        const Ref<WorldView> world = World();
        Seen->WasUnbound |= !world->SceneView();
        const Ref<RoomData> kitchen = ServiceLocatorHack::Resolve<LocationsData>()->FindLocationDataById("Kitchen");
        Seen->HerbsAtLast = kitchen->Decors.ContainsKey(Herbs);
        if (_frames++ == 0)
            Seen->HerbsAtFirst = Seen->HerbsAtLast;
        const Ref<Shaker> shaker = world->Camera() ? Ref<Shaker>(world->Camera()->Shaker) : nullptr;
        if (!shaker)
            return;
        const float height = shaker->Node()->LocalPosition().y;
        _rest = _rest.value_or(height);
        Seen->HighestLift = std::max(Seen->HighestLift, height - *_rest);
    }

private:
    int _frames = 0;
    std::optional<float> _rest;
};

TEST(CottageInPlayTest, APictureUnloadsTheWorldAndComingBackBindsItShakesTheCameraAndUpdatesTheDecorations) {
    const auto seen = std::make_shared<Seen>();
    PlayScript("include first_picture.drive\nwait 1", [seen] {
        const Ref<SceneObject> watching = SceneObject::Create("WorldWatcher");
        watching->AddComponent<WorldWatcher>()->Seen = seen;
        ServiceLocatorHack::Resolve<IGlobalEventsService>()->Subscribe(
            GlobalEventType::SceneLoaded, watching, [seen](const Ref<GlobalEventData>&) { ++seen->Binds; });
        // Shown by the story's word although its restriction fails, until the decorations are looked at again.
        const Ref<RoomData> kitchen = ServiceLocatorHack::Resolve<LocationsData>()->FindLocationDataById("Kitchen");
        kitchen->Decors.Set(Herbs, {Herbs, true});
        ASSERT_TRUE(World()->SceneView());
    });
    EXPECT_TRUE(seen->WasUnbound);
    EXPECT_EQ(seen->Binds, 1);
    EXPECT_GT(seen->HighestLift, 0.05f);
    EXPECT_TRUE(seen->HerbsAtFirst);
    EXPECT_FALSE(seen->HerbsAtLast);
}

TEST(CottageInPlayTest, HourTwentyThreeLightsTheLampsAndSevenPutsThemOut) {
    PlayScript("include boot.drive\nwait 1", [] {
        const Ref<WeatherController> weather = ServiceLocatorHack::Resolve<WeatherController>();
        // The prologue's first cutscene has moved the clock on to the morning.
        EXPECT_EQ(weather->Hour(), 8);
        std::vector<Ref<SceneObject>> lamps, suns;
        for (const Ref<WeatherConditional>& conditional :
             World()->SceneView()->Node()->GetComponentsInChildren<WeatherConditional>(true))
            (conditional->Start == 20 ? lamps : suns).push_back(Ref<SceneObject>(conditional->Node()));
        ASSERT_EQ(lamps.size(), 5);
        ASSERT_FALSE(suns.empty());
        const auto lit = [](const std::vector<Ref<SceneObject>>& objects) {
            return std::ranges::count_if(objects, [](const Ref<SceneObject>& node) { return node->Active(); });
        };
        EXPECT_EQ(lit(lamps), 0);

        weather->SetHour(23);
        EXPECT_EQ(lit(lamps), lamps.size());
        EXPECT_EQ(lit(suns), 0);
        weather->SetHour(7);
        EXPECT_EQ(lit(lamps), 0);
        EXPECT_EQ(lit(suns), suns.size());
    });
}

} // namespace
} // namespace TansyBrook

/*
 * Checks that view components drive the engine's lighting: a flickering lamp changes its Light's
 * intensity from frame to frame, and a place's settings switch the shared RenderSettings fog on
 * and off with their own activity.
 */
#include "engine/render/lighting.h"
#include "engine/scene/scene_object.h"
#include "support/game_test.h"
#include "view/lightning_settings.h"

#include <set>

namespace TansyBrook {
namespace {

using LightsTest = GameTest;

TEST_F(LightsTest, AFlickeringLampWaversAboveItsOwnIntensityAndStillsWhenSwitchedOff) {
    const Ref<SceneObject> lamp = Instantiate(R"({"Light": {"Intensity": 2},
        "AutoLightFlickering": {"Amplitude": 0.5, "Frequency": 3, "Offset": 0.3}})");
    const Ref<Light> light = lamp->GetComponent<Light>();
    // The set is sorted and drops repeats, so its ends are the lowest and highest intensity and
    // its size tells how many frames differed.
    std::set<float> seen;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        seen.insert(light->Intensity);
    }
    EXPECT_GE(*seen.begin(), 2);
    EXPECT_LE(*seen.rbegin(), 2.5f);
    EXPECT_GT(seen.size(), 100u);
    EXPECT_GT(*seen.rbegin() - *seen.begin(), 0.15f);

    // The Light itself stays enabled; the rest are switched off, so any later change of the
    // intensity would come from a component that ignores it.
    for (const Ref<Component>& component : lamp->Components()) {
        if (!component.Is<Light>())
            component->SetEnabled(false);
    }
    const float stilled = light->Intensity;
    RunSeconds(1);
    EXPECT_EQ(light->Intensity, stilled);
}

TEST_F(LightsTest, APlacesFogComesOnWhileItsSettingsRunAndGoesOffWhenTheyStop) {
    const Ref<SceneObject> place = Instantiate(R"({"LightningSettings": {"Fog": true, "FogColor": "#FBF4E6",
        "FogStartDistance": 8, "FogEndDistance": 22}})");
    RenderSettings& settings = RenderSettings::Current();
    EXPECT_TRUE(settings.Fog);
    EXPECT_EQ(settings.FogColor, *ParseColor("#FBF4E6"));
    EXPECT_EQ(settings.FogStart, 8);
    EXPECT_EQ(settings.FogEnd, 22);

    place->SetActive(false);
    EXPECT_FALSE(settings.Fog);
    // Stopping clears only the flag, and the distances stay as they were set.
    EXPECT_EQ(settings.FogEnd, 22);
    const Ref<LightningSettings> fog = place->GetComponent<LightningSettings>();
    // Activate and Deactivate are called directly while the node is inactive, and must switch the
    // fog all the same.
    fog->Activate();
    EXPECT_TRUE(settings.Fog);
    fog->Deactivate();
    EXPECT_FALSE(settings.Fog);

    // A clear place clears the fog that an earlier one left on.
    place->SetActive(true);
    Instantiate(R"({"LightningSettings": {"Fog": false}})");
    EXPECT_FALSE(settings.Fog);
}

} // namespace
} // namespace TansyBrook

// What level objects show when tapped and while the character works on them.
#include "adventures/input/interaction_effects.h"

#include "adventures/input/custom_pivot.h"

#include <gmock/gmock.h>

#include "camera/effects/effect.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

using InteractionEffectsTest = ServicesTest;

TEST_F(InteractionEffectsTest, AWorkedObjectSquashesWithoutEndAndCancellingPutsItsScaleBack) {
    // The scale of 2 shows that the squash multiplies the object's own scale and does not replace
    // it. The target is not given, so its default applies.
    const Ref<SceneObject> log =
        Instantiate(R"({"name": "Log", "scale": [2, 2, 2], "ScaleCharacterInteractionEffect": {"Duration": 0.4}})");
    RunFrames(1);
    const Ref<ScaleCharacterInteractionEffect> effect = log->GetComponent<ScaleCharacterInteractionEffect>();
    effect->Play();
    // Half of the 0.4 s duration is the deepest point: y is 2 × 0.8 = 1.6 and x is 2 × 1.2 = 2.4.
    // At the full duration both are back at 2.
    RunSeconds(0.2);
    EXPECT_NEAR(log->LocalScale().y, 1.6f, 0.05f) << "squashed to its scale times the target at half the duration";
    EXPECT_NEAR(log->LocalScale().x, 2.4f, 0.05f);
    RunSeconds(0.2);
    EXPECT_NEAR(log->LocalScale().y, 2, 0.05f);
    // This makes 1.4 s in all, or three and a half rounds of 0.4 s, so the object is at its
    // deepest again.
    RunSeconds(1.0);
    EXPECT_NEAR(log->LocalScale().y, 1.6f, 0.1f) << "and again, until cancelled";
    // The scale must be back at once and exactly, with no frame in between. The half second that
    // follows shows that no leftover animation changes it again.
    effect->Cancel();
    EXPECT_EQ(log->LocalScale(), Vector3(2));
    RunSeconds(0.5);
    EXPECT_EQ(log->LocalScale(), Vector3(2));
}

TEST_F(InteractionEffectsTest, TapParticlesAreNamedAfterTheirKindAndEachKindIsShipped) {
    // The last pair casts 9, which is none of the kinds listed here, and expects the default
    // particles' name.
    for (const auto& [type, name] :
         {std::pair(UserInteractionParticlesType::Default, "UserInteractionParticles_Default"),
          std::pair(UserInteractionParticlesType::Foliage, "UserInteractionParticles_Foliage"),
          std::pair(UserInteractionParticlesType::Wood, "UserInteractionParticles_Wood"),
          std::pair(UserInteractionParticlesType::Energy, "UserInteractionParticles_Energy"),
          std::pair(static_cast<UserInteractionParticlesType>(9), "UserInteractionParticles_Default")}) {
        EXPECT_EQ(ParticlesUserInteractionEffect::ParticlesName(type), name);
    }
    const Ref<SceneObject> bush = Instantiate(
        R"({"name": "Bush", "position": [3, 0, 1], "ParticlesUserInteractionEffect": {"Type": "Foliage"}})");
    RunFrames(1);
    bush->GetComponent<ParticlesUserInteractionEffect>()->Play();
    RunFrames(1);
    // Particles that could not be loaded would be reported as an error, so an empty list shows
    // that those for foliage were found.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(InteractionEffectsTest, StandingParticlesShowAfterTheirDelayUntilTheFirstTap) {
    const Ref<SceneObject> spot = Instantiate(
        R"({"name": "Spot", "position": [1, 0, 2],
            "ParticleInvertUserInteractionEffect": {"ParticlesName": "UserInteractionParticles_Energy", "Delay": 0.5}})");
    // Searches every root, as the particles need not be children of the spot. The prefix allows
    // for a suffix on the instance's name, and the distance leaves out particles of the same kind
    // elsewhere.
    const auto shown = [] {
        int count = 0;
        for (const Ref<SceneObject>& root : Scene::Current().Roots())
            for (const Ref<Effect>& effect : root->GetComponentsInChildren<Effect>())
                count += effect->Node()->ActiveInHierarchy() &&
                         effect->Node()->Name().starts_with("UserInteractionParticles_Energy") &&
                         glm::distance(effect->Node()->Position(), Vector3(1, 0, 2)) < 0.01f;
        return count;
    };
    // The two waits close in on the delay of 0.5 s from both sides: not yet shown at 0.4 s, shown
    // at 0.6 s. The waits after the tap do the same for the hiding.
    RunSeconds(0.4);
    EXPECT_EQ(shown(), 0);
    RunSeconds(0.2);
    EXPECT_EQ(shown(), 1);
    spot->GetComponent<ParticleInvertUserInteractionEffect>()->Play();
    RunSeconds(0.4);
    EXPECT_EQ(shown(), 1) << "it goes half a second after the tap";
    RunSeconds(0.2);
    EXPECT_EQ(shown(), 0);
}

TEST_F(InteractionEffectsTest, AnObjectIsPlacedByItsPivotAndItsAnchorIsMadeOnce) {
    // The turn of 30 degrees swings the pivot, one unit above the origin, about half a unit
    // sideways, so a pivot that ignored rotation would fail the comparison with the anchor.
    const Ref<SceneObject> sign = Instantiate(
        R"({"name": "Sign", "position": [1, 2, 3], "rotation": [0, 0, 30], "CustomPivot": {"LocalPosition": [0, 1, 0]}})");
    const Ref<CustomPivot> pivot = sign->GetComponent<CustomPivot>();
    const Ref<SceneObject> anchor = pivot->Transform();
    EXPECT_EQ(pivot->Transform(), anchor);
    EXPECT_LT(glm::distance(anchor->Position(), pivot->Position()), 1e-4f);

    // With the turn undone the pivot is again straight above the origin by 1, so a pivot at (5, 5)
    // puts the sign at (5, 4). The 9 is dropped and z remains 3.
    pivot->MoveTo(Vector3(5, 5, 9));
    EXPECT_LT(glm::distance(sign->LocalEulerAngles(), Vector3(0)), 1e-4f) << "its turn is undone first";
    EXPECT_LT(glm::distance(sign->Position(), Vector3(5, 4, 3)), 1e-4f) << "the pivot lands there in x and y; z stays";
    EXPECT_LT(glm::distance(anchor->Position(), Vector3(5, 5, 3)), 1e-4f) << "the anchor moves with it";

    anchor->Destroy();
    // Gives the destruction a frame to take effect before the pivot is asked again.
    RunFrames(1);
    const Ref<SceneObject> again = pivot->Transform();
    ASSERT_TRUE(again);
    EXPECT_NE(again, anchor) << "a destroyed anchor is made again";
}

} // namespace
} // namespace TansyBrook

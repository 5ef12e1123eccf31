/*
 * Builds particle systems from short JSON settings and checks how many particles they emit, how
 * those move and whether they are drawn. Emission is counted by advancing a system by hand, so
 * frame timing plays no part. Motion and drawing run real frames, and drawing is judged by the
 * centre pixel of a captured picture.
 */
#include <fmt/format.h>

#include "engine/animation/particles/particle_system.h"
#include "engine/host/display.h"
#include "engine/render/pixmap.h"
#include "support/game_test.h"

namespace Engine {
namespace {

class Particles : public GameTest {
protected:
    // The settings are raw JSON members. The doubled braces are literal ones for the formatter,
    // and the innermost pair is where the settings go.
    static Ref<ParticleSystem> Make(std::string_view settings) {
        return Instantiate(fmt::format(R"({{"ParticleSystem": {{{}}}}})", settings))->GetComponent<ParticleSystem>();
    }
};

TEST_F(Particles, EmissionFollowsItsSettingsWhateverTheFrameRate) {
    // Counts after 2.5 seconds with a default duration of 1. A looping burst of 7 fires at 0, 1
    // and 2 seconds for 21; a delay of 1 leaves two of them, 14. Rate 8 gives 8 in one round and 8
    // * 2.5 = 20 when looping.
    const std::pair<const char*, size_t> cases[] = {
        {R"("Bursts": [7, {"Time": 0.5, "Count": 2}])", 9},
        {R"("Bursts": [7], "Duration": 0)", 7},
        {R"("Bursts": [7], "Looping": true)", 21},
        {R"("Bursts": [7], "Looping": true, "StartDelay": 1)", 14},
        {R"("Rate": 8)", 8},
        {R"("Rate": 8, "Looping": true)", 20},
        {R"("Rate": 1e9, "MaxParticles": 5)", 5},
        {R"("Rate": 8, "EmissionEnabled": false)", 0},
        {R"("Rate": 8, "PlayAutomatically": false)", 0},
    };
    for (const auto& [settings, count] : cases) {
        for (const int steps : {1, 20}) {
            // A lifetime of 9 outlasts the test, so the number alive equals the number emitted.
            const auto system = Make(std::string(settings) + R"(, "Lifetime": 9)");
            for (int step = 0; step < steps; ++step)
                system->Advance(2.5f / static_cast<float>(steps));
            EXPECT_EQ(system->Particles().size(), count) << settings << " in " << steps;
        }
    }
}

TEST_F(Particles, FlyInTheNodesUnitsStayBehindInWorldSpaceAndDieOut) {
    const auto system = Make(R"("Bursts": [1], "Direction": [1, 0, 0], "Speed": 10, "Gravity": [0, -10, 0],
                                "Lifetime": 2, "WorldSpace": true)");
    system->Node()->SetLocalScale(Vector3(2));
    // The particle must be emitted before the node moves, or it would start out at 500.
    RunFrames();
    system->Node()->SetPosition({500, 0, 0});
    RunFrames(60);
    // After one second, speed 10 under a scale of 2 gives x = 20, and gravity gives -10 / 2 * 2 =
    // -10. The node's move to 500 does not carry the particle along.
    const Vector3 position = system->WorldPositionOf(system->Particles().at(0));
    EXPECT_NEAR(position.x, 20, 0.01);
    EXPECT_NEAR(position.y, -10, 0.2);
    // 1 + 60 + 62 frames go just beyond the 2 second lifetime, and with no particle left the
    // system reports no work.
    RunFrames(62);
    EXPECT_FALSE(system->HasWork());
}

TEST_F(Particles, AreDrawnOnACanvasAndInTheWorld) {
    const std::string dot = R"("Bursts": [1], "Sprites": ["Effects/Dot"], "StartColor": "#FF0000")";
    const std::string scenes[] = {
        R"({"Canvas": {}, "children": [{"UiParticles": {}, "ParticleSystem": {"Size": 300, )" + dot + "}}]}",
        R"({"children": [{"position": [0, 0, -10], "Camera": {}},
                         {"ParticleRenderer": {}, "ParticleSystem": {"Size": 2, )" +
            dot + "}}]}"};
    const auto isCentreRed = [] {
        const Pixmap picture = Display::Current().Capture();
        const Color32 centre = picture.At(picture.Size.x / 2, picture.Size.y / 2);
        return centre.r > 200 && centre.g < 50;
    };
    for (const std::string& scene : scenes) {
        const auto root = Instantiate(scene);
        RunFrames(2);
        EXPECT_TRUE(isCentreRed()) << scene;
        // The dot must also vanish, which shows that the red came from the particle and that dead
        // ones are no longer drawn.
        RunSeconds(1);
        EXPECT_FALSE(isCentreRed()) << scene;
        // Removed at once so that the next scene is captured alone.
        root->DestroyNow();
    }
}

} // namespace
} // namespace Engine

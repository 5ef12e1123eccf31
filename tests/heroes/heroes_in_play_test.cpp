#include <fmt/format.h>

#include "app/application.h"
#include "core/application_state.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scene_object.h"
#include "heroes/controller/heroes_controller.h"
#include "heroes/view/hero_agent.h"
#include "heroes/view/hero_view.h"
#include "launch/launch_screen.h"
#include "model/heroes/heroes_data.h"
#include "settings/consent_windows.h"
#include "support/launched_game_test.h"

namespace TansyBrook {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The whole game, started as a new player starts it, with all three heroes in the cottage from the start: the dog at
/// a place of the parlour, the cat at one of the kitchen.
class HeroesInPlayTest : public LaunchedGameTest {
protected:
    HeroesInPlayTest() {
        WriteContent("Defs/Heroes.json", R"({"Heroes": [
            {"Id": "Tansy", "Name": "character.hedgehog.name", "Prefab": "Heroes/Tansy"},
            {"Id": "Cat", "Name": "character.cat.name", "Prefab": "Heroes/Cat", "FirstPosition": [1.2, 0, -1.3]},
            {"Id": "Dog", "Name": "character.dog.name", "Prefab": "Heroes/Dog", "FirstPosition": [5.8, 0, -0.7]}]})");
    }

    void Launch() {
        SceneObject::Create("Application")->AddComponent<Application>();
        RunUntil([] { return ApplicationState::IsInitComplete() || Open<AskGdprWindow>() || Open<LaunchScreen>(); });
    }
    void PlayToTheCottage() {
        Launch();
        // Asked only at the first start.
        RunSeconds(1);
        if (Open<AskGdprWindow>())
            Tap<AskGdprWindow>("Accept");
        Tap<LaunchScreen>("Start");
        WaitForTheCottage();
    }
    static Ref<HeroView> Hero(HeroType type) { return Resolve<HeroesController>()->FindHero(type); }
};

// Whatever is wrong with a hero's template, the game logs it and goes on without that hero: the others come, go about
// their business, walk away from where they stood, and are saved; the broken one is never written into the save.
TEST_F(HeroesInPlayTest, AHeroWhoseTemplateFailsIsLoggedAndTheOthersLive) {
    const struct {
        const char* Fault;
        const char* Template;
        const char* Logged;
    } cases[] = {
        {"not JSON", R"({"name": "Cat", "HeroView": )", "Heroes/Cat"},
        {"an unknown component", R"({"name": "Cat", "HeroView": {"Type": "Cat"}, "NoSuchComponent": {}})",
         "NoSuchComponent"},
        {"no view", R"({"name": "Cat", "NavMeshAgent": {"Enabled": false}})",
         "The hero template 'Heroes/Cat' has no HeroView"},
    };
    for (const auto& [fault, broken, logged] : cases) {
        SCOPED_TRACE(fault);
        WriteContent("Templates/Heroes/Cat.json", broken);
        Restart();
        PlayToTheCottage();
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(logged)));
        EXPECT_FALSE(Hero(HeroType::Cat));

        std::map<HeroType, Vector3> stood;
        for (const HeroType type : {HeroType::Tansy, HeroType::Dog}) {
            const Ref<HeroView> hero = Hero(type);
            ASSERT_TRUE(hero) << EnumName(type);
            EXPECT_NE(hero->Node()->Position(), HeroesController::HeroSpawnPoint) << EnumName(type);
            stood[type] = hero->Node()->Position();
        }
        for (const auto& [type, position] : stood) {
            const Ref<HeroView> hero = Hero(type);
            EXPECT_TRUE(dynamic_cast<Component&>(*hero->Agent()).Enabled()) << EnumName(type);
            EXPECT_NO_THROW(RunUntil([&] { return glm::distance(hero->Node()->Position(), position) > 0.5f; }))
                << EnumName(type) << " stays put";
        }
        Resolve<HeroesController>()->Save();
        const auto& saved = Resolve<HeroesData>()->Heroes();
        EXPECT_EQ(saved.Find(HeroType::Dog)->Position, Hero(HeroType::Dog)->Node()->Position());
        EXPECT_FALSE(saved.Find(HeroType::Cat));
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        Game::Current().Quit();
    }
}

// A hero saved while seated, off the walkable ground, would wait on its seat for ever once its doings start: it steps
// down to the nearest edge of the ground and goes about its business.
TEST_F(HeroesInPlayTest, AHeroSavedOnASeatStepsDownAndGoesOn) {
    // The garden bench's seat.
    const Vector3 seat(-7.7f, 0.38f, 1.1f);
    Restart();
    PlayToTheCottage();
    ASSERT_FALSE(Engine::Navigation::SamplePosition(seat, 0.5f)) << "the seat is off the ground";
    Resolve<HeroesController>()->SetAIActivity(false);
    Hero(HeroType::Cat)->SetOrientation(seat, {});
    Game::Current().Quit();

    Restart();
    PlayToTheCottage();
    const Vector3 stepped = Hero(HeroType::Cat)->Node()->Position();
    EXPECT_TRUE(Engine::Navigation::SamplePosition(stepped, 0.1f))
        << "on the ground at " << stepped.x << ", " << stepped.y << ", " << stepped.z;
    EXPECT_LT(glm::distance(stepped, seat), 2.5f) << "beside the seat";
    RunSeconds(8);
    EXPECT_GT(glm::distance(Hero(HeroType::Cat)->Node()->Position(), stepped), 0.5f) << "the cat stays put";
}

} // namespace
} // namespace TansyBrook

/*
 * Runs hero behaviour trees on a small floor and judges them from outside: where the heroes stand,
 * which speech bubbles are up, what the animator says and what is in a hand. Each test makes the
 * interaction first, because the hero helper copies that interaction's blackboard into the new
 * agent, and only then switches the agent on. Simulated time runs between the checks, so the
 * moments chosen depend on the walking distances, the speed of 2 and how long a line stays up.
 * Each test ends by expecting no logged errors.
 */
#include <fmt/format.h>

#include "engine/animation/animator/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics/text.h"
#include "heroes/ai/hero_agent.h"
#include "heroes/ai/hero_ai_installer.h"
#include "heroes/ai/interactions/hero_interaction.h"
#include "heroes/sockets/hero_sockets.h"
#include "heroes/sockets/installed_items.h"
#include "heroes/view/hero_view.h"
#include "rooms/world_ui/bubbles.h"
#include "runtime/types/container.h"
#include "services/localization/localization_service.h"
#include "support/model_test.h"
#include "ui/hud/hud.h"

// The trees of the cottage's interactions, run by heroes on a floor: what a hero does at a bench, at the easel, and
// how two meet to chat.

namespace TansyBrook {
namespace {

using testing::IsEmpty;

class InteractionTreesTest : public ModelTest {
protected:
    InteractionTreesTest() {
        HUD::Initialize();
        // One flat rectangle at height 0, x from 0 to 8 and z from 0 to 4. A place that a hero has
        // to reach on foot must lie inside it.
        Engine::Navigation::Add(
            Engine::BuildNavMesh({.WalkAreas = {{.Points = {{0, 0, 0}, {8, 0, 0}, {8, 0, 4}, {0, 0, 4}}}}}),
            Vector3(0));
        _scope = RootContainer().CreateChild();
        InstallHeroAI(*_scope);
    }

    /// A hero of that type running the tree once, as a hero's tree runs the tree of the interaction it claimed: with
    /// the interaction's variables copied into its own.
    Ref<HeroAgent> Hero(std::string_view type, Vector3 at, std::string_view tree,
                        const Ref<HeroInteractionBase>& spot) {
        // The text goes through fmt, so doubled braces are literal ones, {0} is the hero's type
        // and {1} its tree. Both agents start disabled, so the tree does not begin before the
        // place and the variables below are set. "Repeat" is false so that the tree ends, which
        // the tests wait for with IsRunning.
        const Ref<SceneObject> hero = New<Template>(std::string(type), Json::Parse(fmt::format(R"({{"name": "{0}",
            "HeroView": {{"Type": "{0}", "Animator": "."}}, "Speaker": {{"SpeechPoint": "."}},
            "Animator": {{"Parameters": {{"IsWalking": false, "IsSitting": false, "IsTalking": false,
                "Paint": "Trigger"}}}},
            "NavMeshAgent": {{"Enabled": false, "Speed": 2, "StoppingDistance": 0.05, "UpdateRotation": false}},
            "HeroAgent": {{"Enabled": false, "Repeat": false, "Tree": "{1}"}},
            "HeroSockets": {{"Sockets": [{{"Id": "RightHand", "Point": "RightHand"}}], "ItemsData": "HeroItems/Tansy"}},
            "children": [{{"name": "Puppet", "children": [{{"name": "RightHand"}}]}}]}})",
                                                                                               type, tree)))
                                          ->Instantiate(nullptr, _scope);
        hero->SetPosition(at);
        const Ref<HeroAgent> agent = hero->GetComponent<HeroAgent>();
        for (const auto& [name, variable] : spot->GetBlackboard()->Variables())
            agent->Variables().Set(name, variable.Value);
        return agent;
    }
    // Asking for the base type lets the same helper serve TwoHeroesInteraction and
    // BasicHeroInteraction.
    Ref<HeroInteractionBase> Spot(const std::string& json) const {
        return New<Template>("Spot", Json::Parse(json))
            ->Instantiate(nullptr, _scope)
            ->GetComponent<HeroInteractionBase>();
    }

    // Reads the bubbles that are up at this moment, so the number of lines tells how many are
    // being spoken at once.
    static std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const Ref<SpeechBubble>& bubble : SpeechBubble::SpawnedBubbles())
            lines.push_back(bubble->MessageText->GetText());
        return lines;
    }
    /// The texts of the variants of a phrase.
    static std::vector<std::string> Variants(std::string_view key) {
        // Tries "key.1" to "key.4" and skips empty texts, so a phrase may have fewer variants. A
        // fifth would not be recognised here until the limit is raised.
        std::vector<std::string> texts;
        for (int variant = 1; variant <= 4; ++variant)
            if (std::string text = Resolve<ILocalizationService>()->Localize(fmt::format("{}.{}", key, variant), true);
                !text.empty())
                texts.push_back(std::move(text));
        return texts;
    }
    // Passes whichever variant was spoken. A phrase without any text gives an empty list and so
    // fails the check.
    static bool IsOneOf(const std::string& line, std::string_view key) {
        const std::vector<std::string> variants = Variants(key);
        return std::ranges::find(variants, line) != variants.end();
    }

    Ref<Container> _scope;
};

TEST_F(InteractionTreesTest, TwoHeroesMeetAtTheSyncPointAndThenSpeakInTurn) {
    // The places are children of the spot: 2.5 - 0.5 puts the cat at x = 2 and 2.5 + 0.5 the dog
    // at x = 3, turned towards each other.
    const Ref<HeroInteractionBase> spot = Spot(R"({"name": "ParlourChat", "position": [2.5, 0, 2],
        "TwoHeroesInteraction": {"AllowedHeroes": ["Cat", "Dog"], "Behaviour": "Heroes/Interactions/Chat"},
        "Blackboard": {"Variables": {"ChatId": "TestChat", "CatOpens": true, "CatLines": "hero.chat.cat_dog.cat",
            "DogLines": "hero.chat.cat_dog.dog"}, "Objects": {"CatPlace": "CatPlace", "DogPlace": "DogPlace"}},
        "children": [{"name": "CatPlace", "position": [-0.5, 0, 0], "rotation": [0, 90, 0]},
                     {"name": "DogPlace", "position": [0.5, 0, 0], "rotation": [0, -90, 0]}]})");
    // The cat starts 0.2 from its place and the dog 4.5 from its own. At speed 2 the dog needs
    // more than two seconds, so after one second it is still well beyond x = 4.
    const Ref<HeroAgent> cat = Hero("Cat", {1.8f, 0, 2}, "Heroes/Interactions/Chat", spot);
    const Ref<HeroAgent> dog = Hero("Dog", {7.5f, 0, 2}, "Heroes/Interactions/Chat", spot);
    cat->SetAIActivity(true);
    dog->SetAIActivity(true);

    RunSeconds(1);
    EXPECT_NEAR(glm::distance(cat->Node()->Position(), Vector3(2, 0, 2)), 0, 0.1f) << "at its own place";
    EXPECT_GT(dog->Node()->Position().x, 4) << "still on its way";
    EXPECT_THAT(Lines(), IsEmpty()) << "the cat waits for the dog";

    // Waits for the arrival itself instead of a fixed time. The limit of 600 frames ends the loop
    // if the dog gets stuck, and the checks on the lines then fail.
    for (int frame = 0; frame < 600 && glm::distance(dog->Node()->Position(), Vector3(3, 0, 2)) > 0.1f; ++frame)
        RunFrames();
    RunSeconds(0.5);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_TRUE(IsOneOf(Lines()[0], "hero.chat.cat_dog.cat")) << Lines()[0];
    // Long enough for the first line to go and the answer to come. A single bubble also shows that
    // the two lines do not overlap.
    RunSeconds(3.2);
    ASSERT_EQ(Lines().size(), 1u) << "the cat has had its say";
    EXPECT_TRUE(IsOneOf(Lines()[0], "hero.chat.cat_dog.dog")) << Lines()[0];
    RunSeconds(3.5);
    EXPECT_THAT(Lines(), IsEmpty());
    EXPECT_FALSE(cat->IsRunning());
    EXPECT_FALSE(dog->IsRunning());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(InteractionTreesTest, AHeroSitsOnABenchSaysItsLineAndWalksAgainAfterwards) {
    const Ref<HeroInteractionBase> bench = Spot(R"({"name": "Bench", "position": [4, 0, 3],
        "BasicHeroInteraction": {"AllowedHeroes": ["Dog"], "Behaviour": "Heroes/Interactions/Sit"},
        "Blackboard": {"Variables": {"Rest": 1}, "Objects": {"SitPoint": "SitPoint"}},
        "children": [{"name": "SitPoint", "position": [0, 0.38, 0]}]})");
    const Ref<HeroAgent> dog = Hero("Dog", {1, 0, 1}, "Heroes/Interactions/Sit", bench);
    dog->SetAIActivity(true);
    // The walk from (1, 1) to (4, 3) is about 3.6 long, some 1.8 seconds at speed 2, so the flag
    // is polled until the dog sits.
    for (int frame = 0; frame < 600 && !dog->View()->Animator->GetBool("IsSitting"); ++frame)
        RunFrames();
    RunSeconds(1);
    // Closer than the 0.1 allowed after a walk, where the stopping distance may leave a hero a
    // little short of its place.
    EXPECT_NEAR(glm::distance(dog->Node()->Position(), Vector3(4, 0.38f, 3)), 0, 0.01f) << "on the seat";
    // The seat is 0.38 above the floor mesh, so the nav agent has to be off while the dog sits
    // there.
    EXPECT_FALSE(dog->NavAgent()->Enabled());
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_TRUE(IsOneOf(Lines()[0], "hero.dog.sit")) << "its own line: " << Lines()[0];

    RunSeconds(5);
    EXPECT_FALSE(dog->IsRunning());
    EXPECT_FALSE(dog->View()->Animator->GetBool("IsSitting"));
    EXPECT_NEAR(dog->Node()->Position().y, 0, 0.05f) << "on the floor";
    // Being enabled is not enough: an agent that is not on the mesh cannot find a path.
    EXPECT_TRUE(dog->NavAgent()->Enabled() && dog->NavAgent()->IsOnNavMesh()) << "it can walk again";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(InteractionTreesTest, TansyPaintsWithALentBrushAndPutsItAwayButNeverOneSheKeeps) {
    const Ref<HeroInteractionBase> easel = Spot(R"({"name": "Easel", "position": [4, 0, 3],
        "BasicHeroInteraction": {"AllowedHeroes": ["Tansy"], "Behaviour": "Heroes/Interactions/Easel"},
        "Blackboard": {"Objects": {"PaintPoint": "PaintPoint"}},
        "children": [{"name": "PaintPoint", "position": [-1, 0, 0], "rotation": [0, 90, 0]}]})");
    const Ref<HeroAgent> tansy = Hero("Tansy", {1, 0, 1}, "Heroes/Interactions/Easel", easel);
    const Ref<HeroSockets> sockets = tansy->Node()->GetComponent<HeroSockets>();
    // Counts afresh at each call, so the same lambda serves before and after every change.
    const auto held = [&] { return sockets->FindSocketController("RightHand")->Items().size(); };
    tansy->Variables().Set("Stroke", 0.5f);
    tansy->SetAIActivity(true);
    // The easel's point is at (3, 0, 3), about 2.8 away or 1.4 seconds of walking, so at three
    // seconds she has arrived and is still painting.
    RunSeconds(3);
    EXPECT_NEAR(glm::distance(tansy->Node()->Position(), Vector3(3, 0, 3)), 0, 0.1f);
    EXPECT_EQ(held(), 1u) << "the brush in her hand";
    EXPECT_FALSE(sockets->FindSocketController("RightHand")->Items()[0]->IsPersistent());
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_TRUE(IsOneOf(Lines()[0], "hero.tansy.paint")) << Lines()[0];
    RunSeconds(12);
    EXPECT_FALSE(tansy->IsRunning());
    EXPECT_EQ(held(), 0u) << "put away";

    // Cut short while she paints, her doings switched off or started over, she puts the lent brush away all the same.
    for (const bool startedOver : {false, true}) {
        // Starts the tree anew: the first pass follows a finished run, the second one that was
        // switched off.
        tansy->SetAIActivity(true);
        RunSeconds(3);
        ASSERT_EQ(held(), 1u);
        // False stops the running tree, true restarts it while it runs. No frame passes before the
        // next check, so the brush must go within this very call.
        tansy->SetAIActivity(startedOver);
        EXPECT_EQ(held(), 0u) << (startedOver ? "started over" : "switched off");
    }
    // The second pass left the tree running. It is stopped here so that her own brush is given to
    // her while she is idle.
    tansy->SetAIActivity(false);

    // A brush of her own stays in her hand, even when she is cut short.
    sockets->AddItemPersistent("Brush");
    // One item during and after this run means that the tree neither lends a second brush nor
    // takes hers.
    tansy->SetAIActivity(true);
    RunSeconds(3);
    tansy->SetAIActivity(false);
    ASSERT_EQ(held(), 1u);
    EXPECT_TRUE(sockets->FindSocketController("RightHand")->Items()[0]->IsPersistent());
    tansy->SetAIActivity(true);
    // As long as the 3 and 12 seconds of the first run together, so the tree reaches its own end
    // this time.
    RunSeconds(15);
    EXPECT_FALSE(tansy->IsRunning());
    ASSERT_EQ(held(), 1u);
    EXPECT_TRUE(sockets->FindSocketController("RightHand")->Items()[0]->IsPersistent());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace
} // namespace TansyBrook

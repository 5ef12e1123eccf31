// What level designers place beside quest objects: an animator flag and particles that follow the activation, also one
// restored from the save, and an effect and a hero's talk that follow a quest's run.
#include "adventures/interactions/quest_object_behaviours.h"
#include "adventures/interactions/quest_object_level.h"
#include "adventures/quests/adventure_quests_processor.h"
#include "camera/effects/effect.h"
#include "core/operation_info.h"
#include "engine/animation/animator/animator.h"
#include "engine/scene/scene.h"
#include "model/adventures/items_controller.h"

namespace TansyBrook {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class QuestObjectBehavioursTest : public QuestObjectLevelTest {
protected:
    // The template that the components below name in ParticlesName; an empty effect is enough,
    // since the tests look at its presence and place.
    QuestObjectBehavioursTest() { WriteContent("Templates/Effects/QuestGlow.json", R"({"Effect": {}})"); }

    static std::vector<Ref<Effect>> Glows() {
        std::vector<Ref<Effect>> glows;
        // Goes through all roots and not just the level's, so a glow is found wherever it was
        // attached.
        for (const Ref<SceneObject>& root : Scene::Current().Roots()) {
            for (const Ref<Effect>& effect : root->GetComponentsInChildren<Effect>())
                if (effect->Node()->Name().starts_with("QuestGlow"))
                    glows.push_back(effect);
        }
        return glows;
    }
    static void Give(ItemType type, int amount) {
        Resolve<IAdventureItemsController>()->Add(type, amount, AdditionalOperationInfo());
    }
    // Quests react to new items after a delay, so a check made right after Give would still see
    // the old state.
    static constexpr double QuestUpdateWait = AdventureQuestsProcessor::QuestUpdateDelay + 0.1;
};

TEST_F(QuestObjectBehavioursTest, TheLooksFollowTheActivationAlsoWhenItComesBackFromTheSave) {
    LoadLevel();
    // Looks the gate up on each call, because reloading the level replaces it and a kept reference
    // would point to the old one.
    const auto isOpen = [this] { return Node("Gate")->GetComponent<Animator>()->GetBool("IsOpen"); };
    EXPECT_FALSE(Node("Gate")->Find("Burst")->Active());
    EXPECT_TRUE(Node("Gate")->Find("Idle")->Active());
    EXPECT_FALSE(isOpen());

    // Activates the gate directly, without its objective of one stone being met.
    Object("Gate")->SetActivated();
    RunFrames();
    EXPECT_FALSE(Node("Gate")->Find("Idle")->Active());
    EXPECT_TRUE(isOpen());
    // Has to come before the unloading: the new gate starts out closed and can learn of the
    // activation from the save alone.
    Save();

    UnloadLevel();
    LoadLevel();
    EXPECT_FALSE(Node("Gate")->Find("Idle")->Active());
    EXPECT_TRUE(isOpen());
}

TEST_F(QuestObjectBehavioursTest, TheEffectPlaysWhileItsQuestRuns) {
    LoadLevel();
    // Placed under the level's root, so it is destroyed with the level. Position (2, 0, 0) plus
    // the offset (0, 1, 0) gives the (2, 1, 0) checked below.
    Instantiate(R"({"name": "Glow", "position": [2, 0, 0], "AdventureQuestRestrictionActivateEffect":
        {"QuestId": "Light", "ParticlesName": "QuestGlow", "Offset": [0, 1, 0], "Scale": [2, 2, 2]}})",
                _root);
    RunSeconds(1);
    EXPECT_THAT(Glows(), IsEmpty());

    // One key meets the quest's restriction and starts it; the five stones further down complete
    // it.
    Give(ItemType::Key, 1);
    RunSeconds(QuestUpdateWait);
    ASSERT_THAT(Glows(), SizeIs(1));
    EXPECT_NEAR(glm::distance(Glows()[0]->Node()->Position(), Vector3(2, 1, 0)), 0, 1e-4);
    EXPECT_EQ(Glows()[0]->Node()->LocalScale(), Vector3(2));

    Give(ItemType::Stone, 5);
    // The extra half second leaves the glow time to go after the quest has completed.
    RunSeconds(QuestUpdateWait + 0.5);
    EXPECT_THAT(Glows(), IsEmpty());
}

TEST_F(QuestObjectBehavioursTest, ComponentsOfAQuestCompletedBeforeStayIdle) {
    // Everything the quest asks for is there before the level loads, so it has run its course when
    // the components are made.
    Give(ItemType::Key, 1);
    Give(ItemType::Stone, 5);
    LoadLevel();
    RunSeconds(2);
    Instantiate(R"({"name": "Glow", "AdventureQuestRestrictionActivateEffect": {"QuestId": "Light",
        "ParticlesName": "QuestGlow"}, "AdventureQuestRestrictionRandomSpeak": {"QuestId": "Light", "Key": "ui."}})",
                _root);
    RunSeconds(1);
    // Without this check the missing glow would prove little, as a quest that never started shows
    // none either.
    EXPECT_EQ(Adventure()->FindQuest("Light")->State(), AdventureQuestState::Completed);
    EXPECT_THAT(Glows(), IsEmpty());
}

} // namespace
} // namespace TansyBrook

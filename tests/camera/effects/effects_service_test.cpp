/*
 * Checks how effects are fetched by name, pooled or shared, and removed, and how a trigger starts
 * particles. The fixture writes small templates first and then resolves the service that loads
 * them; tests take instances, let time run and look at activity and identity.
 */
#include "camera/effects/effects_service.h"

#include "camera/effects/particles_trigger.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class EffectsByName : public ServicesTest {
protected:
    EffectsByName() {
        WriteContent("Templates/Effects/Puff.json", R"({"AutoDestroyEffect": {"Duration": 0.5}})");
        WriteContent("Templates/Screen/Flash.json", R"({"Effect": {"Type": "Shared"}})");
        WriteContent("Templates/Plain.json", "{}");
    }

    Weak<IEffectsService> Effects = Resolve<IEffectsService>();
};

TEST_F(EffectsByName, PooledInstancesAreReusedAndFreedOnlyOnce) {
    Await(WhenAll({Effects->PreheatAsync("Puff", 3), Effects->PreheatAsync("Puff", 2)}));
    const auto first = Effects->Get<AutoDestroyEffect>("Puff");
    const Ref<SceneObject> poolRoot = first->Node()->Parent();
    // Overlapping requests for 3 and 2 fill one pool up to the larger number and do not add up to
    // 5. The instance in use is still counted here.
    EXPECT_EQ(poolRoot->Children().size(), 3u);
    EXPECT_EQ(poolRoot->Parent()->Children().size(), 1u);

    first->Node()->SetParent(nullptr);
    first->Play({5, 5, 0});
    RunSeconds(0.6);
    EXPECT_FALSE(first->Node()->Active());
    EXPECT_EQ(first->Node()->Parent(), poolRoot);
    // The effect has already gone back to the pool after its 0.5 seconds. A second entry would let
    // both fetches below return the same instance.
    first->RemoveImmediate();
    EXPECT_EQ(Effects->Get("Puff"), first);
    EXPECT_NE(Await(Effects->GetAsync("Puff")), first);
    EXPECT_EQ(first->Node()->Position(), Vector3(0));
}

TEST_F(EffectsByName, TheLatestRemovalOfASharedEffectCounts) {
    const auto flash = Effects->Get("Screen/Flash");
    const CancellationSource source;
    flash->Remove(0.1f);
    flash->Remove(0.5f, source.Token());
    RunSeconds(0.3);
    // The second removal replaced the one due at 0.1, so cancelling it leaves none pending and the
    // effect stays active.
    source.Cancel();
    RunSeconds(0.5);
    EXPECT_TRUE(flash->Node()->Active());
    flash->Remove(0);
    EXPECT_FALSE(flash->Node()->Active());
    EXPECT_EQ(Effects->Get("Screen/Flash"), flash);

    flash->Node()->DestroyNow();
    EXPECT_TRUE(Await(Effects->GetAsync("Screen/Flash")));
}

TEST_F(EffectsByName, GetThrowsWhereGetAsyncLogs) {
    EXPECT_THAT([&] { Effects->Get("Nothing"); }, ThrowsMessage<std::exception>("Effect 'Nothing' not found"));
    EXPECT_THAT([&] { Effects->Get<AutoDestroyEffect>("Screen/Flash"); },
                ThrowsMessage<std::exception>(HasSubstr("AutoDestroyEffect")));
    // Plain has a template but no effect component, which is reported as not found.
    EXPECT_FALSE(Await(Effects->GetAsync("Plain")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Effect 'Plain' not found")));
}

TEST_F(EffectsByName, ATriggerPlaysOnceAndOnlyForAMarkedObject) {
    const auto root = Instantiate(R"({"ParticlesTrigger": {"Particles": ["Leaves"], "Collider": "Volume"}, "children": [
        {"name": "Leaves", "ParticleSystem": {"Bursts": [3]}}, {"name": "Volume", "CanvasGroup": {}},
        {"name": "Hero", "ShaderInteractionObject": {}}]})");
    const auto enter = [&](std::string_view who) {
        // The wait lets an earlier burst finish and the particles go inactive, so the result tells
        // whether this call played them.
        RunSeconds(2);
        root->GetComponent<ParticlesTrigger>()->OnTriggerEnter(root->Find(who));
        return root->Find("Leaves")->Active();
    };
    EXPECT_FALSE(enter("Volume"));
    EXPECT_TRUE(enter("Hero"));
    EXPECT_FALSE(enter("Hero"));
}

} // namespace
} // namespace TansyBrook

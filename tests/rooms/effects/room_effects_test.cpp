#include "rooms/effects/building_effects.h"

#include "engine/animation/animator/animator.h"
#include "engine/animation/particles/particle_system.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_id.h"
#include "engine/host/display.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/cut_out.h"
#include "model/resources/resources_data.h"
#include "model/rooms/room_data.h"
#include "model/scenes/locations_data.h"
#include "model/variables/variables_controller.h"
#include "rooms/effects/interaction_effects.h"
#include "rooms/effects/item_change_reactions.h"
#include "rooms/effects/resource_amount_switcher.h"
#include "rooms/effects/shader_building_animation.h"
#include "rooms/slots_controller.h"
#include "rooms/views/room_view.h"
#include "rooms/views/slot_view.h"
#include "rooms/views/slot_view_controller.h"
#include "support/model_test.h"

#include <fmt/format.h>

namespace TansyBrook {
namespace {

class RoomEffectsTest : public ModelTest {
protected:
    /// An item of two pictures, its shadow, a piece the pattern leaves out and a picture not yet given, under a slot.
    static Ref<SceneObject> Item(const std::string& extra = "") {
        return Instantiate(fmt::format(R"({{ "name": "Slot", "children": [ {{ "name": "Item", {}
            "CutOut": {{ "Sprite": "Kitchen/Kitchen_Stove_Old", "Size": [1, 1.5] }}, "children": [
              {{ "name": "Door", "position": [0, 0.2, -0.01], "CutOut": {{ "Sprite": "Kitchen/Kitchen_Kettle_Old", "Size": [0.4, 0.3] }} }},
              {{ "name": "Floor_Shadow", "CutOut": {{ "Sprite": "Kitchen/Kitchen_Rug_Old", "Size": [1, 0.2] }} }},
              {{ "name": "Steam", "CutOut": {{ "Size": [0.3, 0.3] }} }} ] }} ] }})",
                                       extra));
    }
    static int Posted(const std::string& event) {
        int count = 0;
        for (const Audio::PostedEvent& posted : Audio::Current().History())
            count += posted.Id == SoundId(event) ? 1 : 0;
        return count;
    }
};

// The item rises through the building shader while its shadow darkens in; afterwards every renderer draws as before
// and nothing of the effect is left on the item.
TEST_F(RoomEffectsTest, TheDefaultBuildingEffectAnimatesPicturesAndShadowsAndLeavesNothingBehind) {
    const Ref<SceneObject> item = Item(R"("DefaultBuildingEffect": { "ignorePattern": "door" },)")->Find("Item");
    const Ref<CutOut> body = item->GetComponent<CutOut>();
    const Ref<CutOut> door = item->Find("Door")->GetComponent<CutOut>();
    const Ref<CutOut> shadow = item->Find("Floor_Shadow")->GetComponent<CutOut>();
    const Ref<CutOut> steam = item->Find("Steam")->GetComponent<CutOut>();
    const Ref<Material> shared = New<Material>();
    shared->SetFloat("_Intensity", 0.8f);
    shadow->Material = shared;

    const Task<> built = item->GetComponent<DefaultBuildingEffect>()->PlayAsync();
    ASSERT_TRUE(body->Material);
    EXPECT_TRUE(body->Material->Shader->Name().ends_with("Room/BuildEffect"));
    EXPECT_TRUE(body->Material->GetTexture("_AnimTex"));
    EXPECT_FLOAT_EQ(body->Material->GetFloat("_MinHeight"), body->WorldBounds().Min.y);
    // Left out by the pattern, or with no picture to build.
    EXPECT_FALSE(door->Material);
    EXPECT_FALSE(steam->Material);
    EXPECT_FALSE(item->Find("Door")->GetComponent<ShaderBuildingAnimation>());
    RunSeconds(0.25);
    const float frame = body->Material->GetFloat("_Frame");
    EXPECT_GT(frame, 0.1f);
    EXPECT_LT(frame, 0.95f);
    EXPECT_NEAR(shadow->Values.GetFloat("_Intensity"), 0.8f * frame, 1e-4f);
    EXPECT_FLOAT_EQ(body->Material->GetFloat("_Amplitude"), 0.129f);

    Await(built);
    RunFrames();
    EXPECT_FALSE(body->Material);
    EXPECT_EQ(shadow->Material, shared);
    EXPECT_FALSE(shadow->Values.Floats.contains("_Intensity"));
    EXPECT_TRUE(item->GetComponentsInChildren<ShaderBuildingAnimation>(true).empty());

    // A pattern in capitals meets only lower-case names, so it leaves everything in.
    item->GetComponent<DefaultBuildingEffect>()->ignorePattern = "DOOR";
    item->GetComponent<DefaultBuildingEffect>()->Play();
    EXPECT_TRUE(door->Material);
    RunSeconds(0.6);
    EXPECT_FALSE(door->Material);
    item->Parent()->Destroy();
}

// The foot of each picture gets a puff, the whole item a rising effect whose particles start on its picture, and a
// missing effect is named.
TEST_F(RoomEffectsTest, ParticleBuildingEffectsStandUnderTheItemsParent) {
    WriteContent("Templates/Effects/BuildingEffect/Probe.json",
                 R"({ "ParticleSystem": { "PlayAutomatically": false, "Rate": 50, "Duration": 0.5 } })");
    const Ref<SceneObject> slot =
        Item(R"("position": [1, 0, 0], "CenterParticleBuildingEffect": { "effectName": "Probe" },
        "RandomParticleBuildingEffect": { "effectName": "Probe" },)");
    const Ref<SceneObject> item = slot->Find("Item");
    Await(item->GetComponent<CenterParticleBuildingEffect>()->PlayAsync());
    // The body, the door and the picture-less steam; not the shadow.
    ASSERT_EQ(slot->Children().size(), 4u);
    const Bounds body = item->GetComponent<CutOut>()->WorldBounds();
    EXPECT_EQ(slot->Children()[1]->Position(), Vector3(body.Center().x, body.Min.y, body.Center().z));

    Await(item->GetComponent<RandomParticleBuildingEffect>()->PlayAsync());
    ASSERT_EQ(slot->Children().size(), 5u);
    const Ref<ParticleSystem> rising = slot->Children()[4]->GetComponent<ParticleSystem>();
    EXPECT_EQ(rising->Shape, ParticleShape::Renderer);
    EXPECT_EQ(Ref<Renderer>(rising->ShapeRenderer), item->GetComponent<Renderer>());
    RunSeconds(0.2);
    ASSERT_FALSE(rising->Particles().empty());
    for (const Particle& particle : rising->Particles()) {
        const Vector3 at = rising->WorldPositionOf(particle);
        EXPECT_GE(at.y, body.Min.y - 0.2f);
        EXPECT_LE(at.x, body.Max.x + 0.2f);
        EXPECT_GE(at.x, body.Min.x - 0.2f);
    }

    item->GetComponent<CenterParticleBuildingEffect>()->effectName = "Missing";
    Ref<CenterParticleBuildingEffect> fresh = item->AddComponent<CenterParticleBuildingEffect>();
    fresh->effectName = "Missing";
    Await(fresh->PlayAsync());
    EXPECT_EQ(TakeErrors().back(), "Failed to find an effect with key 'Effects/BuildingEffect/Missing'");
    const Ref<SceneObject> bare =
        Instantiate(R"({ "children": [ { "RandomParticleBuildingEffect": { "effectName": "Probe" } } ] })");
    Await(bare->Children()[0]->GetComponent<RandomParticleBuildingEffect>()->PlayAsync());
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Can't find any mesh renderer"});
    slot->Destroy();
    bare->Destroy();
}

// More instances asked for than there are pictures: one a picture, spaced as asked, and they go on after the
// decoration itself is gone.
TEST_F(RoomEffectsTest, ADestroyEffectBurstsFromEachPictureInTurn) {
    WriteContent("Templates/Effects/Probe.json", R"({ "name": "Burst" })");
    const Ref<SceneObject> slot =
        Item(R"("RandomParticleDestroyEffect": { "particleTemplate": "Effects/Probe", "count": 5, "duration": 1 },)");
    const Ref<SceneObject> item = slot->Find("Item");
    item->GetComponent<RandomParticleDestroyEffect>()->Play();
    item->Destroy();
    EXPECT_EQ(slot->Children().size(), 2u);
    RunSeconds(0.15);
    EXPECT_EQ(slot->Children().size(), 1u);
    RunSeconds(0.1);
    EXPECT_EQ(slot->Children().size(), 2u);
    RunSeconds(1);
    // Body and door; the shadow and the picture-less steam give none.
    EXPECT_EQ(slot->Children().size(), 2u);
    slot->Destroy();
}

// A tap in the middle of a hop starts it again from where the item is; a shake runs the depth home along its curve;
// the sounds are posted on the item, and an unset one is silent.
TEST_F(RoomEffectsTest, TapReactionsMoveAndSound) {
    const Ref<SceneObject> slot = Item(R"("BounceUserInteractionEffect": { "Duration": 0.4, "Offset": 0.2 },
        "ShakeUserInteractionEffect": { "Duration": 0.4, "ShakeCurve": [[0, 0], [0.5, 2], [1, 1]] },
        "SoundInteractionEffect": { "slotInteractionSound": "ROOM_KETTLE_WHISTLE" }, "SoundBuildingEffect": {},)");
    const Ref<SceneObject> item = slot->Find("Item");
    RunFrames();
    item->GetComponent<BounceUserInteractionEffect>()->Play();
    RunSeconds(0.1);
    const float midway = item->LocalPosition().y;
    EXPECT_GT(midway, 0.05f);
    item->GetComponent<BounceUserInteractionEffect>()->Play();
    RunFrames();
    EXPECT_GE(item->LocalPosition().y, midway);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(item->LocalPosition().y, 0);

    item->SetLocalPosition({0, 0, 0.5f});
    item->GetComponent<ShakeUserInteractionEffect>()->Play();
    RunSeconds(0.2);
    EXPECT_LT(item->LocalPosition().z, -0.2f);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(item->LocalPosition().z, 0);

    const int before = Posted("ROOM_KETTLE_WHISTLE");
    const size_t all = Audio::Current().History().size();
    item->GetComponent<SoundInteractionEffect>()->Play();
    Await(item->GetComponent<SoundBuildingEffect>()->PlayAsync());
    EXPECT_EQ(Posted("ROOM_KETTLE_WHISTLE"), before + 1);
    EXPECT_EQ(Audio::Current().History().size(), all + 1);
    EXPECT_EQ(Ref<Object>(Audio::Current().History().back().Emitter), Ref<Object>(item));
    slot->Destroy();
}

TEST_F(RoomEffectsTest, ATriggerIsSetAtMostOnceInItsDuration) {
    const Ref<SceneObject> node = Instantiate(
        R"({ "Animator": { "Parameters": { "Wave": "Trigger" } }, "AnimatorTriggerUserInteractionEffect": { "trigger": "Wave", "duration": 1 } })");
    const Ref<AnimatorTriggerUserInteractionEffect> effect = node->GetComponent<AnimatorTriggerUserInteractionEffect>();
    effect->animator = node->GetComponent<Animator>();
    effect->Play();
    const double first = *effect->lastPlayTime;
    RunSeconds(0.5);
    effect->Play();
    EXPECT_EQ(*effect->lastPlayTime, first);
    RunSeconds(0.6);
    effect->Play();
    EXPECT_GT(*effect->lastPlayTime, first + 1);
    node->Destroy();
}

TEST_F(RoomEffectsTest, ATapSwitchesAVariableRoundItsValues) {
    const Ref<SceneObject> node =
        Instantiate(R"({ "SwitchVariableUserInteractionEffect": { "variable": "Lamp", "values": ["A", "B", "C"] } })");
    const Ref<SwitchVariableUserInteractionEffect> effect = node->GetComponent<SwitchVariableUserInteractionEffect>();
    const Ref<VariablesController> variables = Resolve<VariablesController>();
    for (const auto& [from, to] :
         std::vector<std::pair<std::string, std::string>>{{"", "A"}, {"A", "B"}, {"B", "C"}, {"C", "A"}, {"Z", "A"}}) {
        SCOPED_TRACE(from);
        variables->SetVariable("Lamp", from);
        effect->Play();
        EXPECT_EQ(variables->GetVariable("Lamp"), to);
    }
    effect->values.clear();
    EXPECT_THROW(effect->Validate(), std::invalid_argument);
    node->Destroy();
}

// Limits written out of order: the scene stays as the template made it until the amount first changes, each amount
// shows the group with the highest limit it reaches, and below the lowest limit the shown group stays.
TEST_F(RoomEffectsTest, AGeometrySwitcherShowsTheGroupTheAmountReaches) {
    const Ref<SceneObject> heap =
        Instantiate(R"({ "children": [ { "name": "Big" }, { "name": "Few" }, { "name": "Some" } ],
        "ResourceAmountGeometrySwitcher": { "ResourceType": "Gold", "DependencyData": [
          { "AmountLowerLimit": 50, "Objects": ["Big"] }, { "AmountLowerLimit": 5, "Objects": ["Few"] },
          { "AmountLowerLimit": 10, "Objects": ["Some"] } ] } })");
    const Ref<ResourceData> gold = Resolve<ResourcesData>()->Gold();
    const auto shown = [&] {
        std::string names;
        for (const Ref<SceneObject>& child : heap->Children())
            names += child->Active() ? child->Name() + " " : "";
        return names;
    };
    EXPECT_EQ(shown(), "Big Few Some ");
    for (const auto& [amount, expected] : std::vector<std::pair<int, std::string>>{
             {3, "Big Few Some "}, {10, "Some "}, {49, "Some "}, {5, "Few "}, {80, "Big "}, {2, "Big "}}) {
        SCOPED_TRACE(amount);
        gold->SetAmount(amount);
        EXPECT_EQ(shown(), expected);
    }
    // Sorted by limit: the big heap is the last item, and the one shown.
    EXPECT_FALSE(heap->GetComponent<ResourceAmountGeometrySwitcher>()->Activate(2));
    heap->Destroy();
}

// The kitchen's stove as a new player sees it built: the lower part drawn and the upper not yet, halfway through, and
// the whole stove once it is over. TANSYBROOK_TEST_SHOTS=<folder> keeps the frames.
TEST_F(RoomEffectsTest, AStoveIsBuiltUpFromTheFloorInTheKitchen) {
    Screen::SetSize({540, 960});
    Resolve<SlotsController>()->Initialize();
    const Ref<RoomData> data = Resolve<LocationsData>()->FindLocationDataById("Kitchen");
    const Ref<SceneObject> room = Template::Load(data->Def->Prefab)->Instantiate(nullptr, Ref(&RootContainer()));
    room->GetComponent<RoomView>()->Initialize(data);
    Await(room->AddComponent<SlotViewController>()->InitializeAsync(room));
    const Ref<SceneObject> eye = Instantiate(R"({ "children": [
        { "position": [-1.2, 1.6, -4.5], "rotation": [8, 0, 0],
          "Camera": { "Orthographic": false, "FieldOfView": 50, "BackgroundColor": "$paper", "IsMain": true } },
        { "SceneLighting": { "Ambient": "#A89DB0" } },
        { "rotation": [40, 35, 0], "Light": { "Type": "Directional", "Color": "#FFF1DC", "Intensity": 0.45 } } ] })");
    const Ref<SlotView> stove = room->GetComponent<RoomView>()->GetSlotView("Kitchen_Stove");
    const Ref<SceneObject> item = stove->ShownItem();
    const auto at = [&](float height) {
        const Vector3 point = Camera::Main()->WorldToScreenPoint(item->Position() + Vector3(0, height, -0.05f));
        return Display::Current().Capture().At(int(point.x), int(point.y));
    };
    RunFrames(2);
    const Color32 low = at(0.3f), high = at(1.3f);
    const auto keep = [](const char* name) {
        if (const char* folder = std::getenv("TANSYBROOK_TEST_SHOTS"))
            Display::Current().SaveScreenshot(fmt::format("{}/build_{}.png", folder, name));
    };

    const Task<> built = stove->PlayBuildingEffectAsync();
    RunSeconds(0.05);
    keep("0_start");
    RunSeconds(0.2);
    keep("1_half");
    EXPECT_EQ(at(0.3f), low) << "the foot is built first";
    EXPECT_NE(at(1.3f), high) << "the top is still to come";
    RunSeconds(0.15);
    keep("2_late");
    Await(built);
    RunSeconds(0.3);
    keep("3_done");
    EXPECT_EQ(at(1.3f), high);
    room->Destroy();
    eye->Destroy();
}

} // namespace
} // namespace TansyBrook

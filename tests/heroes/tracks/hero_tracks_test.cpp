/*
 * Runs hero tracks on a real timeline and checks where Tansy stands, which way she faces, what
 * drives her animation and what she holds. The fixture writes its own content, restarts the
 * services to load it and puts one hero on a HeroesController; each test then builds a director
 * from JSON clips. A test either sets the time and calls Evaluate for an exact moment, or plays
 * and lets seconds pass to see what is left after a clip. The hero is shared between the track and
 * her own animator, so many checks ask which of the two has her now.
 */
#include <fmt/format.h>

#include "engine/animation/animator/animator.h"
#include "engine/scene/scene_object.h"
#include "heroes/ai/hero_facing.h"
#include "heroes/animation/hero_animator.h"
#include "heroes/controller/heroes_controller.h"
#include "heroes/sockets/hero_sockets.h"
#include "heroes/sockets/installed_items.h"
#include "heroes/speech/speaker.h"
#include "heroes/tracks/hero_control_track.h"
#include "heroes/tracks/hero_socket_track.h"
#include "heroes/view/hero_view.h"
#include "model/heroes/heroes_data.h"
#include "rooms/dialogs/npc_dialog_window.h"
#include "rooms/scene/characters.h"
#include "rooms/timeline/skip_control.h"
#include "support/model_test.h"
#include "ui/hud/hud.h"

namespace TansyBrook {
namespace {

// The head climbs from 0 to 1 during each looping second, so its height tells how far into the
// clip the animation is. The Idle state pins it at 5, a height this clip never reaches.
constexpr const char* Walk = R"({"Wrap": "Loop", "Length": 1, "Tracks": {"Head:LocalPosition.y": [[0, 0], [1, 1]]}})";

float Yaw(const SceneObject& node) {
    return EulerFromRotation(node.Rotation()).y;
}

/// Tansy in the scene, with an animator, sockets and a catalogue of one brush, and a cutscene of tracks for her.
class HeroTracks : public ModelTest {
protected:
    // The content has to be written before Restart, or the restarted services would not find the
    // hero, her prefab or the brush. The controller is made after it, from the container that
    // Restart leaves behind.
    HeroTracks() {
        WriteContent("Defs/Heroes.json", R"({"Heroes": [{"Id": "Tansy", "Prefab": "Probe/Tansy"}]})");
        WriteContent(
            "HeroItems/Probe.json",
            R"({"Sockets": [{"Key": "RightHand", "Items": [{"Key": "Brush", "Prefab": "Heroes/Items/Brush"}]}]})");
        WriteContent("Templates/Probe/Tansy.json", R"({"name": "Tansy", "HeroView": {"Type": "Tansy"},
            "Animator": {"States": {"Idle": {"Clip": {"Wrap": "Loop", "Tracks": {"Head:LocalPosition.y": [[0, 5]]}}}}},
            "HeroAnimator": {}, "HeroSockets": {"ItemsData": "HeroItems/Probe", "Sockets": [{"Id": "RightHand",
            "Point": "Hand"}]}, "children": [{"name": "Puppet"}, {"name": "Head"}, {"name": "Hand"}]})");
        Restart();
        _parent = Instantiate(R"({"name": "Heroes"})");
        heroes = RootContainer().Create<HeroesController>(Resolve<HeroesData>(), _parent, &RootContainer());
        // Binding the instance makes anything that resolves a HeroesController get this one, with
        // the hero the tests look at.
        RootContainer().BindInstance<HeroesController>(heroes);
        heroes->UpdateVisibility();
        hero = heroes->FindHero(HeroType::Tansy)->Node();
        animator = hero->GetComponent<HeroAnimator>();
    }

    /// Tracks of Tansy's, found by her type.
    Ref<PlayableDirector> Make(const std::string& tracks, double duration = 6) {
        // The duration is that of the whole timeline, not of its clips. The default of six seconds
        // outlasts the clips used here, so a test can look at the hero after a clip has ended
        // while the timeline still runs.
        return Instantiate(fmt::format(R"({{"TimelineScenario": {{"Id": "Walk"}}, "PlayableDirector": {{"Timeline":
            {{"Duration": {}, "Tracks": [{}]}}}}}})",
                                       duration, tracks))
            ->GetComponent<PlayableDirector>();
    }
    static std::string Moves(const std::string& clips) {
        return R"({"$Type": "HeroControlTrack", "Name": "Tansy", "Hero": "Tansy", "Clips": [)" + clips + "]}";
    }
    static std::string Move(double start, double duration, const std::string& from, const std::string& to) {
        // The path skips the navigation mesh and has two points, so the expected position is plain
        // interpolation between them. Walk is passed as an argument and not written into the
        // format, so its braces need no doubling.
        return fmt::format(R"({{"Start": {}, "Duration": {}, "Asset": {{"$Type": "MoveHeroAsset", "Clip": {},
            "PathData": {{"UseNavMesh": false, "Points": [{{"Offset": {}}}, {{"Offset": {}}}]}}}}}})",
                           start, duration, Walk, from, to);
    }
    // A reading of 5 means Idle has her; one between 0 and 1 means a timeline clip does.
    float Head() const { return hero->Find("Head")->LocalPosition().y; }

    Ref<HeroesController> heroes;
    Ref<SceneObject> hero;
    Ref<HeroAnimator> animator;

private:
    Ref<SceneObject> _parent;
};

TEST_F(HeroTracks, MoveClipsWalkTheHeroAlongTheirPathsAndOverlappingOnesBlendByWeight) {
    const auto director =
        Make(Moves(Move(0, 2, "[0, 0, 0]", "[4, 0, 0]") + ", " + Move(1, 2, "[0, 0, 2]", "[0, 0, 6]")));
    EXPECT_EQ(HeroesController::HeroSpawnPoint, hero->Position()) << "off-stage until the track places her";
    director->SetTime(0.5);
    // SetTime only moves the clock; the checks read the hero after Evaluate has applied the
    // tracks. A quarter of the way through a two-second move of four units puts her at x = 1.
    director->Evaluate();
    EXPECT_EQ(hero->Position(), Vector3(1, 0, 0));
    EXPECT_FALSE(HeroFacing::FacesLeft(*hero)) << "facing along the path";
    EXPECT_NEAR(Yaw(*hero), 0, 1e-3) << "a paper puppet stays square to the picture";
    EXPECT_NEAR(EulerFromRotation(hero->Rotation()).x, 0, 1e-3);
    EXPECT_EQ(animator->Mode(), HeroAnimatorMode::Graph);

    // At 1.75 the first clip weighs 0.25 at 3.5 along x, the second 0.75 at 3.5 along z.
    director->SetTime(1.75);
    director->Evaluate();
    // The clips overlap from 1 to 2, and 1.75 is three quarters through that. The first path gives
    // x = 4 * 1.75 / 2 = 3.5, times 0.25 is 0.875. The second gives z = 2 + 4 * 0.75 / 2 = 3.5,
    // times 0.75 is 2.625.
    EXPECT_NEAR(hero->Position().x, 0.875, 1e-4);
    EXPECT_NEAR(hero->Position().z, 0.75 * 3.5, 1e-4);
    EXPECT_EQ(animator->FreePortsCount(), 0);

    // Played to the end, she stays where the last clip left her, and her own animator has her again.
    director->Play();
    // Playing goes on from 1.75, so five seconds carry it past the end of the timeline at 6.
    RunSeconds(5);
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_EQ(hero->Position(), Vector3(0, 0, 6));
    EXPECT_EQ(animator->Mode(), HeroAnimatorMode::StateMachine);
    EXPECT_EQ(Head(), 5);
}

TEST_F(HeroTracks, AnActionTurnsTheHeroOverItsClipAndAPauseLeavesItsAnimationRunning) {
    // The turn runs from 90 to 90 - 180 = -90 over two seconds. At 0.9 it stands at 9 and at 1.1
    // at -9, so the sign, and with it the side she faces, changes at 1.
    const auto director = Make(Moves(fmt::format(R"({{"Start": 0, "Duration": 2, "Asset": {{"$Type": "ActionHeroAsset",
        "PositionOffset": [1, 0, 1], "StartRotation": 90, "Rotation": -180, "UseNavmesh": false, "Clip": {}}}}})",
                                                 Walk)));
    // Turned from facing right to facing left over the clip: the puppet turns round once past the middle.
    for (const auto& [time, facesLeft] : {std::pair(0.9, false), std::pair(1.1, true)}) {
        director->SetTime(time);
        director->Evaluate();
        EXPECT_EQ(HeroFacing::FacesLeft(*hero), facesLeft) << time;
        // The turn shows only in the side she faces; the node itself must keep its yaw at zero.
        EXPECT_NEAR(Yaw(*hero), 0, 1e-3) << time;
    }
    director->SetTime(1);
    director->Evaluate();
    EXPECT_EQ(hero->Position(), Vector3(1, 0, 1));
    director->Play();
    RunFrames(1);

    director->Pause();
    EXPECT_EQ(animator->Mode(), HeroAnimatorMode::Graph) << "the clip stays on while the timeline stands";
    EXPECT_TRUE(animator->IsAutoplaying());
    // The pause comes just after 1, where the looping clip has started over and the head is near
    // 0. The next 0.3 seconds lift it to about 0.3, well short of the next loop, so a plain
    // comparison is enough.
    const float before = Head();
    RunSeconds(0.3);
    const float during = Head();
    EXPECT_GT(during, before) << "her animation plays on by itself";
    director->Play();
    RunFrames(1);
    // The tolerance leaves room for the one frame played; going back to the timeline's own time
    // would drop the head by about 0.3.
    EXPECT_NEAR(Head(), during, 0.05) << "no jump when the timeline plays on";
    // This brings the time to about 3, after the clip's end at 2 but before the timeline's at 6,
    // so her own animator gets her back when the clip ends.
    RunSeconds(2);
    EXPECT_EQ(animator->Mode(), HeroAnimatorMode::StateMachine);
}

TEST_F(HeroTracks, AHideClipHidesTheHeroOnlyInsideItUnlessItSendsHerOffStage) {
    // The clips cover 1 to 2 and 3 to 4. The checks at 1.5, 2.5 and 4.5 fall inside the first,
    // between the two, and after the second.
    const auto director = Make(Moves(R"({"Start": 1, "Duration": 1, "Asset": {"$Type": "HideHeroAsset"}},
        {"Start": 3, "Duration": 1, "Asset": {"$Type": "HideHeroAsset", "moveToSpawnPoint": true}})"));
    hero->SetPosition(Vector3(1, 0, 1));
    director->Play();
    RunSeconds(1.5);
    EXPECT_FALSE(hero->Active());
    director->Pause();
    EXPECT_FALSE(hero->Active()) << "paused inside the clip she stays hidden";
    director->Play();
    RunSeconds(1);
    EXPECT_TRUE(hero->Active());
    // The plain clip must give her back where she was. Only the later one, with moveToSpawnPoint,
    // leaves her visible but off-stage.
    EXPECT_EQ(hero->Position(), Vector3(1, 0, 1));
    RunSeconds(2);
    EXPECT_TRUE(hero->Active());
    EXPECT_EQ(hero->Position(), HeroesController::HeroSpawnPoint);
}

TEST_F(HeroTracks, ASkipOverAMoveLeavesTheHeroAtItsEnd) {
    const auto director =
        Make(R"({"$Type": "SkipControlTrack", "Clips": [{"Start": 0, "Duration": 5,
        "Asset": {"$Type": "SkipTrackAsset"}}]}, )" +
             Moves(Move(1, 1, "[0, 0, 0]", "[2, 0, 0]") + ", " + Move(2, 2, "[2, 0, 0]", "[2, 0, 3]")));
    director->Play();
    RunSeconds(0.5);
    // At 0.5 neither move has begun. The skip has to carry her through both, the first ending at
    // (2, 0, 0) and the second at (2, 0, 3), without either having been played.
    Resolve<SkipTrackDispatcher>()->Skip();
    RunFrames(1);
    EXPECT_EQ(hero->Position(), Vector3(2, 0, 3));
    EXPECT_NEAR(Yaw(*hero), 0, 1e-3);
}

TEST_F(HeroTracks, SocketClipsLendItemsForTheirLengthAndKeepPersistentOnesInTheSave) {
    const auto director =
        Make(R"({"$Type": "HeroSocketControlTrack", "Name": "TansySockets", "Hero": "Tansy", "Clips": [
        {"Start": 0.5, "Duration": 1, "Asset": {"$Type": "HeroSocketAsset", "ItemKey": "Brush", "IsItemPersistent": true}},
        {"Start": 2, "Duration": 1, "Asset": {"$Type": "HeroSocketAsset", "Item": "Cup", "Offset": [5, 5, 5]}}]})");
    // The clip names its item by a key, and this table maps the key to an object's name. The cup
    // is then placed under the director's node.
    director->References["Cup"] = "Cup";
    Instantiate(R"({"name": "Cup"})")->SetParent(director->Node());
    // Reads the model afresh on each call, since the items change as the timeline plays. The
    // result may be empty, which is why it is tested before contains.
    const auto persistent = [&] { return Resolve<HeroesData>()->Get(HeroType::Tansy).Items; };
    const HeroSocketController& hand = hero->GetComponent<HeroSockets>()->Sockets[0];
    director->Play();
    RunSeconds(1);
    EXPECT_EQ(director->Timeline()->Tracks[0]->Clips[0].DisplayName, "Set Brush");
    // The second clip has its name before it starts at 2. It names no socket, and the label shows
    // that the right hand was chosen for it.
    EXPECT_EQ(director->Timeline()->Tracks[0]->Clips[1].DisplayName, "Set Cup to RightHand");
    ASSERT_TRUE(persistent());
    EXPECT_TRUE(persistent()->contains("Brush"));
    RunSeconds(1);
    // At 2 the first clip, which ended at 1.5, has taken its brush out of the hero's saved items
    // again: persistent still means for the length of the clip.
    EXPECT_FALSE(persistent() && persistent()->contains("Brush"));

    RunSeconds(0.5);
    ASSERT_EQ(hand.Items().size(), 1u);
    // The clip asks for an offset of 5 on each axis, so a zero position shows that it was left out
    // and not merely small.
    EXPECT_EQ(hand.Items()[0]->Instance()->LocalPosition(), Vector3(0)) << "a copied object takes no offset";
    RunSeconds(1);
    EXPECT_TRUE(hand.Items().empty());
}

// The room's character who speaks for Tansy in the story is heard where she stands once she is on stage, both its
// lines in bubbles and the dialog bubble of its lines in the panel; off-stage or hidden she leaves them to it, and a
// character who speaks for nobody keeps its own.
TEST_F(HeroTracks, ACharacterWhoSpeaksForAHeroIsHeardWhereTheHeroStands) {
    // This fixture does not set up the HUD by itself, and the lines below need it for their
    // bubbles.
    HUD::Initialize();
    RootContainer().BindInstance<IHeroesOnStage>(heroes);
    // Her template has no Speaker, so she needs one here before lines can be passed on to her.
    const Ref<Speaker> voice = hero->AddComponent<Speaker>();
    const Ref<SceneObject> standIn = Instantiate(R"({"name": "Hedgehog", "position": [-2, 0, 0],
        "TimelineReference": {"id": "Hedgehog"}, "Speaker": {}, "SideCharacter": {"Name": "Bramble", "Hero": "Tansy"}})");
    const Ref<SceneObject> mole = Instantiate(R"({"name": "Mole", "Speaker": {}, "SideCharacter": {"Name": "Mole"}})");
    EXPECT_EQ(SpeakingObject(mole), mole);
    EXPECT_EQ(SpeakingObject(standIn), standIn) << "off-stage";
    // Until now she stood at the spawn point, which counts as off-stage; moving her away from it
    // is enough to bring her on.
    hero->SetPosition({3, 0, 0});
    EXPECT_EQ(SpeakingObject(standIn), hero);
    hero->SetActive(false);
    EXPECT_EQ(SpeakingObject(standIn), standIn) << "hidden";
    hero->SetActive(true);

    const Ref<Speaker> own = standIn->GetComponent<Speaker>();
    const auto director = Instantiate(R"({"TimelineScenario": {"Id": "Tea"}, "TimelineReferenceBinder": {},
        "PlayableDirector": {"Timeline": {"Duration": 4, "Tracks": [{"$Type": "DialogTrack", "Name": "Hedgehog",
          "Clips": [{"Start": 0, "Duration": 1, "Asset": {"$Type": "DialogBubbleClip", "Message": "Hello there"}},
            {"Start": 1.5, "Duration": 1, "Asset": {"$Type": "DialogAsset", "Messages": ["Tea?"]}}]}]}}})")
                              ->GetComponent<PlayableDirector>();
    director->Play();
    RunSeconds(0.5);
    EXPECT_EQ(voice->Speeches().Size(), 1u);
    // The track is named after the hedgehog, yet its own speaker stays empty, so the line was
    // moved and not shown twice.
    EXPECT_EQ(own->Speeches().Size(), 0u);
    // The time is now 1.7, inside the dialog clip that starts at 1.5.
    RunSeconds(1.2);
    ASSERT_TRUE(NpcDialogWindow::Instance());
    EXPECT_TRUE(voice->DialogBubble());
    EXPECT_FALSE(own->DialogBubble());
    // The director goes first, while its dialog clip is still running, and then the window. The
    // fixture has no destructor to close the window for the next test.
    director->Node()->Destroy();
    NpcDialogWindow::DestroyWindow();
    RunFrames();
}

} // namespace
} // namespace TansyBrook

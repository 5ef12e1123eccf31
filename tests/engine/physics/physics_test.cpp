/*
 * Checks rays against box and plane colliders, then what builds on them: camera rays, pointer
 * events on world objects, layer masks and tags. Scenes are mostly made from JSON templates, and
 * the fixtures run frames before they query them. In the pointer tests a tap goes through the
 * event system to the probes, which write to one trace per game. Reading that trace empties it, so
 * each check sees only what happened since the last.
 */
#include "engine/physics/physics.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/collider_raycaster.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_tag.h"
#include "engine/ui/events/handlers.h"
#include "runtime/objects/game_local.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"
#include "support/ui_test.h"

namespace Engine {
namespace {

// One text for all probes of a game, so that it also shows the order of events between different
// objects.
struct TapTrace {
    std::string Text;
};

std::string TakeTrace() {
    return std::exchange(GameLocal<TapTrace>().Text, "");
}

/// Writes down what the pointer does to its object.
class TapProbe : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
    // Every entry ends in a space, so a press on Chest adds "Chest:down " and the expected strings
    // end in a space too.
    void Note(const std::string& word) { GameLocal<TapTrace>().Text += Node()->Name() + ":" + word + " "; }
    void OnPointerDown(const Ref<PointerEventData>&) override { Note("down"); }
    void OnPointerUp(const Ref<PointerEventData>&) override { Note("up"); }
    void OnPointerClick(const Ref<PointerEventData>& event) override {
        // Takes the point where the press hit, which shows that the collider's hit position
        // reaches the handler.
        const Vector3 at = event->PressRaycast.WorldPosition;
        Note(fmt::format("click@{:.1f},{:.1f},{:.1f}", at.x, at.y, at.z));
    }
    void OnBeginDrag(const Ref<PointerEventData>&) override { Note("begin"); }
    // The interface demands it, but it notes nothing, so the trace does not depend on the number
    // of steps in a drag.
    void OnDrag(const Ref<PointerEventData>&) override {}
    void OnEndDrag(const Ref<PointerEventData>&) override { Note("end"); }
};

// Makes the type known by name, so that templates can add a "TapProbe". It has no fields to list.
DESCRIBE(TapProbe, Component) {}

// Keeps the order of the hits, so comparing the names also checks the sorting by distance.
std::vector<std::string> NamesOf(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits)
        names.push_back(hit.Node->Name());
    return names;
}

using testing::ElementsAre;
using testing::IsEmpty;

class Rays : public GameTest {
protected:
    // Members are initialised before this body runs, so the frames already see the objects under
    // Root.
    Rays() { RunFrames(); }

    // Along +z from the origin: Near, Floor-tagged Middle and Far, with a trigger first; a long box turned across
    // the z axis at x = 10; and the ground at y = -1.
    Weak<SceneObject> Root = Instantiate(R"({"children": [
        {"name": "Trigger", "position": [0, 0, 2], "BoxCollider": {"IsTrigger": true}},
        {"name": "Near", "position": [0, 0, 5], "BoxCollider": {}},
        {"name": "Middle", "layer": "GalleryFloor", "position": [0, 0, 10], "BoxCollider": {}},
        {"name": "Far", "position": [0, 0, 15], "BoxCollider": {"Size": [2, 2, 2]}},
        {"name": "Turned", "position": [10, 0, 0], "rotation": [0, 90, 0], "BoxCollider": {"Size": [4, 1, 1]}},
        {"name": "Ground", "layer": "GalleryFloor", "position": [0, -1, 0], "PlaneCollider": {}}]})");
};

TEST_F(Rays, HitTheNearestFirstOnTheLayersOfTheMask) {
    const Ray forward{{0, 0, 0}, {0, 0, 1}};
    const LayerMask floor = LayerMask::Of({"GalleryFloor"});
    // Near begins at z = 4.5, Middle at 9.5 and Far at 14. A reach of 9.6 therefore just takes in
    // Middle, and one of 4 stops short of Near. Trigger is nearer still but is in no list, even
    // with every layer in the mask.
    const struct {
        LayerMask Mask;
        float MaxDistance;
        std::vector<std::string> Names;
    } cases[] = {
        {LayerMask::All(), Physics::Endless, {"Near", "Middle", "Far"}},
        {LayerMask::Only(Layers::Default), Physics::Endless, {"Near", "Far"}},
        {floor, Physics::Endless, {"Middle"}},
        {LayerMask{}, Physics::Endless, {}},
        {LayerMask::All(), 9.6f, {"Near", "Middle"}},
        {LayerMask::All(), 4, {}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(NamesOf(Physics::RaycastAll(forward, test.Mask, test.MaxDistance)), test.Names) << test.MaxDistance;

    // The direction is three units long, yet the distance below is 4.5 and not 1.5: distances are
    // in world units, whatever the length of the direction.
    const std::optional<RaycastHit> near = Physics::Raycast({{0, 0, 0}, {0, 0, 3}}, LayerMask::All());
    ASSERT_TRUE(near);
    EXPECT_EQ(near->Node, Root->Find("Near"));
    EXPECT_EQ(near->Collider, Root->Find("Near")->GetComponent<BoxCollider>());
    EXPECT_FLOAT_EQ(near->Distance, 4.5f);
    EXPECT_EQ(near->Point, Vector3(0, 0, 4.5f));
    EXPECT_EQ(near->Normal, Vector3(0, 0, -1));

    // From inside a box, from behind, sideways past it, and once it is switched off.
    EXPECT_THAT(NamesOf(Physics::RaycastAll({{0, 0, 5}, {0, 0, 1}}, LayerMask::Only(0))), ElementsAre("Far"));
    EXPECT_THAT(NamesOf(Physics::RaycastAll({{0, 0, 20}, {0, 0, 1}}, LayerMask::All())), IsEmpty());
    // At y = 0.9 the ray clears the unit boxes, whose tops are at 0.5, but meets Far, whose top is
    // at 1. Coming from behind, it hits the face at z = 16.
    const std::optional<RaycastHit> back = Physics::Raycast({{0, 0.9f, 20}, {0, 0, -1}}, LayerMask::All());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Node, Root->Find("Far"));
    EXPECT_EQ(back->Normal, Vector3(0, 0, 1));
    // x = 0.6 lies outside the unit boxes' half width of 0.5 and inside Far's of 1.
    EXPECT_THAT(NamesOf(Physics::RaycastAll({{0.6f, 0, 0}, {0, 0, 1}}, LayerMask::All())), ElementsAre("Far"));
    // No frame runs before the next cast, so switching an object off must take effect at once.
    Root->Find("Near")->SetActive(false);
    EXPECT_THAT(NamesOf(Physics::RaycastAll(forward, LayerMask::Only(0))), ElementsAre("Far"));
}

TEST_F(Rays, MeetABoxTurnedAndScaledWithItsObject) {
    // The quarter turn lays the box's length of 4 along z, from -2 to 2, so a ray from z = -10
    // travels 8. The normal must come back in world space, although the face hit is an end of the
    // box's own x axis.
    const std::optional<RaycastHit> along = Physics::Raycast({{10, 0, -10}, {0, 0, 1}}, LayerMask::All());
    ASSERT_TRUE(along);
    EXPECT_EQ(along->Node, Root->Find("Turned"));
    EXPECT_NEAR(along->Distance, 8, 1e-4);
    EXPECT_NEAR(glm::distance(along->Normal, Vector3(0, 0, -1)), 0, 1e-5);

    // Three times the height puts the top at y = 1.5, which is 8.5 below the start at 10. At z =
    // 1.9 the ray still meets the turned length, which ends at 2.
    Root->Find("Turned")->SetLocalScale({1, 3, 1});
    const std::optional<RaycastHit> down = Physics::Raycast({{10, 10, 1.9f}, {0, -1, 0}}, LayerMask::Only(0));
    ASSERT_TRUE(down);
    EXPECT_NEAR(down->Distance, 8.5f, 1e-4);
    EXPECT_NEAR(glm::distance(down->Normal, Vector3(0, 1, 0)), 0, 1e-5);
    EXPECT_NEAR(
        glm::distance(Root->Find("Turned")->GetComponent<BoxCollider>()->ClosestPoint({10, 0, 9}), Vector3(10, 0, 2)),
        0, 1e-4);
}

TEST_F(Rays, MeetTheGroundFromEitherSideButNotAlongOrAwayFromIt) {
    const LayerMask floor = LayerMask::Only(Layers::GalleryFloor);
    // The ray falls 6 units to y = -1 and moves 6 along z meanwhile, so the distance is the
    // diagonal, 6 times the root of 2.
    const std::optional<RaycastHit> slant = Physics::Raycast({{0, 5, 0}, {0, -1, 1}}, floor);
    ASSERT_TRUE(slant);
    EXPECT_EQ(slant->Node, Root->Find("Ground"));
    EXPECT_NEAR(glm::distance(slant->Point, Vector3(0, -1, 6)), 0, 1e-4);
    EXPECT_NEAR(slant->Distance, 6 * std::sqrt(2.0f), 1e-4);
    EXPECT_EQ(slant->Normal, Vector3(0, 1, 0));

    const std::optional<RaycastHit> below = Physics::Raycast({{3, -4, 0}, {0, 2, 0}}, floor);
    ASSERT_TRUE(below);
    EXPECT_EQ(below->Point, Vector3(3, -1, 0));
    // The plane's normal turns towards the side the ray comes from, so from below it points down.
    EXPECT_EQ(below->Normal, Vector3(0, -1, 0));

    // Away from the plane, parallel to it, and with a reach of 5.5 where the ground is 6 away.
    EXPECT_FALSE(Physics::Raycast({{0, 5, 0}, {0, 1, 0}}, floor));
    EXPECT_FALSE(Physics::Raycast({{0, 5, 0}, {1, 0, 0}}, floor));
    EXPECT_FALSE(Physics::Raycast({{0, 5, 0}, {0, -1, 0}}, floor, 5.5f));
}

/// A camera at (0, 2, -10) that looks down at 20 degrees and to the right at 30, and a small box just inside each
/// corner of what it sees 20 units ahead, on a 1080 x 1920 screen.
class CameraRays : public UiTest {
protected:
    void Build(bool orthographic) {
        // The doubled braces are fmt's escape for single ones, and the bool is written as true or
        // false, which JSON accepts.
        Eye = Instantiate(fmt::format(R"({{"name": "Eye", "position": [0, 2, -10], "rotation": [20, 30, 0],
            "Camera": {{"Orthographic": {}, "OrthographicSize": 6, "FieldOfView": 50}}}})",
                                      orthographic));
        RunFrames();
        // Half the height of the view 20 units ahead: 6 when orthographic, otherwise 20 *
        // tan(25°), about 9.33, from half the field of view.
        const float height = orthographic ? 6 : 20 * std::tan(glm::radians(25.0f));
        const float width = height * 1080 / 1920;
        const char* names[] = {"LowerLeft", "LowerRight", "UpperLeft", "UpperRight"};
        for (int corner = 0; corner < 4; ++corner) {
            // Bit 0 of the corner picks right and bit 1 picks upper, in the order of the names: 2
            // is UpperLeft. The offset is in the camera's own axes, and the rotation below turns
            // it into the world.
            const Vector3 local((corner & 1 ? 1 : -1) * width * 0.99f, (corner & 2 ? 1 : -1) * height * 0.99f, 20);
            const Ref<SceneObject> box = SceneObject::Create(names[corner]);
            box->SetPosition(Eye->Position() + Eye->Rotation() * local);
            box->SetRotation(Eye->Rotation());
            // The centre lies 1% inside the edge, at most about 0.093 units, and half the box is
            // 0.1. The box thus covers the edge itself, where a ray one pixel from the border
            // passes.
            box->AddComponent<BoxCollider>()->Size = Vector3(0.2f);
        }
        RunFrames();
    }
    std::vector<std::string> Seen(Vector2 point) const {
        return NamesOf(Physics::RaycastAll(Eye->GetComponent<Camera>()->ScreenPointToRay(point), LayerMask::All()));
    }

    Weak<SceneObject> Eye;
};

TEST_F(CameraRays, PassThroughTheCornersOfAPerspectiveAndAnOrthographicView) {
    for (const bool orthographic : {false, true}) {
        Build(orthographic);
        EXPECT_THAT(Seen({1, 1}), ElementsAre("LowerLeft")) << orthographic;
        EXPECT_THAT(Seen({1079, 1}), ElementsAre("LowerRight")) << orthographic;
        EXPECT_THAT(Seen({1, 1919}), ElementsAre("UpperLeft")) << orthographic;
        EXPECT_THAT(Seen({1079, 1919}), ElementsAre("UpperRight")) << orthographic;
        EXPECT_THAT(Seen({540, 960}), IsEmpty()) << orthographic;
        // Walks a copy of the list, since destroying a root changes the scene's own. The first
        // view's boxes must be gone before the second is built.
        for (const Ref<SceneObject>& root : std::vector(Scene::Current().Roots()))
            root->DestroyNow();
    }
}

/// A perspective world camera that lets the pointer reach a chest, under an overlay canvas whose cover can hide it.
class WorldPointer : public UiTest {
protected:
    WorldPointer() {
        Eye = Instantiate(R"({"name": "WorldCamera", "position": [0, 0, -10],
            "Camera": {"Orthographic": false, "Depth": -1}, "ColliderRaycaster": {"EventMask": ["Default", "MapPins"]}})");
        // Chest has the handlers but no collider, and its child Lid the collider but no handlers,
        // so events have to climb from Lid to Chest. Lid's front face is at z = -1 - 0.2 = -1.2,
        // the depth in the expected clicks. Floor's layer is not in the event mask above.
        Instantiate(R"({"name": "Chest", "TapProbe": {}, "children": [
            {"name": "Lid", "position": [0, 0, -1], "BoxCollider": {"Size": [2, 2, 0.4]}},
            {"name": "Floor", "layer": "GalleryFloor", "position": [3, 0, 0], "BoxCollider": {}, "TapProbe": {}}]})");
        RunFrames();
    }
    ColliderRaycaster& Raycaster() const { return *Eye->GetComponent<ColliderRaycaster>(); }

    Weak<SceneObject> Eye;
    Weak<SceneObject> Cover = Show(R"({"name": "Cover", "size": [400, 400], "Image": {}})");
};

TEST_F(WorldPointer, ReachesACollidersHandlersBehindTheUiThatLeavesItUncovered) {
    // The middle of the 1080 x 1920 screen, which Cover fills with its 400 x 400 image.
    Pointer::Tap(Vector2(540, 960));
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_EQ(EventSystem::Current().Raycast({540, 960}).Node, Cover);

    Cover->SetActive(false);
    Pointer::Tap(Vector2(540, 960));
    EXPECT_EQ(TakeTrace(), "Chest:down Chest:up Chest:click@0.0,0.0,-1.2 ");
    const RaycastResult hit = EventSystem::Current().Raycast({540, 960});
    EXPECT_EQ(hit.Node->Name(), "Lid");
    EXPECT_EQ(hit.EventCamera, Eye->GetComponent<Camera>());

    Pointer::Drag(Vector2(540, 960), {300, 0}, 5);
    // Once a drag has begun, the release brings no click, and "up" comes before "end".
    EXPECT_EQ(TakeTrace(), "Chest:down Chest:begin Chest:up Chest:end ");

    // A layer outside the event mask takes nothing.
    const Vector3 floor = Eye->GetComponent<Camera>()->WorldToScreenPoint({3, 0, -0.5f});
    Pointer::Tap(Vector2(floor));
    EXPECT_EQ(TakeTrace(), "");
    Raycaster().EventMask = LayerMask::All();
    Pointer::Tap(Vector2(floor));
    EXPECT_EQ(TakeTrace(), "Floor:down Floor:up Floor:click@3.0,0.0,-0.5 ");
}

TEST_F(WorldPointer, LocksAreCountedAndASurplusUnlockFails) {
    Cover->SetActive(false);
    ColliderRaycaster& raycaster = Raycaster();
    // Lock and SetLocked(true) each add one and Unlock takes one away, so one lock is left and the
    // tap does nothing.
    raycaster.Lock();
    raycaster.SetLocked(true);
    raycaster.Unlock();
    Pointer::Tap(Vector2(540, 960));
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_TRUE(raycaster.IsLocked());
    // A lock holds back the events only; asking directly for the colliders at a point still finds
    // them.
    EXPECT_FALSE(raycaster.CollidersAt({540, 960}).empty());

    raycaster.SetLocked(false);
    EXPECT_EQ(raycaster.LockCount(), 0);
    Pointer::Tap(Vector2(540, 960));
    EXPECT_EQ(TakeTrace(), "Chest:down Chest:up Chest:click@0.0,0.0,-1.2 ");

    // The surplus call throws and leaves the count at 0. A count of -1 would swallow the next
    // Lock.
    EXPECT_THROW(raycaster.Unlock(), std::logic_error);
    EXPECT_EQ(raycaster.LockCount(), 0);
    EXPECT_FALSE(raycaster.IsLocked());
}

TEST(Layers, AreNamedInTemplatesAndMasks) {
    EXPECT_EQ(Layers::Find("GalleryFloor"), Layers::GalleryFloor);
    // A number also serves as a layer's name, up to 31, the last bit of a 32-bit mask.
    EXPECT_EQ(Layers::Find("31"), 31);
    EXPECT_EQ(Layers::Find("32"), std::nullopt);
    EXPECT_EQ(Layers::NameOf(Layers::MapPins), "MapPins");
    EXPECT_THROW(LayerMask::Of({"Default", "Attic"}), std::invalid_argument);
    // A mask can be one name, a list of names, a bare number or an object with Bits. The bare
    // number is the bits themselves: 6 means layers 1 and 2, not layer 6. Default and UI are bits
    // 0 and 5, so 1 + 32 = 33.
    const std::pair<const char*, uint32_t> masks[] = {
        {R"("MapPins")", 1u << 9}, {R"(["Default", "UI"])", 33}, {"6", 6}, {"[]", 0}, {R"({"Bits": 3})", 3}};
    for (const auto& [json, bits] : masks)
        EXPECT_EQ(FromJson<LayerMask>(Json::Parse(json)).Bits, bits) << json;
    EXPECT_THROW(FromJson<LayerMask>(Json::Parse(R"(["Cellar"])")), std::exception);
}

class Tags : public GameTest {};

TEST_F(Tags, FindTheActiveObjectsThatCarryThem) {
    // B is inactive and must be left out, and C carries the tag twice but must be found once. The
    // "#2" keeps the keys apart, so that one object can have two components of a type.
    const Ref<SceneObject> root = Instantiate(R"({"layer": "MapPins", "children": [
        {"name": "A", "SceneTag": {"Tag": "Pin"}}, {"name": "B", "active": false, "SceneTag": {"Tag": "Pin"}},
        {"name": "C", "SceneTag": {"Tag": "Pin"}, "SceneTag#2": {"Tag": "Pin"}}, {"name": "D", "SceneTag": {"Tag": "Hut"}}]})");
    // C names no layer of its own and takes that of its root.
    EXPECT_EQ(root->Find("C")->Layer(), Layers::MapPins);
    const std::vector<Ref<SceneObject>> pins = SceneTag::FindAll("Pin");
    ASSERT_EQ(pins.size(), 2u);
    EXPECT_EQ(pins[0]->Name(), "A");
    EXPECT_EQ(pins[1]->Name(), "C");
    EXPECT_EQ(SceneTag::Find("Hut"), root->Find("D"));
    EXPECT_THROW(Instantiate(R"({"layer": "Attic"})"), std::exception);
}

} // namespace
} // namespace Engine

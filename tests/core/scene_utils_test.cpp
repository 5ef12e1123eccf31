/*
 * Exercises the helpers for scene objects, such as pools, singletons, copying and event passing,
 * along with plain ones for colours, angles, bodies and drawables. The scene tests use the game
 * fixture, while the plain ones need no running game. PooledSpark is the component that gets
 * copied and poked, and its Pokes shows who received an event.
 */
#include "core/scene/drawable_utils.h"
#include "core/scene/pool.h"
#include "core/scene/singleton_behaviour.h"
#include "core/utils/color_utils.h"
#include "core/utils/rigid_body_utils.h"
#include "core/utils/vector_utils.h"
#include "runtime/types/describe.h"
#include "support/game_test.h"

namespace TansyBrook {

struct PooledSpark : Component {
    void OnPoke(int strength) { Pokes += strength; }

    int Pokes = 0;
};
DESCRIBE(PooledSpark, Component) {}

namespace {

struct LoneRunner : SingletonBehaviour<LoneRunner> {};

using SceneUtilsTest = GameTest;

TEST_F(SceneUtilsTest, APoolReusesCopiesAndSurvivesDoubleReturnsAndDestruction) {
    const auto shelf = SceneObject::Create("Shelf");
    const auto original = SceneObject::Create("Spark")->AddComponent<PooledSpark>();
    // With false as the last argument the pool does not grow past the two copies allocated next,
    // so a third Spawn throws.
    Pool<PooledSpark> pool(original, shelf, false);
    pool.Allocate(2);

    const Ref<PooledSpark> first = pool.Spawn();
    first->Node()->SetParent(nullptr);
    first->Node()->SetLocalScale(Vector3(3));
    pool.Unspawn(first);
    // The second return must change nothing. Were the copy listed twice, two Spawn calls would
    // hand out the same object, which the comparison of second with first would reveal.
    pool.Unspawn(first);
    EXPECT_EQ(pool.Spawn(), first);
    EXPECT_EQ(first->Node()->Path(), "Shelf/Spark");
    // Spawn undoes what the last user did to the copy: it is back under the shelf and at its
    // original scale.
    EXPECT_EQ(first->Node()->LocalScale(), Vector3(1));
    const Ref<PooledSpark> second = pool.Spawn();
    EXPECT_NE(second, first);
    EXPECT_THROW(pool.Spawn(), std::logic_error);

    // The pool still counts this copy as handed out, so UnspawnAll has to pass over a destroyed
    // object and go on to the rest.
    second->Node()->DestroyNow();
    pool.UnspawnAll();
    EXPECT_FALSE(first->Node()->Active());
    EXPECT_EQ(pool.Spawn(), first);
}

TEST_F(SceneUtilsTest, ASingletonIsMadeOnceAGame) {
    EXPECT_EQ(LoneRunner::Instance(), LoneRunner::Instance());
    LoneRunner::Instance()->Node()->DestroyNow();
    // A destroyed singleton is not made again in the same game; Restart begins a new one.
    EXPECT_FALSE(LoneRunner::Instance());
    Restart();
    EXPECT_TRUE(LoneRunner::Instance());
}

TEST_F(SceneUtilsTest, CopiesArePlacedScaledAndDestroyedUnderTheirParent) {
    const auto parent = SceneObject::Create("Parent");
    parent->SetLocalPosition({5, 5, 0});
    parent->SetLocalScale({2, 4, 1});
    const auto original = SceneObject::Create("Spark")->AddComponent<PooledSpark>();
    original->Node()->SetLocalPosition({1, 2, 3});
    original->Node()->SetLocalEulerAngles({0, 0, 45});

    const Ref<SceneObject> copy = SceneObjectUtils::Instantiate<PooledSpark>(*original, parent)->Node();
    // The copy sits at the parent's origin, so the original's local position of (1, 2, 3) is not
    // carried over.
    EXPECT_EQ(copy->Position(), parent->Position());
    TransformUtils::SetWorldScale(*copy, Vector3(1));
    // World scale 1 under a parent scaled (2, 4, 1) needs the local scale 1/2, 1/4, 1; the
    // original's rotation does not enter into it.
    EXPECT_EQ(copy->LocalScale(), Vector3(0.5f, 0.25f, 1));
    EXPECT_THROW(SceneObjectUtils::Instantiate("No/Such", parent), std::invalid_argument);

    SceneObject::Create("Kept", parent);
    TransformUtils::DestroyChildren(*parent, [](SceneObject& child) { return child.Name() == "Spark"; });
    // The reference still exists but tests false once its object is destroyed.
    EXPECT_FALSE(copy);
    EXPECT_THAT(parent->Children(), testing::SizeIs(1));
}

TEST_F(SceneUtilsTest, AnEventPassesThroughToTheNearestRunningHandlerAbove) {
    std::vector<Ref<PooledSpark>> chain;
    chain.reserve(4);
    Ref<SceneObject> node;
    for (int depth = 0; depth < 4; ++depth)
        chain.push_back((node = SceneObject::Create("Node", node))->AddComponent<PooledSpark>());
    // The search starts above the deepest node, at depth 3. Depth 2 is disabled and skipped, depth
    // 1 takes the event, and depth 0 gets nothing because it stops there.
    chain[2]->SetEnabled(false);
    TransformUtils::PassThrough(*node, 7, &PooledSpark::OnPoke);
    for (size_t depth = 0; depth < chain.size(); ++depth)
        EXPECT_EQ(chain[depth]->Pokes, depth == 1 ? 7 : 0);
}

TEST(PlainUtilsTest, PackingRoundingAndAngles) {
    // The integer holds alpha in its top byte, then red, green and blue.
    EXPECT_EQ(ColorUtils::IntToColor(0x80FF0001), (Color32{255, 0, 1, 128}));
    EXPECT_EQ(ColorUtils::ColorToInt({255, 0, 1, 128}), 0x80FF0001);
    // Halves go to the even neighbour: 0.5 becomes 0, 1.5 becomes 2 and -2.5 becomes -2.
    EXPECT_EQ(Vector3Utils::RoundToInt({0.5f, 1.5f, -2.5f}), glm::ivec3(0, 2, -2));
    EXPECT_FLOAT_EQ(Vector2Utils::DirectionToAngle({-1, 0}), 270);
    // A zero vector has no direction, and the answer is 0 and not NaN.
    EXPECT_EQ(Vector2Utils::SignedAngle({0, 0}, {1, 0}), 0);
}

TEST(PlainUtilsTest, ABodyIsReadBackWholeOrNotAtAll) {
    std::string bytes;
    RigidBodyUtils::Serialize({{1, 2}, 3, {4, 5}, 6.5f}, bytes);
    // Six floats of four bytes each, with no header or padding.
    EXPECT_EQ(bytes.size(), 24);
    RigidBody2D body;
    std::string_view whole = bytes, cut = whole.substr(1);
    RigidBodyUtils::Deserialize(body, whole);
    // One byte is missing from the front, so 23 remain and every value would be shifted. The text
    // below shows that body kept its earlier values.
    EXPECT_THROW(RigidBodyUtils::Deserialize(body, cut), std::out_of_range);
    EXPECT_EQ(RigidBodyUtils::ToStringExtended(body),
              "{Position=(1.00, 2.00), Rotation=3, Velocity=(4.00, 5.00), AngularVelocity=6.5}");
}

TEST(PlainUtilsTest, DrawablesAreWalkedDepthFirst) {
    struct Drawing {
        std::string Shapes;
        std::vector<Drawing> Children;
    };
    const Drawing tree{"a", {{"b", {{"c"}}}, {"d"}}};
    EXPECT_EQ(DrawableUtils::GetAllDrawables(tree), "abcd");
    std::string flat;
    for (const Drawing& node : DrawableUtils::Flatten(tree))
        flat += DrawableUtils::GetAllDrawables(node);
    // Flattened nodes come without their children; otherwise b, c and d would be repeated.
    EXPECT_EQ(flat, "abcd");
}

} // namespace
} // namespace TansyBrook

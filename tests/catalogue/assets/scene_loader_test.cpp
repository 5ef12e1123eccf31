/*
 * Loads one template as a scene several times and follows which service container each scene hangs
 * from. A child scene sees the bindings of the scene whose loader made it and is unloaded with it,
 * while a sibling shares neither.
 */
#include "catalogue/assets/scene_loader.h"

#include "engine/scene/template.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

// Bound in the first scene's container alone, so being able to resolve it shows that a scene sits
// below that one.
struct SceneOnlyService : virtual Object {};

using SceneLoaderTest = ServicesTest;

TEST_F(SceneLoaderTest, WiresEachSceneToItsContainerAndUnloadsIt) {
    WriteContent("Templates/Meadow.json", "{}");
    const auto loader = Resolve<ContainerAddressableSceneLoader>();
    const auto first = Await(loader->LoadSceneAsync(
        "Meadow", LoadSceneMode::Additive, [](Container& container) { container.Bind<SceneOnlyService>(); },
        LoadSceneRelationship::Child));
    // The loader is taken from the first scene's container, so Child and Sibling below are
    // relative to that scene.
    const auto inner = first->Services->Resolve<ContainerAddressableSceneLoader>();
    const auto child =
        Await(inner->LoadSceneAsync("Meadow", LoadSceneMode::Additive, {}, LoadSceneRelationship::Child));
    const auto sibling =
        Await(inner->LoadSceneAsync("Meadow", LoadSceneMode::Additive, {}, LoadSceneRelationship::Sibling));
    EXPECT_TRUE(child->Services->TryResolve<SceneOnlyService>());
    EXPECT_FALSE(sibling->Services->TryResolve<SceneOnlyService>());

    Await(loader->UnloadSceneAsync(first));
    EXPECT_FALSE(first->IsValid() || first->Services || child->IsValid());
    EXPECT_TRUE(sibling->IsValid());

    // Bad combinations throw from the call itself, with no await: Single cannot be a child, and a
    // scene from the root loader cannot be a sibling.
    EXPECT_THROW(loader->LoadSceneAsync("Meadow", LoadSceneMode::Single, {}, LoadSceneRelationship::Child),
                 std::logic_error);
    EXPECT_THROW(loader->LoadSceneAsync("Meadow", LoadSceneMode::Additive, {}, LoadSceneRelationship::Sibling),
                 std::logic_error);
    EXPECT_THROW(Await(loader->LoadSceneAsync("Nowhere", LoadSceneMode::Additive)), TemplateError);
    EXPECT_EQ(TakeErrors().size(), 1u) << "a failure that no task awaits is also logged";
    EXPECT_TRUE(Await(loader->LoadSceneAsync("Meadow", LoadSceneMode::Single))->IsValid());
    // Loading in Single mode also removes the sibling that outlived the first scene.
    EXPECT_FALSE(sibling->IsValid());
}

} // namespace
} // namespace TansyBrook

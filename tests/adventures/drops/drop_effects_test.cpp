#include "adventures/drops/drop_effects.h"

#include "camera/effects/effects_service.h"
#include "support/services_test.h"

namespace TansyBrook {

namespace {

using DropEffectsTest = ServicesTest;

// The pool keeps its icons in the world, at a scale of one, while a screen's canvas measures its pixels a hundredth
// of a unit: the icon must fly in the screen's pixels, at its own size there, and land on its target.
TEST_F(DropEffectsTest, AnIconFliesInTheScreensPixelsAtItsOwnSize) {
    const Ref<SceneObject> screen = SceneObject::Create("Screen");
    screen->SetLocalScale(Vector3(0.01f));
    screen->SetPosition({3, -2, 0});
    const auto icon = Resolve<IEffectsService>()->Get<DropItemEffect>("Adventures/DropItem");
    ASSERT_TRUE(icon);
    bool arrived = false;
    icon->Play(screen, nullptr, {60, -350}, [&] { arrived = true; });
    icon->UpdateDropPosition({-200, 100, 0});
    icon->ProgressChanged(0);

    EXPECT_EQ(icon->Node()->Parent(), screen);
    EXPECT_NEAR(icon->Node()->WorldScale().x, 0.01f, 1e-5f);
    EXPECT_NEAR(icon->Node()->Position().x, 3 + -200 * 0.01f, 1e-4f);
    EXPECT_NEAR(icon->Node()->Position().y, -2 + 100 * 0.01f, 1e-4f);
    // Its stray, measured in pixels, keeps it near its way over the screen.
    for (const float progress : {0.25f, 0.5f, 0.75f}) {
        icon->ProgressChanged(progress);
        const Vector3 at = screen->InverseTransformPoint(icon->Node()->Position());
        EXPECT_LT(glm::abs(at.x), 600) << progress;
        EXPECT_LT(glm::abs(at.y), 600) << progress;
    }
    icon->ProgressChanged(1);
    EXPECT_TRUE(arrived);
    screen->Destroy();
}

} // namespace

} // namespace TansyBrook

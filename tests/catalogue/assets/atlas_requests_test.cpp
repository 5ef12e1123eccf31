/*
 * Checks how the atlas controller answers requests raised through Assets and how it holds atlases
 * for their requesters. Requests wait until an atlas of that name arrives, later ones are answered
 * at once, and after Dispose none are. Failures go to the error log and do not reach the awaiting
 * caller.
 */
#include "catalogue/assets/atlas_requests_controller.h"

#include "engine/render/sprite.h"
#include "support/game_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

using AtlasRequestsTest = GameTest;

TEST_F(AtlasRequestsTest, WaitingRequestsAreServedWhenTheAtlasArrives) {
    const auto controller = New<AtlasRequestsController>(true);
    controller->RegisterSelf();
    std::vector<Ref<SpriteAtlas>> served;
    const auto request = [&] {
        Assets::Current().OnAtlasRequested.Raise(
            "Bank", {controller, [&](Ref<SpriteAtlas> atlas) { served.push_back(atlas); }});
    };
    request();
    request();
    EXPECT_THAT(served, IsEmpty());
    Await(controller->LoadAtlasAsync("Atlas/Bank"));
    // Nobody waits for this second atlas of the same name, and it does not take the place of the
    // loaded one: the next request still gets the loaded Bank.
    controller->AddAtlas(New<SpriteAtlas>("Bank", SpriteAtlas::Entries()));
    request();
    controller->Dispose();
    request();

    const auto bank = Assets::Current().Load<SpriteAtlas>("Atlas/Bank");
    // Four requests were raised but three were served, as the last came after Dispose.
    EXPECT_THAT(served, ElementsAre(bank, bank, bank));
    EXPECT_THAT(TakeMessages(),
                ElementsAre("[Addressable Atlases] Sprite atlas 'Bank' requested.\nAwaited atlases count: 1",
                            "[Addressable Atlases] Atlas 'Bank' was added.\nAwaited by 2 sources.",
                            HasSubstr("Not awaited."), HasSubstr("returned immediately")));
}

TEST_F(AtlasRequestsTest, ARequesterHoldsOneAtlasAndFailuresAreOnlyLogged) {
    const auto controller = New<AtlasRequestsController>(false);
    const auto shop = SceneObject::Create("Shop");
    // Unloading for a requester that holds nothing is allowed and logs no error.
    controller->UnloadAtlas(shop);
    controller->LoadAtlasSync("Atlas/Bank", shop);
    // A weak reference, so that the test itself does not keep the atlas alive and can see it
    // released below.
    const Weak<SpriteAtlas> bank = Assets::Current().Load<SpriteAtlas>("Atlas/Bank");
    // The shop still holds Bank, so this load is refused with an error and Bank stays.
    Await(controller->LoadAtlasAsync("Atlas/Common", shop));
    Await(controller->LoadAtlasAsync("Atlas/Attic"));
    EXPECT_TRUE(bank);
    controller->UnloadAtlas(shop);
    EXPECT_FALSE(bank);

    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("holds an atlas already"),
                            StartsWith("Failed to load atlas: Atlas/Attic: AddressableAsset not found.\n")));
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

} // namespace
} // namespace TansyBrook

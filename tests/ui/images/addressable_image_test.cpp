/*
 * Checks which sprite an image holds, and when it lets go of it, in synchronous and asynchronous
 * loading.
 */
#include "ui/images/addressable_image.h"

#include "engine/render/sprite.h"
#include "support/game_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;

using AddressableImageTest = GameTest;

TEST_F(AddressableImageTest, HoldsOnlyTheSpriteItShows) {
    const auto node = Instantiate(
        R"({"AddressableImage": {"SpriteReference": "Backdrops/Garden", "OptimizeMemoryOnActivitySwitches": true}})");
    const auto image = node->GetComponent<AddressableImage>();
    // The weak pointer does not keep the sprite alive, so it turns empty as soon as the image
    // drops its own hold.
    Weak<Sprite> shown = image->OverrideSprite();
    EXPECT_TRUE(shown);
    node->SetActive(false);
    EXPECT_FALSE(shown);
    node->SetActive(true);
    shown = image->OverrideSprite();
    EXPECT_EQ(shown->Name, "Backdrops/Garden");

    image->ReplaceSprite("Icons/Star", true);
    EXPECT_FALSE(shown);
    EXPECT_EQ(node->Size(), image->OverrideSprite()->Size());

    // A key that fails to load clears the old sprite and logs one error.
    image->ReplaceSprite("Icons/Unicorn");
    EXPECT_FALSE(image->OverrideSprite());
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to load sprite with key 'Icons/Unicorn'."));
}

TEST_F(AddressableImageTest, AsynchronouslyTheLastRequestWinsAndTheColourComesBack) {
    AddressableImage::SetLoadAsync(true);
    const auto image = Instantiate(R"({"AddressableImage": {}})")->GetComponent<AddressableImage>();
    image->SetColor(Color::Black());
    image->ReplaceSprite("Backdrops/Garden");
    // No frame runs between the two requests, so the first is still pending and must not overwrite
    // the second.
    image->ReplaceSprite("Icons/Star");
    EXPECT_EQ(image->Alpha(), 0);
    RunFrames();
    EXPECT_EQ(image->OverrideSprite()->Name, "Icons/Star");
    EXPECT_EQ(image->Color(), Color::Black());

    image->ReplaceSprite("Backdrops/Garden");
    // With a sprite already on show the image stays visible while the next one loads. Alpha is 0
    // only when there was nothing to show.
    EXPECT_EQ(image->Alpha(), 1);
    image->ReplaceSprite("Icons/Star");
    RunFrames();
    EXPECT_EQ(image->OverrideSprite()->Name, "Icons/Star");

    // The load is still pending when its image dies, so its completion must cope with a missing
    // target.
    image->ReplaceSprite("Backdrops/Garden");
    image->Node()->DestroyNow();
    RunFrames();
}

} // namespace
} // namespace TansyBrook

/*
 * Draws a random picture and tint for each body part and puts them on the matching cut-out
 * renderers. The applier asks the skin once per part, so the draws are separate and nothing makes
 * the parts match one another. Nothing is remembered between calls, so applying again may change
 * the whole look.
 */
#include "heroes/skins/random_hero_skin.h"

#include <algorithm>

#include "core/logging/log.h"
#include "core/random/random_utils.h"
#include "engine/assets/assets.h"
#include "engine/render/cut_out.h"
#include "engine/render/sprite.h"
#include "heroes/hero_assets.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

ASSET_LOADER(RandomHeroSkin,
             {.Folder = "HeroSkins/Random/", .Extensions = {".json"}, .Load = LoadDescribedAsset<RandomHeroSkin>});

DESCRIBE(RandomHeroSkinVariant) {
    FIELD(Sprite);
    FIELD(Colors);
    FIELD(Weight);
}

DESCRIBE(RandomHeroSkin::BodyPart) {
    FIELD(Id);
    FIELD(Variants);
}

DESCRIBE(RandomHeroSkin) {
    CONVERTER(AssetFromKey<RandomHeroSkin>);
    FIELD(Parts);
}

DESCRIBE(RandomHeroSkinApplier::BodyPart) {
    FIELD(Id);
    FIELD(Renderer);
}

DESCRIBE(RandomHeroSkinApplier, Component) {
    FIELD(BodyParts);
    FIELD(Skin);
    COMMAND(Apply);
}

std::optional<RandomSkinResult> RandomHeroSkin::GenerateSkin(const std::string& bodyPartId) const {
    const auto part = std::ranges::find(Parts, bodyPartId, &BodyPart::Id);
    if (part == Parts.end()) {
        Log::Error("Can't find bodyPart with Id=" + bodyPartId);
        return std::nullopt;
    }
    // An empty part is allowed and not logged, unlike an unknown id; it simply gives no result.
    if (part->Variants.empty())
        return std::nullopt;
    const RandomHeroSkinVariant& variant = part->Variants[WeightedRandomUtils::GetWeightedRandomIndex(
        part->Variants.size(), [&](int index) { return part->Variants[index].Weight; })];
    RandomSkinResult result{.Sprite = variant.Sprite};
    // The weight only bears on which variant is drawn; its colour is a second draw. Without
    // colours the result keeps its default white, which also replaces a tint left by an earlier
    // draw.
    if (!variant.Colors.empty())
        result.Color = RandomUtils::GetRandom(variant.Colors);
    return result;
}

void RandomHeroSkinApplier::Apply() {
    if (!Skin)
        return;
    for (const BodyPart& part : BodyParts) {
        const std::optional<RandomSkinResult> result = Skin->GenerateSkin(part.Id);
        // A part with no result, or whose renderer is gone, is passed over and keeps its present
        // look.
        if (const Ref<Engine::CutOut> renderer = part.Renderer; result && renderer) {
            renderer->Sprite = result->Sprite;
            renderer->Color = result->Color;
        }
    }
}

} // namespace TansyBrook

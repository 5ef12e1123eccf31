/*
 * Loads skins as assets and copies their pictures onto a hero's cut-out renderers, matching the
 * two by part id. Faults surface at three points: the asset check finds parts without a picture,
 * Validate finds hero parts without a renderer, and Apply logs skin parts that the hero cannot
 * show.
 */
#include "heroes/skins/hero_skin.h"

#include <algorithm>

#include "core/logging/log.h"
#include "engine/assets/assets.h"
#include "engine/render/cut_out.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "heroes/hero_assets.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

std::vector<std::string> CheckSkin(const Ref<Object>& asset) {
    std::vector<std::string> faults;
    // Faults are gathered rather than thrown, so one check names each part that lacks a picture.
    for (const HeroSkin::Part& part : asset.As<HeroSkin>()->Parts)
        if (!part.Sprite)
            faults.push_back(fmt::format("the skin's part '{}' shows no picture", part.Id));
    return faults;
}

} // namespace

ASSET_LOADER(HeroSkin, {.Folder = "HeroSkins/",
                        .Extensions = {".json"},
                        .Load = LoadDescribedAsset<HeroSkin>,
                        .Check = CheckSkin});

DESCRIBE(HeroSkin::Part) {
    FIELD(Id);
    FIELD(Sprite);
}

DESCRIBE(HeroSkin) {
    CONVERTER(AssetFromKey<HeroSkin>);
    FIELD(Parts);
}

DESCRIBE(HeroSkinApplier::Part) {
    FIELD(Id);
    FIELD(Renderer);
}

DESCRIBE(HeroSkinApplier, Component) {
    FIELD(Parts);
}

void HeroSkinApplier::Apply(const HeroSkin& skin) const {
    for (const HeroSkin::Part& part : skin.Parts) {
        const auto found = std::ranges::find(Parts, part.Id, &Part::Id);
        const Ref<Engine::CutOut> renderer = found == Parts.end() ? nullptr : Ref<Engine::CutOut>(found->Renderer);
        // An unknown id and a renderer that is gone end the same way: the part is logged and
        // skipped, and the rest of the skin is still applied.
        if (!renderer) {
            Log::Error(fmt::format("The hero '{}' has no part '{}' to dress", Node()->Name(), part.Id));
            continue;
        }
        renderer->Sprite = part.Sprite;
    }
}

void HeroSkinApplier::Validate() const {
    for (const Part& part : Parts)
        if (!part.Renderer)
            throw std::invalid_argument(fmt::format("the skin part '{}' has no renderer", part.Id));
}

} // namespace TansyBrook

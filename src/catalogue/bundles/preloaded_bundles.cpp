/*
 * Reads the bundle list from the game definitions on each call, either filtered or whole.
 */
#include "catalogue/bundles/preloaded_bundles.h"

#include "defs/game_def.h"

namespace TansyBrook {

std::vector<Ref<PreloadedBundleDef>>
PreloadedBundlesData::Select(const std::function<bool(const PreloadedBundleDef&)>& test) const {
    std::vector<Ref<PreloadedBundleDef>> selected;
    for (const Ref<PreloadedBundleDef>& bundle : _defs->PreloadedBundles->PreloadedBundles) {
        // An empty entry is skipped first, since the test takes a reference.
        if (bundle && test(*bundle))
            selected.push_back(bundle);
    }
    return selected;
}

const PreloadedBundlesDef& PreloadedBundlesData::Def() const {
    return *_defs->PreloadedBundles;
}

} // namespace TansyBrook

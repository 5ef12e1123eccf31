#pragma once

#include <functional>
#include <vector>

#include "defs/catalogue/preloaded_bundles_def.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameDef;

/// The model's view of the list. Nothing of it is saved.
class PreloadedBundlesData : public virtual Object {
public:
    /// The entries that pass a test, in the order of the definitions.
    std::vector<Ref<PreloadedBundleDef>> Select(const std::function<bool(const PreloadedBundleDef&)>& test) const;
    /// The definitions' list, every entry as it stands.
    const PreloadedBundlesDef& Def() const;

private:
    Inject<GameDef> _defs;
};

} // namespace TansyBrook

#pragma once

#include <vector>

#include "runtime/objects/object.h"

namespace TansyBrook {

class GameDef;

/// A change that code makes to the definitions once they are loaded, before anything reads them.
struct PatchDef : virtual Object {
    virtual void Apply(GameDef& gameDef) = 0;
};

/// Marks a build for a store's reviewers, who get the same game as everyone else.
struct ReviewerModePatchDef : PatchDef {
    void Apply(GameDef&) override {}
};

struct PatchesDef : virtual Object {
    /// Applied in order.
    std::vector<Ref<PatchDef>> Patches;
};

} // namespace TansyBrook

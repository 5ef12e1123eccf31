#pragma once

#include <string>

#include "core/random/random_generator.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class AbTestsData;
class GameDef;
class ILocalizationPatcher;
struct AbGroupDef;
struct AbTestDef;

/// Puts the player into the groups of the A/B tests, and tunes the definitions and texts as those groups say.
class AbTestsController : public virtual Object {
public:
    /// Drops the assignments that no longer hold, decides the tests that have become open to the player, and applies
    /// each group that has not been applied in this run. Throws for an override that cannot be made.
    void Update();

private:
    void RemoveStaleAssignments();
    void Decide(const AbTestDef& test);
    void ApplyAssignedGroups();
    void Apply(const AbGroupDef& group);

    Inject<GameDef> _gameDef;
    Inject<AbTestsData> _data;
    LazyInject<ILocalizationPatcher> _localizationPatcher;
    RandomGenerator _random;
};

} // namespace TansyBrook

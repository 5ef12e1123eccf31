#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "defs/restriction_def.h"

namespace TansyBrook {

/// The moments at which a tutorial may start.
enum class TutorialPlacement : uint8_t {
    All = 0,
    Any = All,
    PreviousTutorialEnd,
    CoreQuit,
    HappyHoursEnd,
    GameResults,
    PrepareQueue,
    QuestQuit,
    CoreStart,
    Adventure,
    CoreStartWindow,
};

namespace TutorialPlacementExtensions {

/// Whether a tutorial with these placements may start at `target`: always when the list is empty or the target is
/// `All`, else only when the list holds it.
bool Allows(const std::vector<TutorialPlacement>& placements, TutorialPlacement target);

} // namespace TutorialPlacementExtensions

struct TutorialDef : virtual Object {
    std::string Id;
    /// The template of the state machine that plays it.
    std::string Fsm;
    RestrictionList Restriction;
    /// Empty means any.
    std::vector<TutorialPlacement> AllowedPlacements;

    /// Every restriction passes, as with none.
    bool IsPasses() const { return RestrictionDefUtils::IsPasses(Restriction); }
};

struct TutorialsDef : virtual Object {
    std::vector<Ref<TutorialDef>> Tutorials;
};

} // namespace TansyBrook

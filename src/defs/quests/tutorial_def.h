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

struct TutorialDef : virtual Object {
    std::string Id;
    /// The template of the state machine that plays it.
    std::string Fsm;
    RestrictionList Restriction;
    /// Empty means any.
    std::vector<TutorialPlacement> AllowedPlacements;
};

struct TutorialsDef : virtual Object {
    std::vector<Ref<TutorialDef>> Tutorials;
};

} // namespace TansyBrook

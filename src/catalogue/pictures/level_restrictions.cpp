#include "catalogue/pictures/levels_data.h"
#include "catalogue/pictures/lobby_data.h"
#include "catalogue/pictures/playing_level_data.h"
#include "core/service_locator.h"
#include "defs/restriction_def.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {
namespace {

using ServiceLocatorHack::Resolve;

/// None outside the painting screen.
Ref<LevelData> LevelBeingPainted() {
    const Ref<PlayingLevelData> coloring = Resolve<LobbyData>()->CurrentColoring;
    return coloring ? coloring->Level : nullptr;
}

bool HasId(const Ref<LevelData>& level, const std::string& id) {
    return level && level->Def->Id == id;
}

} // namespace

/// A picture is being painted.
struct IsInGameRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return Resolve<LobbyData>()->CurrentColoring != nullptr; }
};
DESCRIBE(IsInGameRestrictionDef, RestrictionDef) {}

/// This picture is being painted.
struct SpecificLevelRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return HasId(LevelBeingPainted(), LevelName); }

    std::string LevelName;
};
DESCRIBE(SpecificLevelRestrictionDef, RestrictionDef) {
    FIELD(LevelName);
}

/// This picture was played last, or is being painted.
struct LevelExactRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        return !LevelId.empty() &&
               (HasId(Resolve<LobbyData>()->LastPlayedLevel(), LevelId) || HasId(LevelBeingPainted(), LevelId));
    }

    std::string LevelId;
};
DESCRIBE(LevelExactRestrictionDef, RestrictionDef) {
    FIELD(LevelId);
}

/// A picture is being painted and is not complete.
struct CurrentLevelNotFinishedRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        const Ref<LevelData> level = LevelBeingPainted();
        return level && !level->IsFinished();
    }
};
DESCRIBE(CurrentLevelNotFinishedRestrictionDef, RestrictionDef) {}

/// The index of the picture played last, plus `Offset`, is a multiple of `N`.
struct EveryNthLevelRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        const Ref<LevelData> level = Resolve<LobbyData>()->LastPlayedLevel();
        return level && CheckedRemainder(Offset + level->Idx, N) == 0;
    }

    int N = 0;
    int Offset = 0;
};
DESCRIBE(EveryNthLevelRestrictionDef, RestrictionDef) {
    FIELD(N);
    FIELD(Offset);
}

/// Compares the uses of a booster, on all pictures together, with `Count`. Every kind passes at exactly that many.
struct BoostersSpentAmountRestrictionDef : RestrictionDef {
    int GetSpentAmount() const {
        int spent = 0;
        for (const Ref<LevelData>& level : Resolve<LevelsData>()->Levels())
            spent += level->GetBoostersSpentCount(BoosterType);
        return spent;
    }

    TansyBrook::BoosterType BoosterType{};
    int Count = 0;
};
DESCRIBE(BoostersSpentAmountRestrictionDef, RestrictionDef) {
    FIELD(BoosterType);
    FIELD(Count);
}

struct BoostersSpentAmountEqualsToRestrictionDef : BoostersSpentAmountRestrictionDef {
    bool IsPasses() const override { return GetSpentAmount() == Count; }
};
DESCRIBE(BoostersSpentAmountEqualsToRestrictionDef, BoostersSpentAmountRestrictionDef) {}

struct BoostersSpentAmountGreaterThanRestrictionDef : BoostersSpentAmountRestrictionDef {
    bool IsPasses() const override { return GetSpentAmount() >= Count; }
};
DESCRIBE(BoostersSpentAmountGreaterThanRestrictionDef, BoostersSpentAmountRestrictionDef) {}

struct BoostersSpentAmountLessThanRestrictionDef : BoostersSpentAmountRestrictionDef {
    bool IsPasses() const override { return GetSpentAmount() <= Count; }
};
DESCRIBE(BoostersSpentAmountLessThanRestrictionDef, BoostersSpentAmountRestrictionDef) {}

} // namespace TansyBrook

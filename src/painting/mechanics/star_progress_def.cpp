/*
 * Describes the star progress settings field by field, so that they can be read from JSON, and
 * works out the multiplier of a flawless stroke. Both multiplier modes have keys that begin in
 * lower case, unlike their members, so they are described with an explicit name.
 */
#include "painting/mechanics/star_progress_def.h"

#include "painting/mechanics/mechanic_controllers.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(StarProgressCoreMechanicDef, CoreMechanicDef) {}
DESCRIBE(StarProgressConfigDef, CoreMechanicConfigDef) {}

DESCRIBE(ArithmeticProgressionData) {
    FIELD(TapEndedTime);
    FIELD(Base);
    FIELD(Delta);
}

DESCRIBE(ScoresMultiplier) {
    FIELD(PaintFaultTierProgressPenaltyNormalized);
    FIELD(Multiplier);
    FIELD(CoolDownPerSecondNormalized);
    FIELD(PaintPixelsPerLevelUp);
}

DESCRIBE(MultiplierPulseData) {
    FIELD(Factor);
    FIELD(IncreaseTime);
    FIELD(DecreaseTime);
}

DESCRIBE(RewardModifierData) {
    FIELD(PositionNormalized);
    FIELD(Stars);
    FIELD(GoldNormalized);
}

DESCRIBE(RewardModifierDataCollection) {
    FIELD(ImageSizeTag);
    FIELD(Items);
    FIELD(IsLastVisualOffsetSpecified);
    FIELD(LastVisualOffsetNormalized);
}

DESCRIBE(MaxScoresComputeData) {
    FIELD(MaxSize);
    FIELD(GrowLinkedGroupToMaxSize);
}

DESCRIBE_ENUM(MultiplierSuccessMode, Any, UserOnly);
DESCRIBE_ENUM(MultiplierFaultMode, DicreaseTier, DicreaseTierProgress);

DESCRIBE(StarProgressConfig) {
    FIELD(ArithmeticProgression);
    FIELD(BrushToolTapEndedTime);
    FIELD(MultiplierPulse);
    FIELD(MaxScoresCompute);
    FIELD_AS("multiplierSuccessMode", SuccessMode);
    FIELD_AS("multiplierFaultMode", FaultMode);
    FIELD(IsBrushToolMaximizeMultiplier);
    FIELD(ScoresMultipliers);
    FIELD(ProgressRewards);
}

// Uses up the cells tier by tier; a tier counts only once the stroke has gone past its cells. With
// two tiers of 4 cells and multipliers 2 and 3, cells 1 to 4 give 1, cells 5 to 8 give 2, and cell
// 9 onwards gives 3. With no tiers the result is 1.
int StarProgressConfig::GetPotentialMultiplication(int pixelsPainted) const {
    int multiplier = 1;
    for (const ScoresMultiplier& tier : ScoresMultipliers) {
        pixelsPainted -= tier.PaintPixelsPerLevelUp;
        if (pixelsPainted < 1)
            break;
        multiplier = tier.Multiplier;
    }
    return multiplier;
}

Ref<ICoreMechanic> StarProgressCoreMechanicDef::ResolveController(Container& container) const {
    // Asks for the interface, so the controller has to be bound under it, as InstallPainting does.
    return container.Resolve<IStarProgressController>();
}

} // namespace TansyBrook

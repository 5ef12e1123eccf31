/*
 * Registers the fields of LevelSave by name with the runtime's type description, from the
 * picture's id and origin to its counters, buffs and features.
 */
#include "catalogue/pictures/level_save.h"

#include "runtime/types/describe.h"
#include "runtime/values/math.h"

namespace TansyBrook {

DESCRIBE(LevelSave) {
    FIELD(Id);
    FIELD(Source);
    FIELD(ProductId);
    FIELD(OfferId);
    FIELD(AttemptsCount);
    FIELD(TotalTime);
    FIELD(RetryCount);
    FIELD(SavedTimesCount);
    FIELD(SavedPixelsCount);
    FIELD(LastUpdateTime);
    FIELD(Buffs);
    FIELD(BuffAmounts);
    FIELD(Features);
}

} // namespace TansyBrook

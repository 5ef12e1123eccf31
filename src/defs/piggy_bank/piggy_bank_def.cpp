/*
 * Describes the piggy bank's amounts, offer time, discount level, products and restrictions to the
 * runtime, field by field.
 */
#include "defs/piggy_bank/piggy_bank_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(PiggyBankDef) {
    FIELD(PartialAmount);
    FIELD(FullAmount);
    FIELD(FullDurationSeconds);
    FIELD(DiscountLevel);
    FIELD(PiggyBankPartialProductId);
    FIELD(PiggyBankFullProductId);
    FIELD(Restrictions);
}

} // namespace TansyBrook

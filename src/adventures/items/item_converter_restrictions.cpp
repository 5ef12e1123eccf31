// The condition on the adventure's item converter.
#include "adventures/items/item_converter_appraiser.h"
#include "core/service_locator.h"
#include "defs/restriction_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

/// The items held can turn into a picture now. It asks the converter's appraiser each time it is checked, since the
/// definitions that hold it are read long before an adventure is loaded; without a loaded adventure it fails.
struct ItemsConverterReadyRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        const Ref<ItemConverterAppraiser> appraiser = ServiceLocatorHack::TryResolve<ItemConverterAppraiser>();
        return appraiser && appraiser->CanConvert();
    }
};
DESCRIBE(ItemsConverterReadyRestrictionDef, RestrictionDef) {}

} // namespace TansyBrook

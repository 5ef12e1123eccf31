/*
 * Makes the item's id, selection and click available to templates by name.
 */
#include "leagues/social/social_service_item.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(SocialServiceItem, Context) {
    PROPERTY(SocialServiceIdProperty);
    PROPERTY(IsSelectedProperty);
    COMMAND(OnClick);
}

} // namespace TansyBrook

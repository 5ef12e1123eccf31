/*
 * Names the fields saved for remote pushes; RemotePushData itself lists none.
 */
#include "model/remote_push/remote_push_data.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(RemotePushSave) {
    FIELD(IsEnabled);
    FIELD(PaidMessages);
}

DESCRIBE(RemotePushData) {}

} // namespace TansyBrook

#include "support/definitions.h"

#include "defs/start_up_steps.h"

namespace TansyBrook {

void LoadDefinitions() {
    // On a desktop none of these waits.
    New<LoadRemoteConfigTask>()->RunAsync({}, {}).Result();
    New<LoadDefTask>()->RunAsync({}, {}).Result();
    New<ApplyPatchesTask>()->RunAsync({}, {}).Result();
}

} // namespace TansyBrook

/*
 * Binds two cutscene services in the container, the skip dispatcher eagerly rather than on first
 * request.
 */
#include "rooms/timeline/cutscene_installer.h"

#include "rooms/timeline/skip_control.h"
#include "rooms/timeline/timeline_references.h"

namespace TansyBrook {

void InstallCutscenes(Container& container) {
    container.Bind<TimelineReferenceManager>();
    container.Bind<SkipTrackDispatcher>().Eager();
}

} // namespace TansyBrook

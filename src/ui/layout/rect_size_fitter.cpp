/*
 * Copies the tracked object's size onto its own, skipping differences under 1e-5 so that a
 * matching size is not written again.
 */
#include "ui/layout/rect_size_fitter.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(RectSizeFitter, Component) {
    FIELD(TrackedTransform);
}

void RectSizeFitter::Rebuild() {
    if (TrackedTransform && glm::distance(Node()->Size(), TrackedTransform->Size()) >= 1e-5f)
        Node()->SetSize(TrackedTransform->Size());
}

} // namespace TansyBrook

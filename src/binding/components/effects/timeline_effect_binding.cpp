#include "binding/components/hand_over.h"
#include "binding/scene/binding.h"
#include "runtime/types/describe.h"
#include "ui/effects/timeline_effect.h"

namespace TansyBrook {
namespace {

/// Hands the TimelineEffect on its node to the view-model.
class TimelineEffectBinding final : public Binding {
    void Bind() override { HandOver(_effect.Get(), FindProperty(Path)); }

    Sibling<TimelineEffect> _effect{this};
};
DESCRIBE(TimelineEffectBinding, Binding) {}

} // namespace
} // namespace TansyBrook

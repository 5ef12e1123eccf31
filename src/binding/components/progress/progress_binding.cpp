/*
 * Finds the value and its optional bounds on Bind, then has OnChange turn their current numbers
 * into one progress for ApplyNewValue. A bound without a property falls back to its fixed setting.
 */
#include "binding/components/progress/progress_binding.h"

#include <cmath>

#include "binding/scene/data_context.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(BaseProgressBinding, Binding) {
    FIELD(MinValue);
    FIELD(MaxValue);
    FIELD(MinPath);
    FIELD(MaxPath);
}

void BaseProgressBinding::Bind() {
    _value = Watch(Path);
    _min = WatchBound(MinPath);
    _max = WatchBound(MaxPath);
}

Ref<PropertyBase> BaseProgressBinding::WatchBound(const std::string& path) {
    const Ref<DataContext> context = path.empty() ? nullptr : GetContext(Path);
    const Ref<PropertyBase> bound = context ? context->FindProperty(path, this) : nullptr;
    if (bound)
        Listen(bound, bound->OnChange);
    return bound;
}

void BaseProgressBinding::OnChange() {
    const float covered = GetValue() - GetMinValue();
    const float range = GetMaxValue() - GetMinValue();
    // A value of 30 between 20 and 60 gives 10 / 40 = 0.25. Equal bounds divide by zero, hence the
    // finite check.
    const float progress = covered / range;
    ApplyNewValue(std::isfinite(progress) ? progress : static_cast<float>(covered > 0));
}

} // namespace TansyBrook

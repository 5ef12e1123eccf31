/*
 * Describes the widget's bindable properties and creates the right widget for a definition, either
 * a group here or one from a feature's factory.
 */
#include "main_screen/widgets/widget_base.h"

#include <fmt/format.h>

#include "defs/records/widgets_def.h"
#include "main_screen/entry_points.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(WidgetBase, Context) {
    PROPERTY(IsEnabledProperty);
    PROPERTY(EndTimeProperty);
    PROPERTY(IsActiveProperty);
    PROPERTY(ShowSmallWidgetProperty);
}

DESCRIBE(WidgetGroup, WidgetBase) {}

Ref<WidgetBase> WidgetBase::Create(Container& container, const Ref<WidgetDef>& definition) {
    switch (definition->WidgetType) {
    case WidgetType::Group: return container.Create<WidgetGroup>(definition);
    default: break;
    }
    // The first factory with the matching type wins. A Group never gets this far, so a factory for
    // that type would not be asked.
    for (const Ref<IWidgetFactory>& factory : container.ResolveAll<IWidgetFactory>()) {
        if (factory->WidgetType() == definition->WidgetType)
            return factory->Create(container, definition);
    }
    throw std::logic_error(fmt::format("Unknown WidgetType [{}]", static_cast<int>(definition->WidgetType)));
}

} // namespace TansyBrook

/*
 * Registers the widget's maker under the common IWidgetFactory interface, and the factories of the
 * adventures screen and its elements under their own types.
 */
#include "adventures/events/adventure_events_installer.h"

#include "adventures/windows/adventures_screen.h"
#include "adventures/windows/adventures_widget.h"
#include "defs/records/widgets_def.h"
#include "runtime/types/container.h"

namespace TansyBrook {

void InstallAdventureEvents(Container& container) {
    container.Bind<WidgetFactoryOf<AdventuresWidget, WidgetType::Adventures>>().As<IWidgetFactory>();
    container.Bind<AdventuresScreen::Factory>();
    container.Bind<AdventureElement::Factory>();
}

} // namespace TansyBrook

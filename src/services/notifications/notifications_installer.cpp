#include "services/notifications/notifications_installer.h"

#include "runtime/types/container.h"
#include "services/localization/localization_service.h"
#include "services/notifications/local_push_service.h"
#include "services/notifications/notification_channels.h"
#include "services/notifications/notification_scheduler.h"
#include "standins/notifications/notification_center.h"

namespace TansyBrook {

namespace {

Ref<NotificationCenter> CreateCenter(Container& container) {
    const auto center = container.Create<NotificationCenter>();
    center->SetTranslator({&container, [&container](const std::string& key) {
                               return container.Resolve<ILocalizationService>()->Localize(key);
                           }});
    return center;
}

} // namespace

void InstallPushServices(Container& container) {
    container.BindFactory<NotificationCenter>(&CreateCenter);
    container.BindFactory<NotificationChannelsStorage>([](Container&) { return NotificationChannelsStorage::Read(); });
    container.Bind<AndroidLocalPushService>().As<ILocalPushService, INotificationService>();
    // It listens from the start, for the pause and quit of a run whose start-up has not reached its steps.
    container.Bind<NotificationScheduler>().Eager();
}

} // namespace TansyBrook

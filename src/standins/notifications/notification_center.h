#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/objects/event.h"
#include "runtime/values/date_time.h"

namespace TansyBrook {

class DesktopNotifications;
class SdkOverlay;

/// A channel as the device lists it in its settings.
struct DeviceChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    /// The device's own scale: 0 none, 2 low, 3 default, 4 high.
    int Importance = 0;
};

/// A notification that waits in the device's tray until its time.
struct DeviceNotification {
    int Id = 0;
    std::string Channel;
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    /// The device's local time, "yyyy-MM-ddTHH:mm:ss".
    std::string FireTime;
    /// The long text shows in full when the notification is opened out.
    bool BigText = false;
    /// Whether a tap takes it out of the tray.
    bool AutoCancel = true;
    std::string Data;
};

/// What the device keeps of the game's notifications: notifications.json in the data folder.
struct DeviceNotificationsFile {
    /// "granted", "denied", or empty while the player has not answered.
    std::string Permission;
    int NextId = 1;
    std::vector<DeviceChannel> Channels;
    std::vector<DeviceNotification> Notifications;
};

/// Stands in for a phone's notification tray. Each scheduled notification waits in notifications.json in the data
/// folder, which is replaced whole at every change. One that falls due while the game is not in front is delivered:
/// the game hears of it, and with the setting `DesktopNotifications` it also shows on the desktop, where a click
/// brings the game up through it. The system permission follows the setting `NotificationPermission`: `granted`
/// (the default), `denied`, or `ask`, which asks the player once with a dialog of its own.
class NotificationCenter final : public virtual Object {
public:
    static constexpr char FileName[] = "notifications.json";
    static constexpr char FireTimePattern[] = "yyyy-MM-ddTHH:mm:ss";

    /// Turns a text key into the player's language.
    using Translator = Callback<std::string(const std::string&)>;

    NotificationCenter();

    void SetTranslator(Translator translate) { _translate = std::move(translate); }

    void RegisterChannel(DeviceChannel channel);
    const std::vector<DeviceChannel>& Channels() const { return _file.Channels; }
    /// Gives the new notification's id. It fails, keeping nothing, when the channel is not registered.
    int Schedule(DeviceNotification notification, DateTime localFireTime);
    /// False when no notification has that id.
    bool Cancel(int id);
    const std::vector<DeviceNotification>& Scheduled() const { return _file.Notifications; }

    /// Takes out of the tray what is due at `localNow` and delivers it, unless the game is in front.
    void Update(DateTime localNow, bool isGameInFront);
    /// The data of the notification through which the player last brought the game up; none when it was not.
    std::optional<std::string> LastIntentData() const { return _lastIntentData; }

    bool IsPermissionGranted() const;
    /// Shows the permission dialog when the setting asks for one and the player has not answered; the answer comes
    /// later. It does not ask again while the dialog is open.
    void RequestPermission();
    bool IsAsking() const { return _dialog != nullptr; }

    /// A notification that fell due while the permission let it show.
    Event<DeviceNotification> Delivered;
    /// The player brought the game up through a notification.
    Event<DeviceNotification> Opened;

private:
    void Dispose() override;
    void Write();
    void Answer(const std::string& button);
    void OnDesktopClick(const DeviceNotification& notification);

    std::filesystem::path _path;
    DeviceNotificationsFile _file;
    Translator _translate;
    Ref<SdkOverlay> _dialog;
    std::unique_ptr<DesktopNotifications> _desktop;
    bool _desktopTried = false;
    std::optional<std::string> _lastIntentData;
};

} // namespace TansyBrook

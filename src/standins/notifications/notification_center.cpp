/*
 * Keeps the scheduled notifications in memory, writes them to a JSON file after each change, and
 * hands them out when their time comes. Update drives delivery: it moves due entries out of the
 * stored list, writes the file, then checks the permission and raises Delivered for each, with a
 * desktop popup beside it when the setting wants one. A click on a popup comes back through Poll
 * in a later Update and raises Opened. The permission follows the setting, except under "ask",
 * where the stored answer from the dialog decides.
 */
#include "standins/notifications/notification_center.h"

#include <SDL.h>
#include <algorithm>

#include "engine/game.h"
#include "runtime/data/files.h"
#include "runtime/objects/console.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"
#include "standins/ads/sdk_overlay.h"
#include "standins/notifications/desktop_notifications.h"

namespace TansyBrook {

DESCRIBE(DeviceChannel) {
    FIELD(Id);
    FIELD(Name);
    FIELD(Description);
    FIELD(Importance);
}

DESCRIBE(DeviceNotification) {
    FIELD(Id);
    FIELD(Channel);
    FIELD(Title);
    FIELD(Text);
    FIELD(SmallIcon);
    FIELD(LargeIcon);
    FIELD(FireTime);
    FIELD(BigText);
    FIELD(AutoCancel);
    FIELD(Data);
}

DESCRIBE(DeviceNotificationsFile) {
    FIELD(Permission);
    FIELD(NextId);
    FIELD(Channels);
    FIELD(Notifications);
}

namespace {

constexpr char Granted[] = "granted";
constexpr char Denied[] = "denied";

// A setting that is not text counts as granted. So does an unknown text, since IsPermissionGranted
// refuses only "denied" and treats "ask" apart.
std::string PermissionSetting() {
    const Json setting = Game::Current().Config("NotificationPermission", Granted);
    return setting.IsText() ? setting.AsText() : Granted;
}

} // namespace

NotificationCenter::NotificationCenter() : _path(Game::Current().DataFolder() / FileName) {
    const std::optional<std::string> text = TryReadFile(_path);
    if (!text)
        return;
    // The assignment comes after both parsing and conversion, so text of either wrong kind leaves
    // the defaults in `_file`: NextId 1, no channels, no answer.
    try {
        _file = FromJson<DeviceNotificationsFile>(Json::Parse(*text));
    } catch (const std::exception& error) {
        // A damaged tray is kept aside for a look, and the game schedules anew the next time it is put away.
        std::filesystem::rename(_path, std::filesystem::path(_path) += ".damaged");
        Console::Error(std::string("notifications.json is damaged and was moved aside: ") + error.what());
    }
}

void NotificationCenter::Dispose() {
    if (const Ref<SdkOverlay> dialog = std::exchange(_dialog, nullptr))
        dialog->Dispose();
    // The click callbacks hold a bare `this`, so the desktop object must not outlive the center.
    _desktop.reset();
}

void NotificationCenter::Write() {
    // The tray goes on in memory when the disk is full; the next change writes it whole again.
    try {
        WriteFileAtomically(_path, ToJson(_file).Dump(false));
    } catch (const std::exception& error) {
        Console::Warning(std::string("The notifications could not be kept: ") + error.what());
    }
}

void NotificationCenter::RegisterChannel(DeviceChannel channel) {
    // A known id is replaced in place, so registering the same channels at every start piles up no
    // copies.
    const auto known = std::ranges::find(_file.Channels, channel.Id, &DeviceChannel::Id);
    if (known != _file.Channels.end())
        *known = std::move(channel);
    else
        _file.Channels.push_back(std::move(channel));
    Write();
}

int NotificationCenter::Schedule(DeviceNotification notification, DateTime localFireTime) {
    // Checked before an id is taken, so a refused call uses up no number.
    if (std::ranges::find(_file.Channels, notification.Channel, &DeviceChannel::Id) == _file.Channels.end())
        throw std::invalid_argument("No notification channel " + notification.Channel + " is registered");
    // NextId is stored with the list, so a cancelled id is not given out again: with NextId 7 the
    // notification becomes 7 and the file keeps 8.
    notification.Id = _file.NextId++;
    notification.FireTime = localFireTime.ToString(FireTimePattern);
    _file.Notifications.push_back(std::move(notification));
    Write();
    // `notification` has been moved from by now, so the id is read from the stored entry.
    return _file.Notifications.back().Id;
}

bool NotificationCenter::Cancel(int id) {
    if (std::erase_if(_file.Notifications, [id](const DeviceNotification& each) { return each.Id == id; }) == 0)
        return false;
    Write();
    return true;
}

void NotificationCenter::Update(DateTime localNow, bool isGameInFront) {
    // Polled ahead of the early return, because clicks must also arrive while the game is in front
    // or nothing is scheduled.
    if (_desktop)
        _desktop->Poll();
    if (isGameInFront || _file.Notifications.empty())
        return;
    std::vector<DeviceNotification> due;
    const std::string now = localNow.ToString(FireTimePattern);
    // The fixed pattern sorts as the times do.
    std::erase_if(_file.Notifications, [&](DeviceNotification& each) {
        // The current second counts as due: at 09:00:00 an entry for 09:00:00 goes out and one for
        // 09:00:01 waits.
        if (each.FireTime > now)
            return false;
        due.push_back(std::move(each));
        return true;
    });
    if (due.empty())
        return;
    // Written before delivery, so a stop halfway does not deliver the same entries again after a
    // restart. Entries held back below are gone as well; they do not wait for the permission.
    Write();
    if (!IsPermissionGranted()) {
        Console::Log(std::to_string(due.size()) + " notifications were held back: the game may not show them");
        return;
    }
    const bool desktopWanted = Game::Current().Config("DesktopNotifications", false).AsBool();
    // One attempt for each center, or the search and its notice would be repeated at every
    // delivery.
    if (desktopWanted && !_desktop && !_desktopTried) {
        _desktopTried = true;
        std::string whyNot;
        _desktop = DesktopNotifications::Open("Tansy Brook", whyNot);
        if (!_desktop)
            Console::Notice("Notifications show only in the game: " + whyNot);
    }
    // The loop runs over a list of its own, so a Delivered handler may schedule or cancel without
    // disturbing it.
    for (const DeviceNotification& notification : due) {
        if (_desktop) {
            // The callback carries its own copy of the notification, as `due` is gone when the
            // click comes.
            const bool shown = _desktop->Show(notification.Title, notification.Text,
                                              [this, notification] { OnDesktopClick(notification); });
            if (!shown)
                Console::Warning("The desktop refused the notification " + std::to_string(notification.Id));
        }
        Delivered.Raise(notification);
    }
}

void NotificationCenter::OnDesktopClick(const DeviceNotification& notification) {
    Console::Log("The game was opened through the notification " + std::to_string(notification.Id));
    // Set before Opened is raised, so that its handlers already find the data through
    // LastIntentData.
    _lastIntentData = notification.Data;
    if (SDL_Window* window = SDL_GL_GetCurrentWindow())
        SDL_RaiseWindow(window);
    Opened.Raise(notification);
}

bool NotificationCenter::IsPermissionGranted() const {
    const std::string setting = PermissionSetting();
    if (setting == "ask")
        return _file.Permission == Granted;
    return setting != Denied;
}

void NotificationCenter::RequestPermission() {
    if (PermissionSetting() != "ask" || !_file.Permission.empty() || _dialog)
        return;
    _dialog = New<SdkOverlay>("Standins/NotificationPermission", _translate);
    _dialog->Tapped.Subscribe(this, &NotificationCenter::Answer);
}

void NotificationCenter::Answer(const std::string& button) {
    // Any other tap leaves the dialog open and the question pending.
    if (button != "Allow" && button != "Refuse" && button != "Close")
        return;
    // Dismissed, the question stays open, as a phone leaves it.
    if (button != "Close") {
        _file.Permission = button == "Allow" ? Granted : Denied;
        Write();
    }
    Console::Log("Notification permission: " +
                 (_file.Permission.empty() ? std::string("unanswered") : _file.Permission));
    // The member is emptied first, so after "Close" a later RequestPermission can open a new
    // dialog.
    std::exchange(_dialog, nullptr)->Dispose();
}

} // namespace TansyBrook

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace TansyBrook {

/// The desktop's own notifications, through libnotify, which is looked for when the game first needs it: a desktop
/// without the library or without a notification service simply has none.
class DesktopNotifications {
public:
    /// None, with the reason in `whyNot`, when the desktop cannot show notifications.
    static std::unique_ptr<DesktopNotifications> Open(const std::string& appName, std::string& whyNot);
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;
    ~DesktopNotifications();

    /// `onClick` runs from Poll when the player clicks the notification. False when the desktop refused it.
    bool Show(const std::string& title, const std::string& text, std::function<void()> onClick);
    /// Hands over the clicks that have come since the last call.
    void Poll();

private:
    struct Library;

    explicit DesktopNotifications(std::unique_ptr<Library> library);

    std::unique_ptr<Library> _library;
    std::vector<void*> _shown;
};

} // namespace TansyBrook

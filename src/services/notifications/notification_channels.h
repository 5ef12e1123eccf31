#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/objects/object.h"

namespace TansyBrook {

/// The channels that every notification of the game goes out on.
struct NotificationChannelIds {
    static constexpr char Gifts[] = "Gifts";
    static constexpr char Events[] = "Events";
    static constexpr char Leagues[] = "Leagues";
    static constexpr char Retention[] = "Retention";
};

/// How prominently the device shows a channel's notifications.
enum class ChannelImportance { None = 0, Low = 1, Default = 2, High = 3 };

namespace ChannelImportanceExtensions {

/// The device's own scale: 0, 2, 3 and 4. Any other value throws std::out_of_range.
int ToAndroidChannelImportance(ChannelImportance importance);

} // namespace ChannelImportanceExtensions

struct NotificationChannelData {
    std::string Id;
    /// Shown in the device's settings.
    std::string NameLocalizationKey;
    std::string DescriptionLocalizationKey;
    ChannelImportance Importance = ChannelImportance::Default;
    std::string LargeIcon;
    std::string SmallIcon;
};

/// The channels of Settings/NotificationChannels.json, in its order.
class NotificationChannelsStorage final : public virtual Object {
public:
    NotificationChannelsStorage() = default;
    explicit NotificationChannelsStorage(std::vector<NotificationChannelData> data) : Data(std::move(data)) {}

    static Ref<NotificationChannelsStorage> Read();

    bool IsCached() const { return _isCached; }
    /// By id, built on first use; two channels with one id throw std::invalid_argument.
    const std::unordered_map<std::string, NotificationChannelData>& Dictionary();
    /// Throws std::out_of_range for an unknown id.
    const NotificationChannelData& Get(const std::string& id);

    std::vector<NotificationChannelData> Data;

private:
    void Cache();

    std::unordered_map<std::string, NotificationChannelData> _dictionary;
    bool _isCached = false;
};

} // namespace TansyBrook

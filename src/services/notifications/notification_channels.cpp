/*
 * Reads the notification channels from the settings and finds them by id. Read fills the list
 * Data, and the first call of Get or Dictionary copies it into a map that then stays as it is, so
 * later changes to Data do not reach lookups.
 */
#include "services/notifications/notification_channels.h"

#include <stdexcept>

#include "runtime/types/describe.h"
#include "services/settings/settings_file.h"

namespace TansyBrook {

DESCRIBE_ENUM(ChannelImportance, None, Low, Default, High);

DESCRIBE(NotificationChannelData) {
    FIELD(Id);
    FIELD(NameLocalizationKey);
    FIELD(DescriptionLocalizationKey);
    FIELD(Importance);
    FIELD(LargeIcon);
    FIELD(SmallIcon);
}

namespace {

struct NotificationChannelsFile {
    std::vector<NotificationChannelData> Channels;
};

DESCRIBE(NotificationChannelsFile) {
    FIELD(Channels);
}

} // namespace

int ChannelImportanceExtensions::ToAndroidChannelImportance(ChannelImportance importance) {
    switch (importance) {
    // The two scales differ by more than an offset: None stays 0, but Low, which is 1 here,
    // becomes 2. A number cast to the enum that matches no case falls through to the throw.
    case ChannelImportance::None: return 0;
    case ChannelImportance::Low: return 2;
    case ChannelImportance::Default: return 3;
    case ChannelImportance::High: return 4;
    }
    throw std::out_of_range("importance: " + std::to_string(static_cast<int>(importance)) + " is no importance");
}

Ref<NotificationChannelsStorage> NotificationChannelsStorage::Read() {
    return New<NotificationChannelsStorage>(
        ReadSettingsFile<NotificationChannelsFile>("NotificationChannels").Channels);
}

const std::unordered_map<std::string, NotificationChannelData>& NotificationChannelsStorage::Dictionary() {
    if (!_isCached)
        Cache();
    return _dictionary;
}

const NotificationChannelData& NotificationChannelsStorage::Get(const std::string& id) {
    const auto& channels = Dictionary();
    const auto channel = channels.find(id);
    if (channel == channels.end())
        throw std::out_of_range("No notification channel has the id " + id);
    return channel->second;
}

void NotificationChannelsStorage::Cache() {
    // Built aside and moved in at the end, so that a duplicate id leaves the storage uncached and
    // the next lookup throws again, rather than finding half a map.
    std::unordered_map<std::string, NotificationChannelData> channels;
    for (const NotificationChannelData& channel : Data) {
        if (!channels.emplace(channel.Id, channel).second)
            throw std::invalid_argument("Two notification channels have the id " + channel.Id);
    }
    _dictionary = std::move(channels);
    _isCached = true;
}

} // namespace TansyBrook

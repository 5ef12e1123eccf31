#pragma once

#include "services/support/support_service.h"

namespace TansyBrook {

class GameData;
class GameStateSerializer;
class IAdvertisingIdProvider;
class IGameStateController;
class ILogWriter;
class InAppsController;

/// The game's support desk: its tickets say who the player is, what the player spent and what the game holds.
class SupportService final : public SupportServiceBase {
public:
    /// A longer encoded state is sent as "State=StateTooBig".
    static constexpr size_t StateLimit = 65000;
    /// The spending a ticket reports: of the last 90 days.
    static constexpr int SpendingSeconds = 7776000;

    explicit SupportService(std::optional<int64_t> initialHelpCenterCategoryId = std::nullopt)
        : _initialHelpCenterCategoryId(initialHelpCenterCategoryId) {}

    /// The state field: the encoded saved document, or a note where there is none yet or it is too long.
    std::string GetStateText() const;

protected:
    std::string AppName() const override { return "Tansybrook"; }
    std::string AppVersion() const override;
    std::optional<int64_t> InitialHelpCenterCategoryId() const override { return _initialHelpCenterCategoryId; }
    void OnInitialize() override;
    void OnCacheInvalidated() override;
    std::string GetLocale() const override;
    Task<std::optional<SupportIdentityData>> GetIdentityData() override;
    Task<std::vector<SupportFieldData>> GetInvisibleCustomFieldsData() override;

private:
    std::optional<int64_t> _initialHelpCenterCategoryId;
    Inject<IAdvertisingIdProvider> _advertisingId;
    Inject<IGameStateController> _gameState;
    Inject<GameStateSerializer> _serializer;
    Inject<GameData> _gameData;
    Inject<ILogWriter> _log;
    Inject<InAppsController> _inApps;
};

/// The setting `Support.HelpCenterCategory`, when it names one, limits the help centre to that category.
void InstallSupportServices(Container& container);

} // namespace TansyBrook

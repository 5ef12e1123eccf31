#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class ILocalizationService;
class SupportSdk;

/// The player's support desk: the contact form, whose tickets carry what the team needs to find the player's game,
/// and the help centre.
class ISupportService : public virtual Object {
public:
    /// Whether the player ever opened either; such a player has the desk made while the game loads.
    virtual bool WasUsed() const = 0;
    virtual Task<> InitializeAsync() = 0;
    /// Drops the desk, so that the next use makes it anew.
    virtual void InvalidateCache() = 0;
    /// Ends when the player leaves the contact form.
    virtual Task<> RunSupportAsync() = 0;
    /// Ends as soon as the help centre is on the screen.
    virtual Task<> RunFAQAsync() = 0;
};

/// The hidden fields of a ticket. Each has an id of the support desk's, from the setting `Support.FieldIds`.
enum class SupportField { AppName, AppVersion, AdvertisingId, PlayerId, Platform, Spending, State, Log, SystemInfo };

struct SupportFieldData {
    /// A missing text is sent as "unknown".
    SupportFieldData(int64_t id, std::optional<std::string> data)
        : Id(id), Data(data ? std::move(*data) : std::string("unknown")) {}

    int64_t Id;
    std::string Data;
};

struct SupportIdentityData {
    std::string Email;
    std::string Username;
};

/// Keeps the desk's SDK, and fills each ticket's hidden fields before the form or the help centre opens. A game
/// says what goes into them.
class SupportServiceBase : public ISupportService {
public:
    /// A stored setting: 1 once the desk was opened.
    static constexpr char WasUsedKey[] = "Support.WasUsed";

    /// The desk's id of a field: the setting, or the built-in one where it gives none.
    static int64_t FieldId(SupportField field);

    bool WasUsed() const override;
    Task<> InitializeAsync() override;
    void InvalidateCache() override;
    Task<> RunSupportAsync() override;
    Task<> RunFAQAsync() override;

    bool IsInitialized() const { return _isInitialized; }
    /// Empty until initialised.
    Ref<SupportSdk> Sdk() const { return _sdk; }

protected:
    virtual std::string AppName() const = 0;
    virtual std::string AppVersion() const = 0;
    virtual std::optional<int64_t> InitialHelpCenterCategoryId() const = 0;
    virtual void OnInitialize() {}
    virtual void OnCacheInvalidated() {}
    /// The SDK's language code, such as "en".
    virtual std::string GetLocale() const = 0;
    /// None keeps the ticket anonymous.
    virtual Task<std::optional<SupportIdentityData>> GetIdentityData() = 0;
    virtual Task<std::vector<SupportFieldData>> GetInvisibleCustomFieldsData() = 0;

    LazyInject<ILocalizationService> _localization;

private:
    /// Fills the hidden fields. A failure is logged, and the flow that asked goes on.
    Task<> RunAsync();
    Task<> Prepare();

    Ref<SupportSdk> _sdk;
    bool _isInitialized = false;
};

/// Whether the desk has its help centre on: the setting `Support.HelpCenter`, true by default.
bool IsHelpCenterAvailable();

/// The machine, as a ticket describes it: a line each for the system, the device, the processor, the graphics, the
/// memory and the social account.
std::string GetSystemInfo(bool socialLoggedIn);

} // namespace TansyBrook

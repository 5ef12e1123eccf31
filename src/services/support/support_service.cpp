/*
 * Owns the support desk's SDK object and fills in the hidden ticket data before a screen opens.
 * Both screens go through Prepare, which makes the desk if there is none, records the use, then
 * sets the fields and the identity that the subclass supplies. Two members carry the state:
 * neither set means no desk, _sdk alone means one is starting, and both mean the start is over,
 * even if it failed.
 */
#include "services/support/support_service.h"

#include "core/logging/log.h"
#include "engine/game.h"
#include "engine/host/stored_settings.h"
#include "engine/host/system_info.h"
#include "runtime/data/json.h"
#include "runtime/text/format.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"
#include "standins/support/support_sdk.h"

namespace TansyBrook {
namespace {

/// The desk's own ids, where the setting names none.
constexpr int64_t DefaultFieldIds[] = {
    360010000001, 360010000002, 360010000003, 360010000004, 360010000005,
    360010000006, 360010000007, 360010000008, 360010000009,
};

} // namespace

DESCRIBE_ENUM(SupportField, AppName, AppVersion, AdvertisingId, PlayerId, Platform, Spending, State, Log, SystemInfo);

// The enum's value is the index into DefaultFieldIds, from AppName at 0 to SystemInfo at 8, so a
// new field needs an entry at the same place in both. A setting that is absent falls back
// silently, while one that is present but not a positive integer is also logged.
int64_t SupportServiceBase::FieldId(SupportField field) {
    const int64_t fallback = DefaultFieldIds[static_cast<int>(field)];
    const Json settings = Game::Current().Config("Support", Json::Object());
    const Json* ids = settings.IsObject() ? settings.Find("FieldIds") : nullptr;
    const Json* id = ids && ids->IsObject() ? ids->Find(EnumName(field)) : nullptr;
    if (!id)
        return fallback;
    if (!id->IsInteger() || id->AsInt64() <= 0) {
        Log::Error(Format("Support.FieldIds.{0} is not a positive whole number: {1}", EnumName(field), id->Dump()));
        return fallback;
    }
    return id->AsInt64();
}

bool SupportServiceBase::WasUsed() const {
    return StoredSettings::Current().GetInt(WasUsedKey) > 0;
}

Task<> SupportServiceBase::InitializeAsync() {
    if (_isInitialized)
        co_return;
    // A second call while the desk starts (a double tap on a support button) waits for that start, rather than
    // making another desk in its place that the first would then open unstarted.
    if (_sdk) {
        co_await WaitUntil([this] { return _isInitialized || !_sdk; });
        co_return;
    }
    const Ref<SupportSdk> sdk = New<SupportSdk>(
        GetLocale(),
        SupportSdk::Translator{this, [this](const std::string& key) { return _localization->Localize(key); }});
    // Stored before the wait, since this is how a second call recognises a start in progress.
    _sdk = sdk;
    // A desk that failed to start still counts as made: its screens then refuse to open.
    co_await WaitUntil(
        [sdk] { return sdk->Status() == SupportSdkStatus::Initialized || sdk->Status() == SupportSdkStatus::Failed; });
    // The hook runs before the flag is set, so calls waiting on the flag resume only after the
    // hook is done.
    OnInitialize();
    _isInitialized = true;
}

// Has no effect while a desk is still starting, because the flag is set only at the end of the
// start.
void SupportServiceBase::InvalidateCache() {
    if (!_isInitialized)
        return;
    // The member is emptied before Dispose runs, so code reached from there no longer finds the
    // old desk.
    if (const Ref<SupportSdk> sdk = std::exchange(_sdk, nullptr))
        sdk->Dispose();
    _isInitialized = false;
    OnCacheInvalidated();
}

// Since this swallows exceptions, returning does not prove that a desk exists, and callers must
// check _sdk themselves. A failure partway leaves the fields added up to then in place.
Task<> SupportServiceBase::RunAsync() {
    try {
        co_await Prepare();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

Task<> SupportServiceBase::Prepare() {
    if (!_isInitialized)
        co_await InitializeAsync();
    // Recorded before the fields are gathered, so a failure there does not lose the fact that the
    // desk was used.
    StoredSettings::Current().SetInt(WasUsedKey, 1);
    _sdk->AddInvisibleCustomField(FieldId(SupportField::AppName), AppName());
    _sdk->AddInvisibleCustomField(FieldId(SupportField::AppVersion), AppVersion());
    for (SupportFieldData& field : co_await GetInvisibleCustomFieldsData())
        _sdk->AddInvisibleCustomField(field.Id, std::move(field.Data));
    _sdk->AddInvisibleCustomField(FieldId(SupportField::SystemInfo), GetSystemInfo(false));
    if (const std::optional<SupportIdentityData> identity = co_await GetIdentityData())
        _sdk->SetAnonymousIdentity(identity->Email, identity->Username);
}

Task<> SupportServiceBase::RunSupportAsync() {
    co_await RunAsync();
    if (!_sdk)
        throw std::runtime_error("The support desk is not there to open its contact form.");
    // The local reference keeps this desk alive through the wait, even if InvalidateCache drops it
    // from the service meanwhile.
    const Ref<SupportSdk> sdk = _sdk;
    sdk->OpenContactForm("");
    co_await WaitUntil([sdk] { return !sdk->IsOpen(); });
}

Task<> SupportServiceBase::RunFAQAsync() {
    co_await RunAsync();
    if (!_sdk)
        throw std::runtime_error("The support desk is not there to open its help centre.");
    _sdk->OpenHelpCenter(InitialHelpCenterCategoryId());
}

bool IsHelpCenterAvailable() {
    return SupportSdk::IsHelpCenterEnabled();
}

std::string GetSystemInfo(bool socialLoggedIn) {
    return "OS: " + SystemInfo::OperatingSystem() + "\n" + "Device: " + SystemInfo::DeviceModel() + "\n" +
           "CPU: " + SystemInfo::ProcessorType() + "\n" + Format("GPU: {0}\n", SystemInfo::GraphicsDeviceType()) +
           Format("RAM: {0}\n", SystemInfo::TotalMemoryMegabytes()) +
           Format("FB: {0}\n", socialLoggedIn ? "True" : "False");
}

} // namespace TansyBrook

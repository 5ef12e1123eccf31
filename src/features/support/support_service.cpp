/*
 * Supplies the game's part of a support ticket: the locale, the version and the hidden fields
 * about the player, the spending, the saved state and the log. The base class asks for these
 * through the overridden methods. A field that fails is logged and does not stop the ticket, which
 * goes on with what was gathered.
 */
#include "features/support/support_service.h"

#include "core/logging/log.h"
#include "core/logging/log_writer.h"
#include "core/utils/app_build_info.h"
#include "core/utils/platform_utils.h"
#include "engine/game.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "persistence/game_data.h"
#include "persistence/game_state_controller.h"
#include "persistence/game_state_serializer.h"
#include "runtime/data/json.h"
#include "runtime/types/container.h"
#include "runtime/types/registry.h"
#include "services/advertising/advertising_id.h"
#include "services/localization/localization_service.h"
#include "services/support/bug_report_encoder.h"

namespace TansyBrook {

std::string SupportService::AppVersion() const {
    return ApplicationVersion();
}

void SupportService::OnInitialize() {
    // A language change drops the cache, because the locale was taken from the old language.
    // OnCacheInvalidated removes this subscription, so a later initialization does not add a
    // second one.
    _localization->OnCurrentLanguageChanged.Subscribe(this, &SupportService::InvalidateCache);
}

void SupportService::OnCacheInvalidated() {
    _localization->OnCurrentLanguageChanged.Unsubscribe(this, &SupportService::InvalidateCache);
}

std::string SupportService::GetLocale() const {
    switch (_localization->CurrentLanguage()) {
    case Language::Russian: return "ru";
    case Language::ChineseTraditional: return "zh-Hant";
    case Language::ChineseSimplified: return "zh-Hans";
    case Language::Japanese: return "ja";
    case Language::German: return "de";
    case Language::French: return "fr";
    case Language::PortugueseBrazilian: return "pt";
    // Both kinds of Spanish share one locale, and a language not listed here falls back to
    // English.
    case Language::Spanish:
    case Language::SpanishLatin: return "es";
    case Language::Italian: return "it";
    case Language::Korean: return "ko";
    default: return "en";
    }
}

Task<std::optional<SupportIdentityData>> SupportService::GetIdentityData() {
    return TaskFromResult<std::optional<SupportIdentityData>>(std::nullopt);
}

std::string SupportService::GetStateText() const {
    // Checked before serializing, since there is no document to save until the game data is
    // initialized.
    if (!_gameData->IsInitialized())
        return "State not initialized yet";
    std::string encoded = BugReportEncoder::Encode("State=" + _serializer->Serialize(_gameData->Save(), true));
    // The limit applies to the encoded text, not the raw state: 65000 characters still pass, 65001
    // are replaced by the short note.
    return encoded.size() > StateLimit ? "State=StateTooBig" : encoded;
}

Task<std::vector<SupportFieldData>> SupportService::GetInvisibleCustomFieldsData() {
    std::vector<SupportFieldData> fields;
    // A failure here ends the gathering but keeps the fields already added. If the spending
    // throws, the ticket still has the advertising id, the player id and the platform, but neither
    // state nor log.
    try {
        fields.emplace_back(FieldId(SupportField::AdvertisingId), co_await _advertisingId->GetAdvertisingIdAsync());
        fields.emplace_back(FieldId(SupportField::PlayerId), _gameState->GetId());
        fields.emplace_back(FieldId(SupportField::Platform), EnumName(PlatformUtils::GetPlatform()));
        fields.emplace_back(FieldId(SupportField::Spending), std::to_string(_inApps->CalculateCheck(SpendingSeconds)));
        // The state has its own guard, so that a failure to serialize or encode it costs only that
        // field and the log is still attached.
        try {
            fields.emplace_back(FieldId(SupportField::State), GetStateText());
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
        fields.emplace_back(FieldId(SupportField::Log), _log->Read());
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    co_return fields;
}

void InstallSupportServices(Container& container) {
    std::optional<int64_t> category;
    const Json settings = Game::Current().Config("Support", Json::Object());
    // Settings that are not an object count as having no category.
    if (const Json* id = settings.IsObject() ? settings.Find("HelpCenterCategory") : nullptr) {
        // 360 limits the help centre to category 360, and 0 means no limit and logs nothing. A
        // text such as "360" is logged as an error and also leaves no limit.
        if (id->IsInteger() && id->AsInt64() != 0)
            category = id->AsInt64();
        else if (!id->IsInteger())
            Log::Error("Support.HelpCenterCategory is not a whole number: " + id->Dump());
    }
    container.Bind<SupportService>(category).As<ISupportService>();
}

} // namespace TansyBrook

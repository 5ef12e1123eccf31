/*
 * Gives one text key the translations of another, in the localization service's own rows.
 */
#include "defs/ab_tests/localization_patcher.h"

#include <stdexcept>

#include "services/localization/localization_service.h"

namespace TansyBrook {

void LocalizationPatcher::OverrideKey(const std::string& key, const std::string& replacementKey) {
    const auto rowOf = [this](const std::string& name) -> LocalizationData& {
        if (LocalizationData* row = _localization->GetLocalization(name))
            return *row;
        throw std::out_of_range("[LocalizationPatcher] Не могу найти локализацию для ключа " + name);
    };
    LocalizationData& row = rowOf(key);
    // Both rows are looked up before the assignment, so an unknown key changes nothing.
    row.Translations = rowOf(replacementKey).Translations;
}

} // namespace TansyBrook

#pragma once

#include <string>

#include "runtime/types/inject.h"

namespace TansyBrook {

class ILocalizationService;

/// Lets an A/B group reword the game.
class ILocalizationPatcher : public virtual Object {
public:
    /// Makes `key` show the translations of `replacementKey`. Throws when either is unknown.
    virtual void OverrideKey(const std::string& key, const std::string& replacementKey) = 0;
};

class LocalizationPatcher : public ILocalizationPatcher {
public:
    void OverrideKey(const std::string& key, const std::string& replacementKey) override;

private:
    Inject<ILocalizationService> _localization;
};

} // namespace TansyBrook

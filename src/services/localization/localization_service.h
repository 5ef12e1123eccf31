#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/objects/event.h"
#include "runtime/values/ordered_map.h"
#include "services/localization/language.h"

namespace TansyBrook {

/// One key of the text tables.
struct LocalizationData {
    std::string Key;
    /// Shared, so that a definition patch can make one key use the texts of another.
    std::shared_ptr<OrderedMap<Language, std::string>> Translations;
};

using LocalizationTable = OrderedMap<std::string, LocalizationData>;

class NoSupportedLanguagesAvailableException : public std::logic_error {
public:
    NoSupportedLanguagesAvailableException() : std::logic_error("No language is supported") {}
};

/// Every translated text of the game by its dotted key, and the current language.
class ILocalizationService : public virtual Object {
public:
    struct Variants {
        int Count = 0;
        int FirstIndex = 0;
    };

    /// The first is the default.
    virtual const std::vector<Language>& SupportedLanguages() const = 0;
    /// Those that the settings list as coming soon.
    virtual const std::vector<Language>& NotSupportedLanguages() const = 0;
    virtual Language CurrentLanguage() const = 0;
    virtual bool CheckLanguageSupported(Language language) const = 0;
    virtual void SetLanguage(Language language) = 0;
    virtual void SetDefaultLanguage() = 0;

    /// Each entry replaces an earlier one of its key whole.
    virtual void AddLocalizations(const LocalizationTable& newLocalizations) = 0;
    /// A key "<base><number>" without a text of its own takes that of "<base>{0}", its "{0}" replaced by the number,
    /// as the albums of an endless series do. A missing text gives the key: bare when it is optional, otherwise in
    /// square brackets.
    virtual std::string Localize(std::string_view key, bool optional = false) const = 0;
    /// One of the texts "<keyBase>.1", "<keyBase>.2" and so on, or that of `keyBase` when there are none.
    virtual std::string LocalizeRandomVariant(std::string_view keyBase, bool optional = false) const = 0;
    virtual Variants CountLocalizationVariants(std::string_view keyBase) const = 0;
    /// Null when the key has no entry; valid until the next table is added.
    virtual LocalizationData* GetLocalization(std::string_view key) = 0;
    virtual const LocalizationTable& GetLocalizations() const = 0;

    Event<> OnCurrentLanguageChanged;
    Event<> OnLocalizationUpdated;
    /// Raised with a key that was asked for, is not optional and has no text; the scripted player fails on it.
    Event<std::string_view> OnTextMissing;
};

class LocalizationService final : public ILocalizationService {
public:
    LocalizationService(std::vector<Language> supported, std::vector<Language> notSupported)
        : _supported(std::move(supported)), _notSupported(std::move(notSupported)) {}

    const std::vector<Language>& SupportedLanguages() const override { return _supported; }
    const std::vector<Language>& NotSupportedLanguages() const override { return _notSupported; }
    Language CurrentLanguage() const override { return _current; }
    bool CheckLanguageSupported(Language language) const override;
    void SetLanguage(Language language) override;
    void SetDefaultLanguage() override;

    void AddLocalizations(const LocalizationTable& newLocalizations) override;
    std::string Localize(std::string_view key, bool optional = false) const override;
    std::string LocalizeRandomVariant(std::string_view keyBase, bool optional = false) const override;
    Variants CountLocalizationVariants(std::string_view keyBase) const override;
    LocalizationData* GetLocalization(std::string_view key) override { return _table.Find(std::string(key)); }
    const LocalizationTable& GetLocalizations() const override { return _table; }

private:
    const std::string* FindText(std::string_view key) const;

    std::vector<Language> _supported;
    std::vector<Language> _notSupported;
    Language _current = Language::English;
    LocalizationTable _table;
};

} // namespace TansyBrook

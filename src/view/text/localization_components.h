// Components that show the text or the picture of the current language on their own object, and follow it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "services/localization/localization_service.h"

namespace Engine {
class Sprite;
}

namespace TansyBrook {

/// Refreshes when it is created and whenever the language changes.
class LocalizedComponent : public Component {
protected:
    void OnCreate() override;
    virtual void Refresh() = 0;
    /// Writes into the object's label, if it has one.
    void SetCaption(std::string text) const;

    Inject<ILocalizationService> _localization;
};

/// Also follows tables that are added later. With no key it leaves the label to others.
class LocalizeText : public LocalizedComponent {
public:
    /// Shows the key's text in that language without making it the current one.
    void ChangeLanguage(Language language);
    void Validate() const override;

    std::string Key;
    bool IsOptional = false;

protected:
    virtual std::string LocalizeKey(const std::string& key, bool isOptional) const;

private:
    void OnCreate() override;
    void Refresh() override;
};

/// Puts the text into `Format`.
class FormatLocalizeText final : public LocalizeText {
public:
    std::string Format = "{0}";

private:
    std::string LocalizeKey(const std::string& key, bool isOptional) const override;
};

/// Fills the text's places with fixed parameters.
class LocalizeParameterizedText final : public LocalizedComponent {
public:
    void Validate() const override;

    std::string Key;
    std::vector<std::string> Parameters;

private:
    void Refresh() override;
};

struct LanguageSpritePair {
    TansyBrook::Language Language = Language::English;
    Ref<Engine::Sprite> Sprite;
};

/// Keeps the picture it has when none is listed for the language.
class LocalizeImage final : public LocalizedComponent {
public:
    std::vector<LanguageSpritePair> Sprites;

private:
    void Refresh() override;
};

} // namespace TansyBrook

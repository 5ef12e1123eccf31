#include "view/text/localization_components.h"

#include <algorithm>

#include "core/logging/log.h"
#include "engine/assets/content_check.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "runtime/text/format.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(LocalizeText, Component) {
    FIELD(Key);
    FIELD(IsOptional);
    COMMAND(ChangeLanguage);
}

DESCRIBE(FormatLocalizeText, LocalizeText) {
    FIELD(Format);
}

DESCRIBE(LocalizeParameterizedText, Component) {
    FIELD(Key);
    FIELD(Parameters);
}

DESCRIBE(LanguageSpritePair) {
    FIELD(Language);
    FIELD(Sprite);
}

DESCRIBE(LocalizeImage, Component) {
    FIELD(Sprites);
}

void LocalizedComponent::OnCreate() {
    _localization->OnCurrentLanguageChanged.Subscribe(this, &LocalizedComponent::Refresh);
    Refresh();
}

void LocalizedComponent::SetCaption(std::string text) const {
    if (const Ref<Text> label = Node()->GetComponent<Text>())
        label->SetText(std::move(text));
}

void LocalizeText::OnCreate() {
    if (!Node()->GetComponent<Text>())
        Log::Error("Text localization is not possible. No text components found. " + Node()->Path(),
                   LogMessageImportance::Low);
    _localization->OnLocalizationUpdated.Subscribe(this, &LocalizeText::Refresh);
    LocalizedComponent::OnCreate();
}

void LocalizeText::Refresh() {
    if (!Key.empty())
        SetCaption(LocalizeKey(Key, IsOptional));
}

std::string LocalizeText::LocalizeKey(const std::string& key, bool isOptional) const {
    return _localization->Localize(key, isOptional);
}

void LocalizeText::ChangeLanguage(Language language) {
    const LocalizationData* data = _localization->GetLocalization(Key);
    if (const std::string* text = data ? data->Translations->Find(language) : nullptr)
        SetCaption(*text);
}

void LocalizeText::Validate() const {
    if (!IsOptional)
        ContentCheck::RequireText(Key);
}

std::string FormatLocalizeText::LocalizeKey(const std::string& key, bool isOptional) const {
    return Engine::Format(Format, LocalizeText::LocalizeKey(key, isOptional));
}

void LocalizeParameterizedText::Refresh() {
    const std::string text = _localization->Localize(Key);
    const std::vector<FormatArgument> arguments(Parameters.begin(), Parameters.end());
    SetCaption(arguments.empty() ? text : FormatList(text, arguments));
}

void LocalizeParameterizedText::Validate() const {
    ContentCheck::RequireText(Key);
}

void LocalizeImage::Refresh() {
    const auto pair = std::ranges::find(Sprites, _localization->CurrentLanguage(), &LanguageSpritePair::Language);
    if (pair != Sprites.end())
        Node()->GetComponent<Image>()->SetSprite(pair->Sprite);
}

} // namespace TansyBrook

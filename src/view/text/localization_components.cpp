#include "view/text/localization_components.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "core/logging/log.h"
#include "engine/assets/asset_handle.h"
#include "engine/assets/content_check.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/shape.h"
#include "engine/ui/graphics/text.h"
#include "runtime/text/format.h"
#include "runtime/text/text.h"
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

namespace {

/// The face of a round button, in the space of a label that stands on it.
struct Circle {
    Vector2 Centre;
    float Radius = 0;
};

/// The parent's circle, when the parent is a square whose shape is rounded all the way.
std::optional<Circle> RoundButtonUnder(const SceneObject& label) {
    const Ref<SceneObject> button = label.Parent();
    const Ref<Shape> face = button ? button->GetComponent<Shape>() : nullptr;
    const Vector2 size = button ? button->Size() : Vector2(0);
    if (!face || size.x <= 0 || size.x != size.y || face->Style().Radius < size.x / 2)
        return std::nullopt;
    const auto here = [&](Vector2 point) {
        return Vector2(label.InverseTransformPoint(button->TransformPoint(Vector3(point, 0))));
    };
    const Vector2 centre = button->LocalRect().Center();
    return Circle{here(centre), glm::distance(here(centre), here(centre + Vector2(size.x / 2, 0)))};
}

/// Whether the text, laid out as the game lays it out (shrunk to fit its rectangle), has a line that leaves the circle
/// or is cut short. A line is taken from its baseline to a capital's height, the part that reads against the face.
bool LeavesCircle(Text& label, const Circle& circle) {
    const TextLayout& layout = label.Layout();
    const Rect area = label.Node()->LocalRect();
    const Vector2 topLeft(area.x, area.y + area.height);
    const float capital = (TextLayout::Ascent - TextLayout::Descent) * layout.FontSize;
    for (const TextLayout::Line& line : layout.Lines) {
        const float baseline = line.Bounds.y + TextLayout::Descent * layout.FontSize;
        for (const float x : {line.Bounds.x, line.Bounds.x + line.Bounds.width})
            for (const float y : {baseline, baseline + capital})
                if (glm::distance(topLeft + Vector2(x, y), circle.Centre) > circle.Radius)
                    return true;
    }
    return layout.Truncated;
}

} // namespace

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
    // A caption on a round button has only the chord of the circle at its height: a word that runs past it stands on
    // whatever is behind the button. Each language's text is tried on this label, which the check throws away after.
    const Ref<Text> label = Node()->GetComponent<Text>();
    const std::optional<Circle> circle = label ? RoundButtonUnder(*Node()) : std::nullopt;
    if (!circle)
        return;
    const std::string shown = label->GetText();
    std::vector<std::string> leaving;
    for (const std::string& text : ContentCheck::Texts(Key)) {
        label->SetText(text);
        if (!text.empty() && LeavesCircle(*label, *circle))
            leaving.push_back(fmt::format("'{}'", text));
    }
    label->SetText(shown);
    if (!leaving.empty())
        throw AssetError(fmt::format("{} {} the round button's circle", Join(leaving, ", "),
                                     leaving.size() == 1 ? "leaves" : "leave"));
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

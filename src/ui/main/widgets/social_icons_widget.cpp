/*
 * Toggles the social panel and remembers in the stored settings that its button has been pressed.
 */
#include "ui/main/widgets/social_icons_widget.h"

#include "engine/host/stored_settings.h"
#include "runtime/describe.h"

namespace TansyBrook {

namespace {

constexpr std::string_view IdleKey = "SocialIconsIdle";

} // namespace

DESCRIBE(SocialIconsWidget, Context) {
    PROPERTY(IsSocialIconsActiveProperty);
    PROPERTY(SocialIconsIdleProperty);
    COMMAND(OnSocialIconsButtonClick);
}

void SocialIconsWidget::Setup() {
    // A missing setting reads as 1, so the button idles until the first press stores 0.
    SocialIconsIdleProperty->SetValue(_settings->GetInt(IdleKey, 1) > 0);
}

void SocialIconsWidget::OnSocialIconsButtonClick() {
    IsSocialIconsActiveProperty->SetValue(!IsSocialIconsActiveProperty->GetValue());
    SocialIconsIdleProperty->SetValue(false);
    _settings->SetInt(IdleKey, 0);
}

} // namespace TansyBrook

/*
 * Drives a small panel of page links: one button flips it open and shut, two others open the
 * pages, and both closing the panel and choosing a page are reported to analytics. The first press
 * of the panel button also ends the idle state, through a stored setting that Setup reads back.
 * Which links are offered depends on the game's configuration, not on this state.
 */
#include "main_screen/widgets/social_icons_widget.h"

#include "analytics/analytics_service.h"
#include "analytics/events/social_events.h"
#include "engine/game.h"
#include "engine/host/stored_settings.h"
#include "runtime/types/describe.h"
#include "services/links/links_controller.h"

namespace TansyBrook {

namespace {

constexpr std::string_view IdleKey = "SocialIconsIdle";

bool IsConfigured(std::string_view address) {
    return !Game::Current().Config(address).IsNull();
}

} // namespace

DESCRIBE(SocialIconsWidget, Context) {
    PROPERTY(IsSocialIconsActiveProperty);
    PROPERTY(SocialIconsIdleProperty);
    COMPUTED("HasFacebook", IsConfigured("FacebookUrl"));
    COMPUTED("HasInstagram", IsConfigured("InstagramUrl"));
    COMPUTED("HasPages", IsConfigured("FacebookUrl") || IsConfigured("InstagramUrl"));
    COMMAND(OnSocialIconsButtonClick);
    COMMAND(OnFacebookButtonClick);
    COMMAND(OnInstagramButtonClick);
}

void SocialIconsWidget::Setup() {
    // A missing entry reads as 1, so the button starts idle; a press stores 0, and the next Setup
    // gives false.
    SocialIconsIdleProperty->SetValue(_settings->GetInt(IdleKey, 1) > 0);
}

void SocialIconsWidget::OnSocialIconsButtonClick() {
    IsSocialIconsActiveProperty->SetValue(!IsSocialIconsActiveProperty->GetValue());
    SocialIconsIdleProperty->SetValue(false);
    _settings->SetInt(IdleKey, 0);
    // The value was flipped above, so false here means that this press closed the panel; opening
    // it sends nothing.
    if (!IsSocialIconsActiveProperty->GetValue())
        _analytics->SendEvent<SocialIconsClickedEvent>(SocialIconsClickResult::Close);
}

void SocialIconsWidget::OnFacebookButtonClick() {
    _analytics->SendEvent<SocialIconsClickedEvent>(SocialIconsClickResult::Facebook);
    _links->OpenFacebook();
}

void SocialIconsWidget::OnInstagramButtonClick() {
    _analytics->SendEvent<SocialIconsClickedEvent>(SocialIconsClickResult::Instagram);
    _links->OpenInstagram();
}

} // namespace TansyBrook

#pragma once

#include "binding/context.h"
#include "binding/property.h"
#include "runtime/types/inject.h"

namespace Engine {
class StoredSettings;
}

namespace TansyBrook {

class IAnalyticsService;
class LinksController;

/// The panel of links to the game's pages, whose button invites a press until it has had one.
/// It offers only the pages whose addresses are configured.
class SocialIconsWidget final : public Context {
public:
    void OnSocialIconsButtonClick();
    void OnFacebookButtonClick();
    void OnInstagramButtonClick();

    const Ref<Property<bool>> IsSocialIconsActiveProperty = New<Property<bool>>();
    const Ref<Property<bool>> SocialIconsIdleProperty = New<Property<bool>>();

private:
    void Setup() override;

    Inject<StoredSettings> _settings;
    LazyInject<IAnalyticsService> _analytics;
    LazyInject<LinksController> _links;
};

} // namespace TansyBrook

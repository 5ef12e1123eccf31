#pragma once

#include "binding/context.h"
#include "binding/property.h"
#include "runtime/inject.h"

namespace Engine {
class StoredSettings;
}

namespace TansyBrook {

/// The panel of links to the game's pages, whose button invites a press until it has had one.
class SocialIconsWidget final : public Context {
public:
    void OnSocialIconsButtonClick();
    // TODO(services): the buttons that open each page through the links controller, SocialIconsClickedEvent for them
    // and for closing the panel, and the panel in the resource bar's template.

    const Ref<Property<bool>> IsSocialIconsActiveProperty = New<Property<bool>>();
    const Ref<Property<bool>> SocialIconsIdleProperty = New<Property<bool>>();

private:
    void Setup() override;

    Inject<StoredSettings> _settings;
};

} // namespace TansyBrook

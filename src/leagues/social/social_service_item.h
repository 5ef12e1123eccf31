#pragma once

#include <string>

#include "binding/context.h"
#include "binding/property.h"
#include "runtime/objects/event.h"

namespace TansyBrook {

/// One account service in a list: its template shows the service's icon and name by the id.
class SocialServiceItem final : public Context {
public:
    SocialServiceItem(std::string socialServiceId, Callback<void(Ref<SocialServiceItem>)> onClick)
        : _onClick(std::move(onClick)) {
        SocialServiceIdProperty->SetValue(std::move(socialServiceId));
    }

    std::string SocialServiceId() const { return SocialServiceIdProperty->GetValue(); }
    void OnClick() { _onClick(Ref<SocialServiceItem>(this)); }

    const Ref<Property<std::string>> SocialServiceIdProperty = New<Property<std::string>>();
    const Ref<Property<bool>> IsSelectedProperty = New<Property<bool>>();

private:
    Callback<void(Ref<SocialServiceItem>)> _onClick;
};

} // namespace TansyBrook

#pragma once

#include "binding/linked_context.h"
#include "ui/windows/window.h"

namespace TansyBrook {

/// Tells how a purchase ended, under the product's own view or, without a product, a stock picture. A subclass may
/// replace the three text keys.
class PurchaseResultWindow : public Window {
public:
    void OnCloseButtonClick() { Destroy(); }
    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }

    const Ref<Property<bool>> UseDefaultImageProperty = New<Property<bool>>();
    const Ref<Property<Ref<IPageContext>>> ProductProperty = New<Property<Ref<IPageContext>>>();
    const Ref<Property<std::string>> TitleLocalizationKeyProperty = New<Property<std::string>>();
    const Ref<Property<std::string>> MessageLocalizationKeyProperty = New<Property<std::string>>();
    const Ref<Property<std::string>> ButtonLocalizationKeyProperty = New<Property<std::string>>("ui.common.continue");

protected:
    PurchaseResultWindow(std::string templatePath, const Ref<IPageContext>& product, bool asyncUseIsAssumed);
};

class PurchaseFailedWindow : public PurchaseResultWindow {
public:
    explicit PurchaseFailedWindow(const Ref<IPageContext>& product = nullptr, bool asyncUseIsAssumed = false);
};

class PurchaseSucceedWindow : public PurchaseResultWindow {
public:
    explicit PurchaseSucceedWindow(const Ref<IPageContext>& product = nullptr, bool asyncUseIsAssumed = false);
};

} // namespace TansyBrook

/*
 * Builds the two windows that end a purchase. The shared base constructor stores the product and
 * decides on the stock picture; each subclass then adds its template and its title and message
 * keys. The values set here are localization keys, not finished texts.
 */
#include "notices/purchase_result_windows.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(PurchaseResultWindow, Window) {
    PROPERTY(UseDefaultImageProperty);
    PROPERTY(ProductProperty);
    PROPERTY(TitleLocalizationKeyProperty);
    PROPERTY(MessageLocalizationKeyProperty);
    PROPERTY(ButtonLocalizationKeyProperty);
    COMMAND(OnCloseButtonClick);
}

DESCRIBE(PurchaseFailedWindow, PurchaseResultWindow) {}

DESCRIBE(PurchaseSucceedWindow, PurchaseResultWindow) {}

PurchaseResultWindow::PurchaseResultWindow(std::string templatePath, const Ref<IPageContext>& product,
                                           bool asyncUseIsAssumed)
    : Window(std::move(templatePath), asyncUseIsAssumed) {
    ProductProperty->SetValue(product);
    // Set once from the constructor's argument: a null product gives true, any other gives false.
    // A later change of ProductProperty does not update it.
    UseDefaultImageProperty->SetValue(!product);
}

PurchaseFailedWindow::PurchaseFailedWindow(const Ref<IPageContext>& product, bool asyncUseIsAssumed)
    : PurchaseResultWindow("UI/PurchaseFailedWindow/PurchaseFailedWindow", product, asyncUseIsAssumed) {
    // The button key is left alone, so it stays at the base's "ui.common.continue".
    TitleLocalizationKeyProperty->SetValue("ui.purchasefailedwindow.title");
    MessageLocalizationKeyProperty->SetValue("ui.purchasefailedwindow.message");
}

PurchaseSucceedWindow::PurchaseSucceedWindow(const Ref<IPageContext>& product, bool asyncUseIsAssumed)
    : PurchaseResultWindow("UI/PurchaseSucceedWindow/PurchaseSucceedWindow", product, asyncUseIsAssumed) {
    TitleLocalizationKeyProperty->SetValue("ui.purchasesucceedwindow.title");
    MessageLocalizationKeyProperty->SetValue("ui.purchasesucceedwindow.message");
}

} // namespace TansyBrook

/*
 * Fixes the template path for help hints and stores their message for binding.
 */
#include "ui/hints/help_hint.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(HelpHint, HintData) {
    PROPERTY(MessageProperty);
}

HelpHint::HelpHint(std::string message) : HintData("UI/HelpHint/HelpHint") {
    MessageProperty->SetValue(std::move(message));
}

} // namespace TansyBrook

#pragma once

#include "ui/hints/hint_data.h"

namespace TansyBrook {

/// Explains something in a sentence or two.
class HelpHint final : public HintData {
public:
    /// The message is shown as it is, so translate it first.
    explicit HelpHint(std::string message = {});

    const Ref<Property<std::string>> MessageProperty = New<Property<std::string>>();
};

} // namespace TansyBrook

#pragma once

#include <string>
#include <vector>

#include "services/toasts/native_toasts.h"

namespace TansyBrook {

/// Keeps the text of each toast, short or long, in its order.
class RecordingToasts final : public INativeToasts {
public:
    void ShowShortToast(std::string text) override { Shown.push_back(std::move(text)); }
    void ShowLongToast(std::string text) override { Shown.push_back(std::move(text)); }

    std::vector<std::string> Shown;
};

} // namespace TansyBrook

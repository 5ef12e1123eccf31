/*
 * A plain save record of completed tutorials, whose list may be absent.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace TansyBrook {

struct TutorialsSave {
    std::optional<std::vector<std::string>> CompletedTutorials;
};

} // namespace TansyBrook

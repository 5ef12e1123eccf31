#pragma once

#include "binding/context.h"

namespace TansyBrook {

/// The view-model of a hint, the bubble that a tap on an element opens.
class HintData : public Context {
public:
    explicit HintData(std::string path) : Path(std::move(path)) {}

    /// The hint's template.
    std::string Path;
};

} // namespace TansyBrook

#pragma once

#include <string>

#include "defs/painting/painting_buff_type.h"

namespace TansyBrook {

/// How a buff is presented before a picture starts.
struct PaintingBuffDef {
    PaintingBuffType Type = PaintingBuffType::Unknown;
    // Text keys.
    std::string Title;
    std::string Description;
    /// A sprite key.
    std::string StartLevelIcon;
};

} // namespace TansyBrook

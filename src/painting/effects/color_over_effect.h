#pragma once

#include "camera/effects/effect.h"

namespace TansyBrook {

/// The message for a finished colour. Its Animation plays whenever it is handed out.
class ColorOverEffect final : public Effect {
public:
    static constexpr const char* EffectKey = "ColorCompleteMessage/ColorCompleteMessage";

    void Play() { Remove(Duration); }

    float Duration = 3;

private:
    void OnEnable() override;
};

} // namespace TansyBrook

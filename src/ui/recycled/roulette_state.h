#pragma once

#include "runtime/objects/object.h"

namespace TansyBrook {

/// Remembers whether the player has seen the offer that a roulette settles on; the feature that shows the roulette
/// binds it.
class IRouletteState : public virtual Object {
public:
    virtual bool IsRouletteShown() const = 0;
    virtual void SetRouletteShown(bool isShown) = 0;
};

} // namespace TansyBrook

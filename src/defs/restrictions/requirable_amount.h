#pragma once

#include "binding/property.h"
#include "runtime/objects/object.h"

namespace TansyBrook {

/// A restriction that counts towards a goal, so that a screen can show "3/5" beside it.
class IRequirebleAmount : public virtual Object {
public:
    virtual int RequiredAmount() const = 0;
    /// Bound by screens; it follows the count.
    virtual Ref<Property<int>> CurrentAmountProperty() const = 0;
};

} // namespace TansyBrook

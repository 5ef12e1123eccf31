#pragma once

#include <stdexcept>

#include "binding/property.h"
#include "defs/painting/painting_buff_type.h"
#include "runtime/values/math.h"

namespace TansyBrook {

class BoosterItem;
class IPaintingBuff;

/// A way to paint that the toolbar switches on and off. Only one is enabled at a time.
class ITool : public virtual Object {
public:
    virtual bool IsEnabled() const = 0;
    virtual bool IsSelectable() const = 0;
    /// It works without spending boosters.
    virtual bool IsFree() const = 0;
    virtual bool IsLocked() const = 0;
    /// A tap on its selected toolbar item deselects it.
    virtual bool AllowDeselection() const = 0;

    /// A booster that has run out switches itself off again inside the call, and announces that whatever `notify` says.
    virtual void SetEnabled(bool enabled, bool notify) = 0;
    /// The item owns the tool, so keep it weakly.
    virtual void SetBoosterItem(const Ref<BoosterItem>& toolBoosterItem) = 0;
    virtual bool CanHandleBuff(const IPaintingBuff& buff) const = 0;
    /// Throws InvalidBuffTypeException for one that it cannot handle.
    virtual void Buff(const Ref<IPaintingBuff>& buff) = 0;
    /// Ends a gesture at a point of the world.
    virtual void Release(Vector3 worldPosition) = 0;

    /// The strength of the full-screen booster effect, from 0 to 1.
    const Ref<Property<float>> ScreenEffect = New<Property<float>>();
    Event<Ref<ITool>> IsEnabledChanged;
    Event<Ref<ITool>> OnReleased;
    /// A booster has just been taken from the stock, and its use is in the picture; the stored state does not hold the
    /// spending yet. The picture's progress is written here, so that a spent booster is never without its use.
    Event<> OnBoosterSpent;
};

class InvalidBuffTypeException : public std::logic_error {
public:
    using std::logic_error::logic_error;
    explicit InvalidBuffTypeException(PaintingBuffType type);
};

} // namespace TansyBrook

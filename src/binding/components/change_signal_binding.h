#pragma once

#include "binding/scene/binding.h"

namespace TansyBrook {

/// Reacts to the fact that a value of any type has changed. What it finds in the frame of its enabling is no change,
/// unless EmitOnEnable is set.
class ChangeSignalBinding : public AnyPropertyBinding {
public:
    /// True during the frame in which the component was last enabled.
    bool IsEnabling() const;

    bool EmitOnEnable = false;

protected:
    virtual void Emit() = 0;

private:
    void OnEnable() override;
    void OnStart() override;
    void Apply(const PropertyBase&) override;

    int64_t _enablingFrame = -1;
};

} // namespace TansyBrook

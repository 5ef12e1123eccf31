#include "binding/scene/boolean_binding.h"
#include "engine/render/material.h"
#include "engine/ui/graphics/graphic.h"
#include "runtime/types/describe.h"
#include "ui/animation/item_animations.h"

namespace TansyBrook {
namespace {

/// Sets a number of a graphic's material by the condition at its path. With CloneImageMaterial it is the graphic's own.
struct VariableBoolMaterialFloatPropertyBinding final : BooleanBinding {
    void ApplyNewValue(bool value) override {
        OrOwn(Target, *this)->Material()->SetFloat(PropertyName, value ? TrueValue : FalseValue);
    }

    Weak<Graphic> Target;
    std::string PropertyName;
    float TrueValue = 1;
    float FalseValue = 0;
};
DESCRIBE(VariableBoolMaterialFloatPropertyBinding, BooleanBinding) {
    FIELD(Target);
    FIELD(PropertyName);
    FIELD(TrueValue);
    FIELD(FalseValue);
}

} // namespace
} // namespace TansyBrook

// Lists its node as a tween target under an id made from a bound value, so that each item of a list can be a place
// that rewards fly to and cutscenes look up.
#include "binding/scene/binding.h"
#include "runtime/text/format.h"
#include "runtime/types/describe.h"
#include "ui/flow/tween_target.h"

namespace TansyBrook {
namespace {

/// The id is Format with the value in place of its "{0}"; each change of the value lists the node anew and frees the
/// old id, and unbinding frees the id too.
class DynamicTweenTarget final : public AnyPropertyBinding {
public:
    std::string Id;
    std::string Format = "{0}";

private:
    void Apply(const PropertyBase& property) override {
        std::string id = Engine::Format(Format, property.GetStringValue());
        if (!Id.empty())
            TweenTarget::Remove(Id, Node());
        Id = std::move(id);
        TweenTarget::Add(Id, Node());
    }

    void Unbind() override {
        if (_property && !Id.empty())
            TweenTarget::Remove(Id, Node());
        AnyPropertyBinding::Unbind();
    }
};

} // namespace

DESCRIBE(DynamicTweenTarget, Binding) {
    FIELD(Format);
}

} // namespace TansyBrook

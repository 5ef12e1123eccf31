// Components that load a template in the background and keep one copy of it below their node.
#include "binding/components/spawning/element_loader.h"
#include "binding/scene/binding.h"
#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

/// A copy keeps its template loaded for as long as it lives.
template <class Base>
class TemplateSpawner : public Base {
public:
    bool FillEntireSpace = false;
    bool ResetPosition = false;

protected:
    /// Replaces the copy, or the load under way.
    Task<> Spawn(std::string key) {
        const CancellationToken withdrawn = _loading.Restart();
        if (_copy)
            _copy->Destroy();
        _copy =
            co_await LoadElement(key, this->Node(), nullptr, {.InBackground = true, .Addressable = true}, withdrawn);
        if (_copy && ResetPosition)
            _copy->SetLocalPosition({});
        if (_copy && FillEntireSpace)
            _copy->SetAnchors({0, 0}, {1, 1});
    }

    CancellationSource _loading;

private:
    Weak<SceneObject> _copy;
};

struct SpawnAddressableTemplate : TemplateSpawner<Component> {
    void OnCreate() override { Spawn(Template); }
    void Validate() const override { Engine::Template::Load(Template); }

    /// A key.
    std::string Template;
};
DESCRIBE(SpawnAddressableTemplate, Component) {
    FIELD(Template);
    FIELD(FillEntireSpace);
}

struct CutsceneAddressableTemplate final : SpawnAddressableTemplate {};
DESCRIBE(CutsceneAddressableTemplate, SpawnAddressableTemplate) {}

/// The bound text is the key.
class AddressableTemplateBinding final : public TemplateSpawner<PropertyBinding<std::string>> {
    void Apply(const std::string& key) override { Spawn(key); }

    void Unbind() override {
        PropertyBinding::Unbind();
        _loading.Cancel();
    }
};
DESCRIBE(AddressableTemplateBinding, Binding) {
    FIELD(FillEntireSpace);
    FIELD(ResetPosition);
}

} // namespace
} // namespace TansyBrook

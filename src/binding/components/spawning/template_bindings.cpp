// Bindings that fill their node with content that the view-model chooses.

#include "binding/components/lists/collection_binding.h"
#include "binding/components/spawning/element_loader.h"
#include "binding/scene/boolean_binding.h"
#include "core/logging/log.h"
#include "core/scene/scene_object_utils.h"
#include "runtime/text/format.h"
#include "runtime/text/text.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

/// An instance of the template that a property holds.
class TemplateBinding final : public PropertyBinding<Ref<Template>> {
public:
    bool ResetSizeDelta = false;
    bool InheritLayer = false;

private:
    // Clears the node before the base applies the value, so a null template, for which Apply does
    // nothing, leaves it empty. Children that this binding did not make go as well.
    void OnChange() override {
        TransformUtils::DestroyChildren(*Node());
        PropertyBinding::OnChange();
    }

    void Apply(const Ref<Template>& source) override {
        if (!source)
            return;
        const Ref<SceneObject> instance = source->Instantiate(Node());
        ResetElement(*instance, ResetSizeDelta);
        // Covers the instance's descendants too, not just its root.
        if (InheritLayer)
            SceneObjectUtils::SetLayerRecursively(*instance, Node()->Layer());
    }
};
DESCRIBE(TemplateBinding, Binding) {
    FIELD(ResetSizeDelta);
    FIELD(InheritLayer);
}

/// An instance of the template whose key is the bound text put into Format.
class StringTemplateBinding : public AnyPropertyBinding {
public:
    /// Also gives up a load that is under way.
    void DestroySpawnedInstance() {
        // Restart rather than Cancel: the old token is cancelled, and Spawn later takes a fresh
        // one from the same source. After a plain Cancel the next load would count as withdrawn
        // from the start.
        _loading.Restart();
        if (const Ref<SceneObject> instance = std::exchange(_instance, nullptr))
            instance->Destroy();
    }

    // With "ui/{0}" the bound text "hat" gives the key "ui/hat".
    std::string Format = "{0}";
    bool ResetSizeDelta = false;
    bool AllowAsyncLoading = false;

private:
    virtual bool IsAddressable() const { return false; }

    void Unbind() override {
        AnyPropertyBinding::Unbind();
        DestroySpawnedInstance();
    }

    // The old load is withdrawn before the new text is applied, so its element cannot turn up
    // beside the new one.
    void OnChange() override {
        DestroySpawnedInstance();
        TransformUtils::DestroyChildren(*Node());
        AnyPropertyBinding::OnChange();
    }

    void Apply(const PropertyBase& property) override { Spawn(property.GetStringValue()); }

    Task<> Spawn(std::string text) {
        const std::string key = Engine::Format(Format, text);
        // Looks at the finished key, not the bound text: with the format "ui/{0}" an empty text
        // gives "ui/", which is not blank and gets loaded.
        if (IsAddressable() && Trim(key).empty())
            co_return;
        // If the request is withdrawn while this waits, LoadElement throws, so the assignment is
        // skipped and a newer instance is not overwritten.
        _instance =
            co_await LoadElement(key, Node(), _container, {AllowAsyncLoading, IsAddressable()}, _loading.Token());
        // Null stands for a failed load; a cancelled one never gets this far.
        if (_instance)
            ResetElement(*_instance, ResetSizeDelta);
        else
            Log::Error("Failed to spawn prefab with key '" + key + "'", LogMessageImportance::Low);
    }

    Inject<Container> _container;
    CancellationSource _loading;
    Weak<SceneObject> _instance;
};
DESCRIBE(StringTemplateBinding, Binding) {
    FIELD(Format);
    FIELD(ResetSizeDelta);
    FIELD(AllowAsyncLoading);
    COMMAND(DestroySpawnedInstance);
}

/// Lets the template go with its instance, and takes a blank key to mean "nothing".
class AddressableStringTemplateBinding final : public StringTemplateBinding {
    bool IsAddressable() const override { return true; }
};
DESCRIBE(AddressableStringTemplateBinding, StringTemplateBinding) {}

/// Additive + Multiplayer × the whole part of the bound number: that many copies of Template.
class RepeatTemplateBinding final : public AnyPropertyBinding {
public:
    void Validate() const override { RequireSetting(Template != nullptr, "Template"); }

    Ref<Engine::Template> Template;
    int Additive = 0;
    int Multiplayer = 1;
    // When set, each change adds its copies to those already there.
    bool DontDestroyChildren = false;

private:
    void Apply(const PropertyBase& property) override {
        // With Additive 1 and Multiplayer 2, a bound 3.7 makes 1 + 2 * 3 = 7 copies. A result of
        // zero or less makes none. The cast clamps numbers too large for an int.
        const int count = Additive + Multiplayer * SaturatingCast<int>(property.GetFloatValue());
        if (!DontDestroyChildren)
            TransformUtils::DestroyChildren(*Node());
        for (int made = 0; made < count; ++made)
            SceneObjectUtils::Instantiate(Template, Node());
    }
};
DESCRIBE(RepeatTemplateBinding, Binding) {
    FIELD(Template);
    FIELD(Additive);
    FIELD(Multiplayer);
    FIELD(DontDestroyChildren);
}

/// Makes an existing object its node's only child.
class SceneObjectBinding final : public PropertyBinding<Weak<SceneObject>> {
public:
    bool ResetSizeDelta = false;

private:
    // Goes to Apply even without a property or an element, because Apply must then empty the node.
    void OnChange() override { Apply(_property ? _property->GetValue() : nullptr); }

    // Takes the element in first and then removes every other child, so an element that already
    // was a child survives. With a null element no child matches, and all are destroyed.
    void Apply(const Weak<SceneObject>& element) override {
        if (element) {
            element->SetParent(Node());
            ResetElement(*element, ResetSizeDelta);
        }
        TransformUtils::DestroyChildren(*Node(), [&](SceneObject& child) { return element != &child; });
    }
};
DESCRIBE(SceneObjectBinding, Binding) {
    FIELD(ResetSizeDelta);
}

/// Loads Template, a key, when its condition first holds, and keeps the instance from then on.
class SpawnAddressableTemplateBoolTriggerBinding final : public BooleanBinding {
public:
    void Validate() const override {
        BooleanBinding::Validate();
        Engine::Template::Load(Template);
    }

    std::string Template;
    bool FillEntireSpace = false;

private:
    void ApplyNewValue(bool value) override {
        // The exchange runs only when the value is true, so an initial false does not use up the
        // one spawn. The mark is set before loading, so true, false, true during a slow load still
        // starts just one.
        if (value && !std::exchange(_isSpawned, true))
            Spawn();
    }

    Task<> Spawn() {
        const Ref<SceneObject> instance = co_await ItemElements::LoadAsync(Template, Node(), true);
        // Anchors at opposite corners make the instance stretch with its parent.
        if (FillEntireSpace)
            instance->SetAnchors(Vector2(0), Vector2(1));
    }

    bool _isSpawned = false;
};
DESCRIBE(SpawnAddressableTemplateBoolTriggerBinding, BooleanBinding) {
    FIELD(Template);
    FIELD(FillEntireSpace);
}

} // namespace
} // namespace TansyBrook

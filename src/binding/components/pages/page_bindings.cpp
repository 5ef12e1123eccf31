// Bindings that show the one page that a property holds.

#include <map>

#include "binding/components/spawning/element_loader.h"
#include "binding/linked_context.h"
#include "binding/scene/binding.h"
#include "binding/scene/data_context.h"
#include "core/scene/scene_object_utils.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

/// Replaces all its node's children with the page.
class PageBinding : public PropertyBinding<Ref<IPageContext>> {
public:
    bool AllowAsyncLoading = false;
    bool ResetTransform = false;
    /// Also re-binds the bindings on the page's inactive nodes.
    bool UpdatePageBindings = false;

protected:
    void Unbind() override {
        // Cancelling here keeps a load still in flight from presenting its page after the unbind.
        PropertyBinding::Unbind();
        _loading.Cancel();
    }

    /// Withdraws the load of an earlier page.
    Task<Ref<SceneObject>> Load(std::string key, bool addressable) {
        const Ref<SceneObject> instance =
            co_await LoadElement(key, Node(), _container, {AllowAsyncLoading, addressable}, _loading.Restart());
        // The element is null when the load has failed or been withdrawn, and callers get that
        // null too.
        if (instance && ResetTransform)
            ResetElement(*instance);
        co_return instance;
    }

    void Present(SceneObject& instance, const Ref<IPageContext>& page) const {
        page->SetSceneObject(&instance);
        instance.GetOrAddComponent<ItemDataContext>()->SetContext(page);
        if (!UpdatePageBindings)
            return;
        for (const Ref<BaseBinding>& binding : instance.GetComponentsInChildren<BaseBinding>(true)) {
            if (binding)
                binding->OnContextChange();
        }
    }

private:
    virtual void PutAway() { TransformUtils::DestroyChildren(*Node()); }
    // The page is taken by value so that the coroutine keeps it alive while it waits for the load.
    virtual Task<> Open(Ref<IPageContext> page) {
        if (const Ref<SceneObject> instance = co_await Load(page->TemplatePath(), false))
            Present(*instance, page);
    }

    void Apply(const Ref<IPageContext>& page) final {
        // Load withdraws its predecessor itself, but a null page or a cached instance never
        // reaches Load. Without this cancel, an earlier page could still turn up on top of them.
        _loading.Cancel();
        PutAway();
        if (page)
            Open(page);
    }

    Inject<Container> _container;
    CancellationSource _loading;
};
DESCRIBE(PageBinding, Binding) {
    FIELD(AllowAsyncLoading);
    FIELD(ResetTransform);
    FIELD(UpdatePageBindings);
}

/// Leaves its node's other children alone.
class AddressablePageBinding final : public PageBinding {
public:
    /// Keeps one inactive instance of each template it has shown, until it unbinds.
    bool CachePages = false;

private:
    void Unbind() override {
        PageBinding::Unbind();
        ReleasePages();
    }

    void PutAway() override {
        // The map does not record which instance is showing, so each one that still exists is
        // hidden.
        for (const auto& [key, instance] : _pages) {
            if (instance)
                instance->SetActive(false);
        }
        if (!CachePages)
            ReleasePages();
    }

    Task<> Open(Ref<IPageContext> page) override {
        const std::string key = page->TemplatePath();
        // Instances are kept by template, not by page. With CachePages set, showing templates A, B
        // and A again loads twice: the third call reactivates the first instance, skips Load and
        // its ResetTransform, and gives it the new page. An instance destroyed elsewhere reads as
        // null here and is loaded anew.
        Ref<SceneObject> instance = _pages[key];
        if (instance)
            instance->SetActive(true);
        else
            instance = co_await Load(key, true);
        _pages[key] = instance;
        Present(*instance, page);
    }

    void ReleasePages() {
        // The map is emptied before the first Destroy, so code that runs during the destruction
        // finds no half-released pages.
        for (const auto& [key, instance] : std::exchange(_pages, {})) {
            if (instance)
                instance->Destroy();
        }
    }

    std::map<std::string, Weak<SceneObject>> _pages;
};
DESCRIBE(AddressablePageBinding, PageBinding) {
    FIELD(CachePages);
}

} // namespace
} // namespace TansyBrook

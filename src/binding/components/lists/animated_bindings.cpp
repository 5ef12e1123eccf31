// Lists whose elements play an entrance and an exit.

#include "binding/components/lists/animated_item.h"
#include "binding/components/lists/collection_binding.h"
#include "core/scene/scene_object_utils.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

#include <fmt/format.h>

namespace TansyBrook {
namespace {

class AnimatedElementsBinding : public ElementsBinding {
protected:
    /// Throws when the template has none.
    Ref<AnimatedItem> AnimatedItemOf(SceneObject& element) const {
        if (Ref<AnimatedItem> item = element.GetComponent<AnimatedItem>())
            return item;
        element.Destroy();
        throw BindingConfigurationException(
            fmt::format("The elements of the {} on {} need an AnimatedItem", ClassName(), Node()->Path()));
    }

    void Discard(SceneObject& element) override { AnimatedItemOf(element)->Dismiss(); }
};

class AnimatedGridBinding final : public AnimatedElementsBinding {
    Ref<SceneObject> MakeElement(int index, const Ref<IContext>& item) override {
        Ref<SceneObject> element = AddElement(Node(), index, item);
        ItemElements::PutAfter(*element, _elements.At(index - 1));
        AnimatedItemOf(*element)->Show();
        ItemElements::Link(item, *element);
        return element;
    }
};
DESCRIBE(AnimatedGridBinding, Binding) {
    FIELD(Template);
}

/// Shows the items present at the bind one after another, on real time, and later ones at once.
class PresentationGridBinding : public AnimatedElementsBinding {
public:
    float Interval = 0.1f;

protected:
    Ref<SceneObject> MakeElement(int index, const Ref<IContext>& item) override {
        Ref<SceneObject> element = AddElement(Node(), index, item);
        ShowItemAsync(AnimatedItemOf(*element), IsCatchingUp() ? Interval * static_cast<float>(index) : 0);
        return element;
    }

private:
    static Task<> ShowItemAsync(Weak<AnimatedItem> item, float delay) {
        if (delay > 0)
            co_await DelayRealtime(delay);
        if (item)
            item->Show();
    }
};
DESCRIBE(PresentationGridBinding, Binding) {
    FIELD(Template);
    FIELD(Interval);
}

/// A removed element goes with its template at the end of the frame, so there is no exit.
class AddressablePresentationGridBinding final : public WithTemplateAddress<PresentationGridBinding> {
    Ref<SceneObject> MakeElement(int index, const Ref<IContext>& item) override {
        Ref<SceneObject> element = PresentationGridBinding::MakeElement(index, item);
        ItemElements::Link(item, *element);
        return element;
    }

    void Discard(SceneObject& element) override { element.Destroy(); }
};
DESCRIBE(AddressablePresentationGridBinding, Binding) {
    FIELD(TemplateAddress);
    FIELD(Interval);
}

/// Shows each inserted item for a while, whether or not it stays in the collection.
class NotificationQueueBinding final : public AnimatedElementsBinding {
public:
    float NotificationLifetime = 1;

private:
    Ref<SceneObject> MakeElement(int index, const Ref<IContext>& item) override {
        return AddElement(Node(), index, item);
    }

    void OnItemInsert(int index, const Ref<IContext>& item) override { Notify(MakeElement(index, item)); }
    void OnItemRemove(int) override {}
    void OnItemsClear() override {
        for (const Weak<SceneObject>& element : std::exchange(_onScreen, {})) {
            if (element)
                Discard(*element);
        }
    }
    void OnDisable() override { OnItemsClear(); }

    Task<> Notify(Weak<SceneObject> element) {
        AnimatedItemOf(*element)->Show();
        _onScreen.push_back(element);
        co_await Delay(NotificationLifetime);
        if (std::erase(_onScreen, element) > 0 && element)
            Discard(*element);
    }

    std::vector<Weak<SceneObject>> _onScreen;
};
DESCRIBE(NotificationQueueBinding, Binding) {
    FIELD(Template);
    FIELD(NotificationLifetime);
}

/// Draws its active children into a stack, the last one on top at the origin, and grows them to their size.
class SmoothGrid final : public Component {
public:
    Vector2 Spacing{10};
    Vector3 TargetScale{1};
    float LerpFactor = 50;

private:
    void Update() override {
        const float share = std::clamp(Time::Delta() * LerpFactor, 0.0f, 1.0f);
        Vector3 place(0);
        for (auto last = Node()->Children().rbegin(); last != Node()->Children().rend(); ++last) {
            SceneObject& child = **last;
            if (!child.Active())
                continue;
            child.SetLocalPosition(glm::mix(child.LocalPosition(), place, share));
            child.SetLocalScale(glm::mix(child.LocalScale(), TargetScale, share));
            place += Vector3(Spacing, 0);
        }
    }
};
DESCRIBE(SmoothGrid, Component) {
    FIELD(Spacing);
    FIELD(TargetScale);
    FIELD(LerpFactor);
}

/// Makes its elements small, and those that arrive later at SpawnPosition, for a SmoothGrid to bring in.
class SmoothGridBinding final : public ElementsBinding {
public:
    Weak<SceneObject> SpawnPosition;
    float SpawnScale = 0.1f;

private:
    Ref<SceneObject> MakeElement(int index, const Ref<IContext>& item) override {
        Ref<SceneObject> element = AddElement(Node(), index, item);
        if (SpawnPosition && !IsCatchingUp())
            element->SetPosition(SpawnPosition->Position());
        element->SetLocalScale(Vector3(SpawnScale));
        return element;
    }

    void OnItemsClear() override {
        _elements.TakeAll();
        TransformUtils::DestroyChildren(*Node());
    }
};
DESCRIBE(SmoothGridBinding, Binding) {
    FIELD(Template);
    FIELD(SpawnPosition);
    FIELD(SpawnScale);
}

} // namespace
} // namespace TansyBrook

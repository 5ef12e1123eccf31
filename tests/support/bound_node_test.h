#pragma once

#include "binding/scene/data_context.h"
#include "engine/ui/graphics/text.h"
#include "support/windows_test.h"

namespace TansyBrook {

class TimelineEffect;

/// A view-model with a value of each everyday type.
struct SamplerModel : Context {
    void Poke() { ++Pokes; }

    Ref<Property<bool>> Flag = New<Property<bool>>();
    Ref<Property<int>> Number = New<Property<int>>();
    Ref<Property<int>> Limit = New<Property<int>>();
    Ref<Property<float>> Share = New<Property<float>>();
    Ref<Property<std::string>> Word = New<Property<std::string>>();
    Ref<Property<Weak<TimelineEffect>>> Effect = New<Property<Weak<TimelineEffect>>>();
    int Pokes = 0;
};

/// A test of binding components on one node, which lies on a canvas and reads from `Model`.
class BoundNodeTest : public WindowsTest {
protected:
    /// `members` are the keys of the node. It replaces the node before, and is bound and started on return.
    void Show(const std::string& members);

    template <class T>
    Ref<T> Get() const {
        return Node->GetComponent<T>();
    }
    std::string Label() const { return Get<Text>()->GetText(); }

    Ref<SamplerModel> Model = New<SamplerModel>();
    Weak<SceneObject> Node;
};

} // namespace TansyBrook

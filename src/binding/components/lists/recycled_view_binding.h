#pragma once

#include "binding/components/lists/collection_binding.h"

namespace TansyBrook {

/// Connects a recycled view to the collection at Path. However many changes a frame brings, the view is given the
/// count once, in the next update. A derived class subscribes FillItem to its view.
class RecycledViewBinding : public CollectionBinding {
protected:
    explicit RecycledViewBinding(bool updatesMasterPaths = false) : _updatesMasterPaths(updatesMasterPaths) {}

    virtual void PushCount(int count) = 0;
    void FillItem(int index, const Ref<SceneObject>& element);

    void Bind() override;
    void OnItemInsert(int, const Ref<IContext>&) override { _needToUpdate = true; }
    void OnItemRemove(int) override { _needToUpdate = true; }
    void OnItemsClear() override { _needToUpdate = true; }

private:
    void Update() override;

    bool _updatesMasterPaths;
    bool _needToUpdate = false;
};

} // namespace TansyBrook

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

/// Feeds the carousel beside it, and makes its cards appear and disappear with a flag.
template <class Carousel>
class CarouselBinding : public RecycledViewBinding {
public:
    /// May be left out.
    std::string IsActiveSelfPath;

protected:
    void OnCreate() override { _carousel->Fill.Subscribe(this, &CarouselBinding::FillItem); }
    void Bind() override {
        RecycledViewBinding::Bind();
        _isActiveSelf = FindFlag(IsActiveSelfPath);
        if (_isActiveSelf)
            Listen(_isActiveSelf, _isActiveSelf->OnChange, &CarouselBinding::OnActiveSelfChanged);
    }
    Ref<Property<bool>> FindFlag(const std::string& path) { return path.empty() ? nullptr : FindProperty<bool>(path); }

    Sibling<Carousel> _carousel{this};

private:
    void PushCount(int count) override { _carousel->Recalculate(count); }
    void OnActiveSelfChanged() {
        if (_isActiveSelf->GetValue())
            _carousel->AppearSequence();
        else
            _carousel->DisappearSequence();
    }

    Ref<Property<bool>> _isActiveSelf;
};

} // namespace TansyBrook

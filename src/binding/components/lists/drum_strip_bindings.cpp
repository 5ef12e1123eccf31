#include "binding/components/lists/recycled_view_binding.h"
#include "runtime/describe.h"
#include "ui/recycled/drum_strips.h"

namespace TansyBrook {
namespace {

/// Feeds the strip beside it, and makes its cards appear and disappear with a flag.
class DrumStripBinding : public RecycledViewBinding {
public:
    /// May be left out.
    std::string IsActiveSelfPath;

protected:
    void OnCreate() override { _strip->Fill.Subscribe(this, &DrumStripBinding::FillItem); }

    void Bind() override {
        RecycledViewBinding::Bind();
        _isActiveSelf = IsActiveSelfPath.empty() ? nullptr : FindProperty<bool>(IsActiveSelfPath);
        if (_isActiveSelf)
            Listen(_isActiveSelf, _isActiveSelf->OnChange, &DrumStripBinding::OnActiveSelfChanged);
    }

private:
    void PushCount(int count) override { _strip->Recalculate(count); }

    void OnActiveSelfChanged() {
        if (_isActiveSelf->GetValue())
            _strip->AppearSequence();
        else
            _strip->DisappearSequence();
    }

    Sibling<DrumStrip> _strip{this};
    Ref<Property<bool>> _isActiveSelf;
};
DESCRIBE(DrumStripBinding, Binding) {
    FIELD(IsActiveSelfPath);
}

class RecycableGridAlbumsBinding final : public DrumStripBinding {};
DESCRIBE(RecycableGridAlbumsBinding, DrumStripBinding) {}

/// Also writes the index of the centred card into the view-model.
class InProgressPageRouletteBinding final : public DrumStripBinding {
public:
    std::string CurrentItemPath;

private:
    void OnCreate() override {
        DrumStripBinding::OnCreate();
        _roulette->CurrentItemIndexChanged.Subscribe(this, [this](int index) {
            if (_currentItem)
                _currentItem->SetValue(index);
        });
    }

    void Bind() override {
        DrumStripBinding::Bind();
        _currentItem = FindProperty<int>(CurrentItemPath);
    }

    Sibling<InProgressPageRoulette> _roulette{this};
    Ref<Property<int>> _currentItem;
};
DESCRIBE(InProgressPageRouletteBinding, DrumStripBinding) {
    FIELD(CurrentItemPath);
}

} // namespace
} // namespace TansyBrook

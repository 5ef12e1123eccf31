/*
 * Carousel bindings for drum strips. The roulette variant also passes the strip's index events on
 * to an int property: it subscribes once, on creation, and each bind looks up the property that
 * the events then write to.
 */
#include "binding/components/lists/recycled_view_binding.h"
#include "runtime/types/describe.h"
#include "ui/recycled/drum_strips.h"

namespace TansyBrook {
namespace {

class DrumStripBinding : public CarouselBinding<DrumStrip> {};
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
            // The subscription is older than the first bind, and the path may yield no property;
            // such an index is dropped.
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

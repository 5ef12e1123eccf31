/*
 * Keeps a roulette in step with a collection and reports its movement back. Items reach the cards
 * through the Fill subscription made in the base's OnCreate. Changes take two ways: a removal goes
 * straight to the carousel, while an insertion either rolls it or leaves the new count to the next
 * update. The carousel's events set the two flags and run the commands.
 */
#include "binding/components/lists/recycled_view_binding.h"
#include "runtime/types/describe.h"
#include "ui/recycled/recycable_roulette.h"

namespace TansyBrook {
namespace {

/// Feeds the roulette beside it, rolls it when an entry is replaced, and tells the view-model how it moves. Every path
/// but the collection's may be left out.
class RecycableRouletteBinding final : public CarouselBinding<RecycableRoulette> {
public:
    std::string CanRollPath;
    std::string RollInProgressPath;
    std::string OnStartRollingPath;
    std::string OnDragEndingPath;

private:
    void OnCreate() override {
        CarouselBinding::OnCreate();
        _carousel->RouletteMoving.Subscribe(this, &RecycableRouletteBinding::OnRouletteMoving);
        _carousel->StartRolling.Subscribe(this, [this] { Invoke(OnStartRollingPath); });
        _carousel->DragEnding.Subscribe(this, [this] { Invoke(OnDragEndingPath); });
    }

    void Bind() override {
        CarouselBinding::Bind();
        _canRoll = FindFlag(CanRollPath);
        _rollInProgress = FindFlag(RollInProgressPath);
    }

    void OnItemRemove(int index) override { _carousel->Remove(index); }
    void OnItemInsert(int index, const Ref<IContext>& item) override {
        // With 4 items against a carousel count of 5 the roulette inserts and scrolls; with 5
        // against 5, or while catching up, the base merely marks the count for the next update.
        if (IsCatchingUp() || _collection->Count() >= _carousel->Count())
            return RecycledViewBinding::OnItemInsert(index, item);
        _carousel->Insert();
        _carousel->Autoscroll();
    }

    void OnRouletteMoving(bool isMoving) {
        if (_canRoll)
            _canRoll->SetValue(!isMoving);
        // Cleared when the movement ends; this class does not set it to true.
        if (_rollInProgress && !isMoving)
            _rollInProgress->SetValue(false);
    }

    void Invoke(const std::string& path) {
        if (const BoundCommand command = path.empty() ? BoundCommand() : FindCommand(path))
            command();
    }

    Ref<Property<bool>> _canRoll;
    Ref<Property<bool>> _rollInProgress;
};
DESCRIBE(RecycableRouletteBinding, Binding) {
    FIELD(CanRollPath);
    FIELD(RollInProgressPath);
    FIELD(IsActiveSelfPath);
    FIELD(OnStartRollingPath);
    FIELD(OnDragEndingPath);
}

} // namespace
} // namespace TansyBrook

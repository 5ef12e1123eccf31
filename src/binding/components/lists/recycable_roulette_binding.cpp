#include "binding/components/lists/recycled_view_binding.h"
#include "runtime/describe.h"
#include "ui/recycled/recycable_roulette.h"

namespace TansyBrook {
namespace {

/// Feeds the roulette beside it, rolls it when an entry is replaced, and tells the view-model how it moves. Every path
/// but the collection's may be left out.
class RecycableRouletteBinding final : public RecycledViewBinding {
public:
    std::string CanRollPath;
    std::string RollInProgressPath;
    std::string IsActiveSelfPath;
    std::string OnStartRollingPath;
    std::string OnDragEndingPath;

private:
    void OnCreate() override {
        _roulette->Fill.Subscribe(this, &RecycableRouletteBinding::FillItem);
        _roulette->RouletteMoving.Subscribe(this, &RecycableRouletteBinding::OnRouletteMoving);
        _roulette->StartRolling.Subscribe(this, [this] { Invoke(OnStartRollingPath); });
        _roulette->DragEnding.Subscribe(this, [this] { Invoke(OnDragEndingPath); });
    }

    void Bind() override {
        RecycledViewBinding::Bind();
        _canRoll = FindFlag(CanRollPath);
        _rollInProgress = FindFlag(RollInProgressPath);
        _isActiveSelf = FindFlag(IsActiveSelfPath);
        if (_isActiveSelf)
            Listen(_isActiveSelf, _isActiveSelf->OnChange, &RecycableRouletteBinding::OnActiveSelfChanged);
    }

    void PushCount(int count) override { _roulette->Recalculate(count); }
    void OnItemRemove(int index) override { _roulette->Remove(index); }
    void OnItemInsert(int index, const Ref<IContext>& item) override {
        if (IsCatchingUp() || _collection->Count() >= _roulette->Count())
            return RecycledViewBinding::OnItemInsert(index, item);
        _roulette->Insert();
        _roulette->Autoscroll();
    }

    void OnActiveSelfChanged() {
        if (_isActiveSelf->GetValue())
            _roulette->AppearSequence();
        else
            _roulette->DisappearSequence();
    }

    void OnRouletteMoving(bool isMoving) {
        if (_canRoll)
            _canRoll->SetValue(!isMoving);
        if (_rollInProgress && !isMoving)
            _rollInProgress->SetValue(false);
    }

    Ref<Property<bool>> FindFlag(const std::string& path) { return path.empty() ? nullptr : FindProperty<bool>(path); }

    void Invoke(const std::string& path) {
        if (const BoundCommand command = path.empty() ? BoundCommand() : FindCommand(path))
            command();
    }

    Sibling<RecycableRoulette> _roulette{this};
    Ref<Property<bool>> _canRoll;
    Ref<Property<bool>> _rollInProgress;
    Ref<Property<bool>> _isActiveSelf;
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

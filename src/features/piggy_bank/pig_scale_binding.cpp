// The pig grows with the gold in the bank.
#include "binding/scene/binding.h"
#include "defs/piggy_bank/piggy_bank_def.h"
#include "engine/animation/animation_curve.h"
#include "model/piggy_bank/piggy_bank_data.h"
#include "runtime/types/describe.h"
#include "view/tween.h"

namespace TansyBrook {
namespace {

/// Scales its target by the bank's shown gold: up to the partial stage as a share of the partial amount along one
/// curve, from then on as a share of the full amount along the other. The first scale is set at once, later ones are
/// tweened.
class PigScaleBinding final : public BaseBinding {
public:
    std::string PiggyBankDataPath;
    AnimationCurve PartialFillingCurve;
    AnimationCurve FullFillingCurve;
    Weak<SceneObject> Target;

private:
    static constexpr float TweenSeconds = 0.2f;

    void Bind() override {
        _data = FindContext(PiggyBankDataPath).As<PiggyBankData>();
        if (!_data)
            return;
        Listen(_data->Gold->DisplayAmountProperty, _data->Gold->DisplayAmountProperty->OnChange);
        Listen(_data->StageProperty, _data->StageProperty->OnChange);
        Listen(_data->Gold->CapacityProperty, _data->Gold->CapacityProperty->OnChange);
    }

    void Unbind() override { _data = nullptr; }

    void OnChange() override {
        if (!_data)
            return;
        const PiggyBankDef& def = _data->Def();
        const PiggyBankStageType stage = _data->Stage();
        const bool isFilling = stage == PiggyBankStageType::Empty || stage == PiggyBankStageType::Filling;
        const int amount = isFilling ? def.PartialAmount : def.FullAmount;
        const float share =
            amount > 0 ? static_cast<float>(_data->Gold->DisplayAmount()) / static_cast<float>(amount) : 1;
        const float scale = (isFilling ? PartialFillingCurve : FullFillingCurve).Evaluate(share);
        _tween.Cancel();
        if (!std::exchange(_isScaled, true)) {
            Scaled()->SetLocalScale(Vector3(scale));
            return;
        }
        _tween = CancellationSource::Linked({ActiveToken()});
        Tween::TweenTo(Scaled()->LocalScale().x, scale, TweenSeconds,
                       {this, [this](float value) { Scaled()->SetLocalScale(Vector3(value)); }},
                       {.Token = _tween.Token()});
    }

    Ref<SceneObject> Scaled() const { return Target ? Ref<SceneObject>(Target) : Ref<SceneObject>(Node()); }

    Ref<PiggyBankData> _data;
    bool _isScaled = false;
    CancellationSource _tween;
};
DESCRIBE(PigScaleBinding, BaseBinding) {
    FIELD(PiggyBankDataPath);
    FIELD(PartialFillingCurve);
    FIELD(FullFillingCurve);
    FIELD(Target);
}

} // namespace
} // namespace TansyBrook

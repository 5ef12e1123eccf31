// Bindings that spin a wheel of fortune to the sector whose index is bound. A negative index does nothing.
#include "binding/collection.h"
#include "binding/components/spawning/element_loader.h"
#include "binding/scene/binding.h"
#include "binding/scene/data_context.h"
#include "core/logging/log.h"
#include "engine/animation/tweener.h"
#include "engine/scene/template.h"
#include "runtime/text/format.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"
#include "runtime/values/random.h"
#include "services/sound/sound_engine.h"

namespace TansyBrook {
namespace {

constexpr float FullTurn = 360;

struct SpinningSettingsData {
    float Duration = 20;
    int LoopsCount = 10;
    AnimationCurve Curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    float SpringDuration = 1;
    AnimationCurve SpringCurve = Curve;
    SoundEventReference SpinningSound;
    SoundEventReference SpringSound;
};
DESCRIBE(SpinningSettingsData) {
    FIELD(Duration);
    FIELD(LoopsCount);
    FIELD(Curve);
    FIELD(SpringDuration);
    FIELD(SpringCurve);
    FIELD(SpinningSound);
    FIELD(SpringSound);
}

/// Starts a spin at each new winner, in place of the one under way, and raises a flag meanwhile.
class WheelBinding : public BaseBinding {
public:
    std::string IsSpinningPath;

protected:
    /// Its last turn ends with SetSpinning(false).
    virtual void Spin(int winner) = 0;
    virtual void Rotate(float angle) = 0;

    /// Somewhere within a sector, but never on its edge.
    static float AimingError(float sectorAngle) {
        const float reach = 0.45f * std::abs(sectorAngle);
        return Random::Shared().Range(-reach, reach);
    }

    Tweener Turn(float from, float to, float seconds, const AnimationCurve& curve, const SoundEventReference& sound) {
        if (sound.IsValid())
            SoundEngine::PostEvent(sound, Node());
        _turn.Kill();
        return _turn = Tweens::Value(this, from, to, seconds, [this](float angle) { Rotate(angle); }).SetEase(curve);
    }

    void SetSpinning(bool isSpinning) const {
        if (const Ref<Property<bool>> flag = _isSpinning)
            flag->SetValue(isSpinning);
    }

    void BindWinner(const std::string& path) {
        _winner = Watch<int>(path);
        _isSpinning = FindProperty<bool>(IsSpinningPath);
    }

    void Unbind() override {
        _winner = nullptr;
        _isSpinning = nullptr;
    }

    void OnChange() override {
        if (!_winner || _winner->GetValue() < 0)
            return;
        Spin(_winner->GetValue());
        SetSpinning(true);
    }

    Ref<Property<int>> _winner;

private:
    Ref<Property<bool>> _isSpinning;
    Tweener _turn;
};
DESCRIBE(WheelBinding, BaseBinding) {
    FIELD(IsSpinningPath);
}

/// Turns its own node, and stops anywhere within the winning sector.
class SpinBinding final : public WheelBinding {
public:
    std::string Path;
    float Duration = 20;
    float SectorAngle = 45;
    int NumLoops = 10;
    AnimationCurve Curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    SoundEventReference SpinningSound;

private:
    void Bind() override { BindWinner(Path); }
    void Rotate(float angle) override { Node()->SetLocalEulerAngles({Vector2(Node()->LocalEulerAngles()), angle}); }

    void Spin(int winner) override {
        const float from = glm::mod(Node()->LocalEulerAngles().z, FullTurn);
        const float to = FullTurn * float(NumLoops) + SectorAngle * float(winner) + AimingError(SectorAngle);
        Turn(from, to, Duration, Curve, SpinningSound).OnComplete(this, [this] { SetSpinning(false); });
    }
};
DESCRIBE(SpinBinding, WheelBinding) {
    FIELD(Path);
    FIELD(Duration);
    FIELD(SectorAngle);
    FIELD(NumLoops);
    FIELD(Curve);
    FIELD(SpinningSound);
}

/// Shows any number of items on a few sectors, by giving a sector its next item while it is at the far side. It ends
/// by springing to the middle of the winning sector.
class FakeRouletteBinding final : public WheelBinding {
public:
    Task<> SpinToRandom() {
        Rotate(0);
        const int winner = Random::Shared().Range(0, CircleSize());
        Log::Trace(Format("Winner {0}", winner));
        co_await DelayRealtime(1, DestroyToken());
        Ref(_winner)->SetValue(winner);
    }

    void Validate() const override {
        if (!ElementTemplate || VisibleSectorsCount < 1)
            throw BindingConfigurationException("FakeRouletteBinding needs an ElementTemplate and at least one sector");
    }

    std::string CollectionPath;
    std::string WinningIdxPath;
    Ref<Template> ElementTemplate;
    /// This and what spins are by default its own node.
    Weak<SceneObject> ElementsRoot;
    std::vector<Weak<SceneObject>> SpinningObjects;
    int VisibleSectorsCount = 8;
    SpinningSettingsData SpinningSettings;

private:
    float AnglePerSector() const { return FullTurn / float(VisibleSectorsCount); }
    int CircleSize() const { return static_cast<int>(_items.size()); }

    /// At the first bind, which may come before OnCreate.
    void MakeSectors() {
        Validate();
        _angle = Node()->LocalEulerAngles().z;
        if (SpinningObjects.empty())
            SpinningObjects.push_back(Node());
        for (int index = 0; index < VisibleSectorsCount; ++index) {
            const Ref<SceneObject> sector = ElementTemplate->InstantiateInactive(ElementsRoot ? ElementsRoot : Node());
            _sectors.emplace_back(sector->GetOrAddComponent<ItemDataContext>());
            ResetElement(*sector);
            sector->SetLocalEulerAngles({0, 0, -AnglePerSector() * float(index)});
            sector->SetActive(true);
        }
    }

    void Bind() override {
        if (_sectors.empty())
            MakeSectors();
        _items.assign(_sectors.size(), nullptr);
        if (const Ref<CollectionBase> items = FindCollection(CollectionPath)) {
            _items.resize(std::max(VisibleSectorsCount, items->Count()));
            for (int index = 0; index < items->Count(); ++index)
                _items[index] = items->GetBaseItem(index);
            BindWinner(WinningIdxPath);
        }
        DealItems();
    }

    void Rotate(float angle) override {
        _angle = angle;
        DealItems();
        for (const Weak<SceneObject>& part : SpinningObjects)
            part->SetLocalEulerAngles({0, 0, angle});
    }

    /// Each sector shows the last of its places on the endless circle that has come round the far side.
    void DealItems() const {
        const int newest = FloorToInt(_angle / AnglePerSector() + float(VisibleSectorsCount) / 2);
        for (int index = 0; index < VisibleSectorsCount; ++index) {
            const int rounds = std::max(0, (newest - index) / VisibleSectorsCount);
            const int item = (rounds * VisibleSectorsCount + index) % CircleSize();
            if (_sectors[index]->GetContext() != _items[item])
                _sectors[index]->SetContext(_items[item], true);
            _sectors[index]->SetIndex(item);
        }
    }

    void Spin(int winner) override {
        const SpinningSettingsData& settings = SpinningSettings;
        const float target = AnglePerSector() * float(winner + CircleSize() * settings.LoopsCount);
        Turn(_angle, target + AimingError(AnglePerSector()), settings.Duration, settings.Curve, settings.SpinningSound)
            .OnComplete(this, [this, target] { SpringTo(target); });
    }

    void SpringTo(float target) {
        const SpinningSettingsData& settings = SpinningSettings;
        Turn(_angle, target, settings.SpringDuration, settings.SpringCurve, settings.SpringSound)
            .OnComplete(this, [this] { SetSpinning(false); });
    }

    std::vector<Weak<ItemDataContext>> _sectors;
    /// At least one for each sector.
    std::vector<Ref<IContext>> _items;
    /// Never wrapped.
    float _angle = 0;
};
DESCRIBE(FakeRouletteBinding, WheelBinding) {
    FIELD(CollectionPath);
    FIELD(WinningIdxPath);
    FIELD(ElementTemplate);
    FIELD(ElementsRoot);
    FIELD(SpinningObjects);
    FIELD(VisibleSectorsCount);
    FIELD(SpinningSettings);
    COMMAND(SpinToRandom);
}

} // namespace
} // namespace TansyBrook

// Bindings that count to a new whole number instead of jumping there.
#include "binding/scene/binding.h"
#include "engine/ui/graphics/text.h"
#include "runtime/tasks/time.h"
#include "runtime/text/format.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {
namespace {

/// Counts on game time from the number that the label shows, or from 0 when its text is not a bare number.
class CountingBinding : public PropertyBinding<int> {
public:
    std::string Format = "{0}";
    float Duration = 1;

protected:
    /// The times are of game time.
    struct Count {
        int From = 0;
        int To = 0;
        double Start = 0;
        double End = 0;
    };

    int ShownNumber() const { return TryParse<int32_t>(_label->GetText()).value_or(0); }
    void Show(int number) { _label->SetText(Engine::Format(Format, number)); }
    void StartCount(int to, float delay) {
        const double start = Time::Now() + delay;
        _count = Count{.From = ShownNumber(), .To = to, .Start = start, .End = start + Duration};
        Update();
    }
    void Finish() { Show(std::exchange(_count, std::nullopt)->To); }

    std::optional<Count> _count;

private:
    void Update() override {
        if (!_count || Time::Now() < _count->Start)
            return;
        if (Time::Now() >= _count->End)
            return Finish();
        const double share = (Time::Now() - _count->Start) / (_count->End - _count->Start);
        Show(static_cast<int>(std::lerp(_count->From, _count->To, share)));
    }

    Sibling<Text> _label{this};
};
DESCRIBE(CountingBinding, Binding) {
    FIELD(Format);
    FIELD(Duration);
}

/// Shows its first value at once. A change during a count extends that count.
class TweenNumberBinding final : public CountingBinding {
public:
    float Delay = 0;

private:
    void Apply(const int& value) override {
        if (std::exchange(_isFirst, false) || !IsRunning())
            return Show(value);
        if (!_count)
            return StartCount(value, Delay);

        _count->From = ShownNumber();
        _count->To = value;
        if (Time::Now() >= _count->Start)
            _count->End = Time::Now() + Delay + Duration;
    }
    void OnDisable() override {
        if (_count)
            Finish();
    }

    bool _isFirst = true;
};
DESCRIBE(TweenNumberBinding, CountingBinding) {
    FIELD(Delay);
}

/// Counts to every value, the first too. What is left when the node is deactivated is counted when it returns.
class TweenNumberOnEnable final : public CountingBinding {
    void Apply(const int& value) override {
        if (IsRunning())
            StartCount(value, 0);
        else
            _count = Count{.To = value};
    }
    void OnEnable() override {
        if (_count)
            StartCount(_count->To, 0);
    }
};
DESCRIBE(TweenNumberOnEnable, CountingBinding) {}

} // namespace
} // namespace TansyBrook

#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/objects/event.h"
#include "runtime/types/inject.h"
#include "runtime/values/date_time.h"

namespace TansyBrook {

class GameDef;
struct HappyHoursDef;

enum class HappyHoursState { NotStarted = 0, Active = 1, Completed = 2 };

struct HappyHoursInstanceSave {
    std::string Id;
    /// The end in local Unix seconds, as a decimal number.
    std::string EndTime;
};

struct HappyHoursSave {
    std::vector<std::string> CompletedHappyHours;
    /// None while no run is going.
    std::optional<HappyHoursInstanceSave> Current;
};

/// One run of the definitions and how far it has come.
class HappyHoursInstanceData final : public virtual Object {
public:
    explicit HappyHoursInstanceData(Ref<HappyHoursDef> def);

    /// Back to not started, with no end.
    void Reset();
    void ChangeEndTime(DateTime endTime);

    const std::string Id;
    const Ref<HappyHoursDef> Def;
    HappyHoursState State = HappyHoursState::NotStarted;
    /// On the device's local clock: the game clock shifted into the device's time zone. The first moment of the
    /// year 1 while the run has none.
    DateTime EndTime;
    /// What a finished picture's rewards are multiplied by while the run goes.
    static constexpr int Multiplier = 2;
    /// Raised with the new end whenever the end is set.
    Event<DateTime> EndTimeChangedEvent;
};

/// The player's happy hours: one entry a run of the definitions, in their order, the one going and those that ended.
/// When a run starts and ends is the controller's business.
class HappyHoursData final : public virtual Object {
public:
    void Initialize();
    HappyHoursSave Save() const;
    /// Nothing at all without a record. A saved end that cannot be read is logged and leaves the run to end at once.
    void Restore(const std::optional<HappyHoursSave>& save);

    const std::vector<Ref<HappyHoursDef>>& Defs() const;
    const std::vector<Ref<HappyHoursInstanceData>>& GetData() const { return _data; }
    const Ref<HappyHoursInstanceData>& Current() const { return _current; }
    bool IsActive() const { return _current != nullptr; }
    const std::set<std::string>& CompletedHappyHours() const { return _completed; }
    bool CheckCompletedAny() const { return !_completed.empty(); }

    /// Throws for a missing run, while another goes, and for one that has ended.
    void Start(const Ref<HappyHoursInstanceData>& happyHours, DateTime endTime);
    /// Counts the run of this id as ended; the one going stops.
    void Complete(const std::string& id);
    void CompleteCurrent();
    /// Lets the run start again. The one going stays so.
    void Reset(const Ref<HappyHoursInstanceData>& happyHours);

    Event<> OnRestoredEvent;

private:
    Inject<GameDef> _gameDef;
    std::vector<Ref<HappyHoursInstanceData>> _data;
    Ref<HappyHoursInstanceData> _current;
    std::set<std::string> _completed;
};

/// Runs happy hours for the pictures and screens that pay and show them. The happy-hours feature binds it.
class IHappyHoursController : public virtual Object {
public:
    /// Starts the first run, in the definitions' order, that has not started and whose restrictions pass; false
    /// while one goes or when none can.
    virtual bool TryStart() = 0;
    virtual bool CheckActive() const = 0;
    virtual Ref<HappyHoursInstanceData> GetCurrent() const = 0;
    bool TryGetCurrent(Ref<HappyHoursInstanceData>& current) const {
        current = GetCurrent();
        return current != nullptr;
    }
    /// Whole seconds to the end of the run going, cut toward zero; -1 without one.
    virtual int GetRemainingTime() const = 0;
    /// As of the last tick.
    virtual int RemainingTime() const = 0;

    Event<Ref<HappyHoursInstanceData>> HappyHoursStartedEvent;
    Event<Ref<HappyHoursInstanceData>> HappyHoursEndedEvent;
};

} // namespace TansyBrook

/*
 * Tracks the Happy Hours instances, of which at most one is current, and the ids of those
 * completed. Initialize builds an instance for each definition and must precede Restore, which
 * matches saved ids against them. Start makes an instance current, and Complete frees that place
 * for another.
 */
#include "model/happy_hours/happy_hours_data.h"

#include <charconv>
#include <stdexcept>

#include "core/logging/log.h"
#include "core/time/date_time_utility.h"
#include "defs/game_def.h"
#include "defs/happy_hours/happy_hours_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(HappyHoursState, NotStarted, Active, Completed);

DESCRIBE(HappyHoursInstanceSave) {
    FIELD(Id);
    FIELD(EndTime);
}

DESCRIBE(HappyHoursSave) {
    FIELD(CompletedHappyHours);
    FIELD(Current);
}

namespace {

// Accepts the text only if all of it is one number that fits an int: "120" gives 120, while
// "120s", an empty text or an overflowing number gives nothing.
std::optional<int> ParseUnixSeconds(const std::string& text) {
    int seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return seconds;
}

} // namespace

// Members are initialised in the order they are declared, so Id must be declared ahead of Def: the
// move may leave def empty.
HappyHoursInstanceData::HappyHoursInstanceData(Ref<HappyHoursDef> def) : Id(def->Id), Def(std::move(def)) {}

void HappyHoursInstanceData::Reset() {
    State = HappyHoursState::NotStarted;
    ChangeEndTime(DateTime());
}

void HappyHoursInstanceData::ChangeEndTime(DateTime endTime) {
    EndTime = endTime;
    EndTimeChangedEvent.Raise(EndTime);
}

const std::vector<Ref<HappyHoursDef>>& HappyHoursData::Defs() const {
    return _gameDef->HappyHours;
}

void HappyHoursData::Initialize() {
    _data.clear();
    for (const Ref<HappyHoursDef>& def : Defs())
        _data.push_back(New<HappyHoursInstanceData>(def));
}

void HappyHoursData::Start(const Ref<HappyHoursInstanceData>& happyHours, DateTime endTime) {
    // All the checks come before the first change, so a refused start leaves the state as it was.
    if (!happyHours)
        throw std::invalid_argument("happyHours");
    if (_current)
        throw std::logic_error("One Happy Hours already active.");
    if (happyHours->State == HappyHoursState::Completed)
        throw std::logic_error("Cannot start Happy Hours: already completed.");
    _current = happyHours;
    happyHours->State = HappyHoursState::Active;
    // Raises the event last, when the instance is already current and active for its listeners.
    happyHours->ChangeEndTime(endTime);
}

// Also takes an id that is not current, which is then only recorded; an id completed before
// changes nothing.
void HappyHoursData::Complete(const std::string& id) {
    if (_completed.contains(id))
        return;
    if (_current && _current->Id == id) {
        _current->State = HappyHoursState::Completed;
        _current = nullptr;
    }
    _completed.insert(id);
}

void HappyHoursData::CompleteCurrent() {
    if (_current)
        Complete(_current->Id);
}

void HappyHoursData::Reset(const Ref<HappyHoursInstanceData>& happyHours) {
    // The id and the state are cleared together: Start refuses a completed state, and Complete
    // ignores a recorded id.
    _completed.erase(happyHours->Id);
    happyHours->Reset();
}

HappyHoursSave HappyHoursData::Save() const {
    HappyHoursSave save{.CompletedHappyHours = {_completed.begin(), _completed.end()}};
    if (_current)
        save.Current = HappyHoursInstanceSave{
            .Id = _current->Id, .EndTime = std::to_string(DateTimeUtility::ToUnixTime(_current->EndTime))};
    return save;
}

void HappyHoursData::Restore(const std::optional<HappyHoursSave>& save) {
    if (!save)
        return;
    // Ids without a definition stay in the set, so the next save still carries them.
    _completed = {save->CompletedHappyHours.begin(), save->CompletedHappyHours.end()};
    _current = nullptr;
    for (const Ref<HappyHoursInstanceData>& instance : _data) {
        // Completion is tested first, so an id saved both as completed and as current does not
        // become active again.
        if (_completed.contains(instance->Id)) {
            instance->State = HappyHoursState::Completed;
        } else if (save->Current && save->Current->Id == instance->Id) {
            instance->State = HappyHoursState::Active;
            if (const std::optional<int> seconds = ParseUnixSeconds(save->Current->EndTime))
                instance->ChangeEndTime(DateTimeUtility::ConvertUnixTimeToDateTime(*seconds));
            else
                Log::Error("Failed to parse Unix end time: " + save->Current->EndTime);
            _current = instance;
        }
    }
    // Raised once, after every instance is settled, so listeners do not see a half-restored state;
    // without a save it is not raised.
    OnRestoredEvent.Raise();
}

} // namespace TansyBrook

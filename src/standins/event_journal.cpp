/*
 * Builds one JSON object for each call and appends it as a line. Begin opens the object and Append
 * closes it, so a filler must close whatever it nests.
 */
#include "standins/event_journal.h"

#include "engine/game.h"
#include "runtime/data/files.h"
#include "runtime/tasks/time.h"

namespace TansyBrook {

EventJournal::EventJournal(std::string_view name) : _file(Game::Current().DataFolder() / "Analytics" / name) {
    _file += ".jsonl";
}

void EventJournal::Begin(JsonWriter& writer, std::string_view call) {
    writer.BeginObject().Member("Time", static_cast<int64_t>(Time::DeviceClock().UnixSeconds())).Member("Call", call);
}

void EventJournal::Append(JsonWriter& writer) const {
    const std::string line = writer.EndObject().Take() + '\n';
    std::error_code missing;
    // Before the first write there is no file; the error code reports that without throwing, and
    // the rename is skipped.
    if (const uintmax_t size = file_size(_file, missing); !missing && size + line.size() > MaxBytes)
        rename(_file, std::filesystem::path(_file).replace_extension("old.jsonl"));
    AppendToFile(_file, line);
}

} // namespace TansyBrook

/*
 * Collects the picks in order and turns them into text parameters, in which the record and the
 * time at the same position belong to the same pick.
 */
#include "library/levels_set/levels_set_events.h"

#include <fmt/format.h>

#include "runtime/text/text.h"

namespace TansyBrook {

void PicturesSelectedEvent::AddSelectionData(std::vector<std::string> selectionSet, std::string selected, int timeMs) {
    _selections.push_back({std::move(selectionSet), std::move(selected), timeMs});
}

EventParameters PicturesSelectedEvent::OwnParameters() const {
    std::vector<std::string> records;
    std::vector<std::string> times;
    for (const PicturesSelectionEventData& selection : _selections) {
        std::vector<std::string> entries;
        // With a, b and c offered and b taken, the entries are a:0, b:1 and c:0, and the record
        // becomes {a:0,b:1,c:0}.
        for (const std::string& id : selection.SelectionSet)
            entries.push_back(fmt::format("{}:{}", id, id == selection.Selected ? 1 : 0));
        records.push_back("{" + Join(entries, ",") + "}");
        times.push_back(std::to_string(selection.SelectionTime));
    }
    return {{"pictures_selections", "{" + Join(records, ",") + "}"},
            {"time_per_select", "{" + Join(times, ",") + "}"},
            {"is_purchased", _isPurchased}};
}

} // namespace TansyBrook

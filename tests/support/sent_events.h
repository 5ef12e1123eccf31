#pragma once

#include <string>
#include <vector>

namespace TansyBrook {

// In a ServicesTest analytics events are kept instead of sent. Both of these forget what they have seen.

/// The events so far, without their base parameters: "EnergyMeta status=full".
std::vector<std::string> TakeSentEvents();
/// The events so far that have this id, in the same form.
std::vector<std::string> TakeSentEvents(const std::string& eventId);
/// One parameter of each event so far that has this id.
std::vector<std::string> TakeSentValues(const std::string& eventId, const std::string& key);

} // namespace TansyBrook

// How a cutscene stages its busts beside its lines, read from its timeline the way the busts overlay will show them: a
// side holds one bust, a clip of a bust's set brings that bust to its side wherever it stood, a clip's end takes its
// set's bust away, and of the busts in view the one whose clip began last is lit. Whoever speaks in the dialog panel
// must have their own bust in view on the side of the line, and lit, from the line's first frame to its last.
#pragma once

#include <string>
#include <vector>

namespace Engine {
class TimelineAsset;
class TrackAsset;
} // namespace Engine

namespace TansyBrook {

/// Each thing a player would see wrong: two busts on one side at once, or a line whose speaker's bust is not the one
/// in view on its side, or not the one lit. A speaker's bust is the one whose portraits name the line's dialog track
/// among their `Speakers`.
std::vector<std::string> BustStagingFaults(const Engine::TimelineAsset& timeline);

/// While the content is checked, throws with every fault of the timeline's staging, once a timeline: from the first of
/// its bust and dialog tracks. In play it lets the cutscene be, as one staged wrong still tells its story.
void CheckBustStaging(const Engine::TimelineAsset& timeline, const Engine::TrackAsset& track);

} // namespace TansyBrook

#pragma once

namespace TansyBrook {

/// In a ServicesTest: loads the remote configuration and the definitions and applies their patches, as start-up does.
/// Call it once a game, after writing any content of the test's own and before using the player's model.
void LoadDefinitions();

} // namespace TansyBrook

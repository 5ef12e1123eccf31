#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "runtime/types/described.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class LeaguesController;

/// Drives the league controller by hand from the controls of a debug scene: each operation starts its exchange and
/// returns, and the controller logs the answer.
class LeaguesAPITester final : public Component {
    DESCRIBED(LeaguesAPITester);

public:
    /// Registers with ModifyMeta's statistics under this name.
    void RegistrationTest();
    void LoadTest();
    /// Reports ModifyMeta's statistics.
    void SaveTest();
    void LoadConfigTest();
    /// Logs the JSON of the user data of a subscriber.
    void TestSerialization();
    /// Adds a picture, a purchase, time, the score and one of each booster to the season's statistics.
    void ModifyMeta();

    std::string playerRegistrationName = "testPlayer";
    int score = 10;

private:
    Inject<LeaguesController> _leagues;
};

} // namespace TansyBrook

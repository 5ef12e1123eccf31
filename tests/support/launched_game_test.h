#pragma once

#include <string_view>

#include "app/application.h"
#include "core/application_state.h"
#include "drive/pointer.h"
#include "engine/scene/scene_object.h"
#include "launch/launch_screen.h"
#include "quests/scenarios/quest_player.h"
#include "settings/consent_windows.h"
#include "support/services_test.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

/// A test that launches the whole game and plays it through its windows.
class LaunchedGameTest : public ServicesTest {
protected:
    template <class T>
    static Ref<T> Open() {
        return Resolve<WindowManager>()->GetWindow<T>();
    }
    /// Waits for the window, lets it settle, and taps the button on it.
    template <class T>
    void Tap(std::string_view button) {
        RunUntil([] { return static_cast<bool>(Open<T>()); });
        RunSeconds(0.5);
        Pointer::Tap(Open<T>()->Node()->Find(button));
        RunSeconds(0.5);
    }
    /// Starts the game as a player does, consenting when asked, and waits for the cottage.
    void LaunchToTheCottage() {
        SceneObject::Create("Application")->AddComponent<Application>();
        RunUntil([] { return ApplicationState::IsInitComplete() || Open<AskGdprWindow>(); });
        RunSeconds(1);
        if (Open<AskGdprWindow>())
            Tap<AskGdprWindow>("Accept");
        Tap<LaunchScreen>("Start");
        WaitForTheCottage();
    }
    /// Once the game has started and no cutscene plays (a fresh game opens with the prologue's first), and a second
    /// later.
    void WaitForTheCottage() {
        RunUntil([] {
            const Ref<IQuestPlayer> player = RootContainer().TryResolve<IQuestPlayer>();
            return ApplicationState::IsInitComplete() && player && !player->IsPlaying();
        });
        RunSeconds(1);
    }
};

} // namespace TansyBrook

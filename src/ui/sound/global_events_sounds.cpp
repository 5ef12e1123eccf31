/*
 * Translates global events into sound engine calls: Setup subscribes a handler for each event, and
 * OnEnable starts the sound that those handlers then steer. Game and music are separate state
 * groups, and a handler changes only the groups it names. CoreEnded, for example, switches the
 * music but leaves the game state at CORE until something else sets it.
 */
#include "ui/sound/global_events_sounds.h"

#include "core/events/global_events.h"
#include "core/logging/log.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"
#include "services/sound/sound_engine.h"
#include "services/sound/sound_ids.h"

#include <fmt/format.h>

namespace TansyBrook {

using namespace SoundIds;

namespace {

void SetGame(uint32_t state) {
    SoundEngine::SetState(STATES::ST_GAME::GROUP, state);
}

void SetMusic(uint32_t state) {
    SoundEngine::SetState(STATES::ST_MUSIC::GROUP, state);
}

/// Empty, with an error logged, when the event carries something else.
template <class Payload>
Ref<Payload> Expect(const Ref<GlobalEventData>& data, std::string_view eventName) {
    // A mismatch is not fatal: the error is logged, and the caller has to test the result before
    // using it.
    if (!data.Is<Payload>())
        Log::Error(fmt::format("The parameter of '{}' global event have wrong type.", eventName),
                   LogMessageImportance::Low);
    return data.As<Payload>();
}

} // namespace

DESCRIBE(GlobalEventsSounds, Component) {}

void GlobalEventsSounds::Setup() {
    using namespace GlobalEventType;
    using namespace STATES::ST_GAME::STATE;
    using namespace STATES::ST_MUSIC::STATE;
    // Registers this component as the subscriber, so the lines below give just a key and a
    // handler. Handlers may take the event data or leave it out.
    const auto on = [this](std::string_view key, auto handler) { _eventsService->Subscribe(key, this, handler); };

    on(LaunchScreenStartPressed, [] { SetMusic(MUS_META); });
    on(MetaStarted, [] { SetGame(META); });
    // The one handler that also posts an event; the others work through states and a parameter on
    // what is already playing.
    on(CoreStarted, [this] {
        SetGame(CORE);
        SetMusic(MUS_CORE_GAMEPLAY);
        SoundEngine::PostEvent(EVENTS::MUSIC_CORE_GAMEPLAY, Node());
    });
    on(CoreEnded, [] { SetMusic(MUS_META); });
    on(DrawingFinished, [] { SetMusic(MUS_CORE_WIN); });
    on(InGameTimeChanged, [](const Ref<GlobalEventData>& data) {
        if (const auto hour = Expect<FloatGlobalEventData>(data, "InGameTimeChanged"))
            SoundEngine::SetRTPCValue(GAME_PARAMETERS::RTPC_META_TIME, hour->Value);
    });
    // Makes no sound. The call is there for its type check, and the result is dropped.
    on(SceneLoaded, [](const Ref<GlobalEventData>& data) { Expect<StringGlobalEventData>(data, "SceneLoaded"); });
    on(AdventureStarted, [] {
        SetGame(ADVENTURE);
        SetMusic(MUS_ADV_GAMEPLAY);
    });
    on(AdventureEnded, [] {
        SetGame(META);
        SetMusic(MUS_META);
    });
}

// Runs at each enabling, which also puts the music back to the launch screen state until an event
// such as LaunchScreenStartPressed changes it.
void GlobalEventsSounds::OnEnable() {
    SoundEngine::PostEvent(EVENTS::MUSIC_PLAY, Node());
    SoundEngine::PostEvent(EVENTS::AMBIENCE_PLAY, Node());
    SetMusic(STATES::ST_MUSIC::STATE::MUS_LAUNCHSCREEN);
}

} // namespace TansyBrook

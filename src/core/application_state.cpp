/*
 * Keeps a start-up flag with the running game; it begins false, and nothing here lowers it once
 * raised.
 */
#include "core/application_state.h"

#include "runtime/objects/game_local.h"

namespace TansyBrook::ApplicationState {
namespace {

struct StartUp {
    bool IsComplete = false;
};

} // namespace

bool IsInitComplete() {
    return GameLocal<StartUp>().IsComplete;
}

void MarkInitComplete() {
    GameLocal<StartUp>().IsComplete = true;
}

} // namespace TansyBrook::ApplicationState

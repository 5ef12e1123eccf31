#pragma once

#include "engine/scene/component.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class ButtonElement;
class QuestsData;

/// Locks the button element of its object while a quest's opening cutscene is due. The story does not open then (the
/// cutscene plays first, with the main screen put away), so the button wears its lock rather than look ready.
class PrehistoryDueLock final : public Component {
private:
    void OnStart() override;
    void OnDisable() override;
    void Update() override;
    void Hold(bool locked);

    OptionalInject<QuestsData> _quests;
    Weak<ButtonElement> _button;
    bool _isHeld = false;
};

} // namespace TansyBrook

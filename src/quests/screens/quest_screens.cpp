/*
 * Exposes the cutscene screens' members for binding and runs the life of a note: shown on
 * creation, given its text and close action, then faded out and destroyed. Initialize must come
 * before the close button is used, since closing calls the stored action.
 */
#include "quests/screens/quest_screens.h"

#include "catalogue/assets/addressables_utils.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(QuestScreen, Window) {
    PROPERTY(CanSkipProperty);
    COMMAND(OnSkipButtonClick);
}

DESCRIBE(QuestNoteScreen, Component) {
    FIELD(Text);
    COMMAND(OnCloseButtonClick);
    COMMAND(Destroy);
}

void QuestNoteScreen::OnCreate() {
    if (const auto visibility = Node()->GetComponent<IVisibilityComponent>())
        visibility->SetVisible(true, false);
}

void QuestNoteScreen::Initialize(const std::string& localizedText, Callback<void()> onClose) {
    Text->SetText(localizedText);
    _onClose = std::move(onClose);
}

void QuestNoteScreen::OnCloseButtonClick() {
    // A second tap during the fade stops here.
    if (std::exchange(_isClosing, true))
        return;
    if (const auto visibility = Node()->GetComponent<IVisibilityComponent>()) {
        // Subscribed before hiding starts, so that a Hidden state reported from within SetVisible
        // is not missed.
        visibility->VisibilityStateChangedEvent.Subscribe(this, [this](VisibilityState state) {
            if (state == VisibilityState::Hidden)
                Destroy();
        });
        visibility->SetVisible(false, false);
    } else {
        Destroy();
    }
    _onClose();
}

void QuestNoteScreen::Destroy() {
    AddressablesUtils::Destroy(Node());
}

} // namespace TansyBrook

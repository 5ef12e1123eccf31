/*
 * Opens message and dialog windows and checks which actions close them and what answer a waiting
 * caller gets.
 */
#include "ui/messages/message_windows.h"

#include "support/windows_test.h"

namespace TansyBrook {
namespace {

using MessageWindows = WindowsTest;

TEST_F(MessageWindows, AMessageClosesOnlyByItsButton) {
    const auto window = New<MessageWindow>("Ошибка", "Something went wrong.", BannerType::Failure);
    window->Activate();
    RunSeconds(1);
    Shot("message");
    // Neither Escape nor the close handler may end this window. Only the tap on its button below
    // does.
    Pointer::PressKey(KeyCode::Escape);
    window->OnCloseButtonClick();
    // The title is put in capitals, and this has to work for Cyrillic letters too.
    EXPECT_EQ(window->TitleProperty->GetValue(), "ОШИБКА");
    EXPECT_FALSE(window->IsDestroyed());

    Pointer::Tap(window->Node()->Find("Buttons/0"));
    EXPECT_TRUE(window->IsDestroyed());
}

TEST_F(MessageWindows, OnlyConfirmingAnswersYes) {
    for (const std::string button : {"Confirm", "Cancel", "Close"}) {
        const auto window = New<DialogWindow>("Download?", "It is 4.8 MB.", "Yes", "No");
        Await(window->CreateActivateAndWaitWhileBecameVisible());
        // The wait begins before the tap, so that the answer has someone to receive it.
        const Task<bool> answer = window->WaitUntilResult();
        RunFrames(2);
        Pointer::Tap(window->Node()->Find(button));
        EXPECT_EQ(Await(answer), button == "Confirm") << button;
        RunSeconds(1);
    }
}

} // namespace
} // namespace TansyBrook

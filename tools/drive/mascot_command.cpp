/*
 * Carries out the script's mascot command: it takes an action word, then that action's arguments,
 * and calls the mascot. Actions that return a task are played frame by frame until it completes,
 * so the next command finds them done. Bad words and unmet expectations are thrown as DriveError.
 */
#include <fmt/format.h>

#include "drive/driver.h"
#include "heroes/mascot/mascot.h"
#include "runtime/types/container.h"
#include "runtime/types/registry.h"

namespace TansyBrook {
namespace {

// Takes one word and parses it as a value of E; the description serves both the request for the
// word and the error.
template <class E>
E TakeEnum(ScriptLine& line, std::string_view what) {
    const Word word = line.Take(what);
    if (const std::optional<E> value = ParseEnum<E>(word.Text, true))
        return *value;
    throw DriveError(fmt::format("'{}' is no {}", word.Text, what));
}

// No value means that the script did not say, which is passed on to the mascot as it is; the next
// word is then left on the line.
std::optional<bool> TakeMirroring(ScriptLine& line) {
    if (line.TakeIf("mirrored"))
        return true;
    if (line.TakeIf("unmirrored"))
        return false;
    return std::nullopt;
}

void ExpectMascot(ScriptLine& line, const Mascot& mascot) {
    const bool isShown = mascot.Node()->ActiveInHierarchy() && mascot.MascotObject();
    if (line.TakeIf("hidden")) {
        // Stricter than not being shown: the mascot's own node must be inactive, so one that is
        // out of sight merely because a parent is inactive fails both hidden and shown.
        if (isShown || mascot.Node()->Active())
            throw DriveError("the mascot is there");
        return;
    }
    if (!line.TakeIf("shown"))
        throw DriveError("expect takes shown or hidden");
    if (!isShown)
        throw DriveError("the mascot is not shown");
    if (!line.TakeIf("at"))
        return;
    const auto alignment = TakeEnum<MascotAlignment>(line, "alignment");
    // The pivot's parent tells where the mascot stands, so this compares scene objects and not
    // coordinates.
    const Ref<SceneObject> point = Ref<SceneObject>(mascot.mascotPivot)->Parent();
    if (point != mascot.GetMascotPoint(alignment))
        throw DriveError(fmt::format("the mascot stands at {}", point ? point->Name() : "no point"));
}

} // namespace

// The tutorials that will call the mascot are still to come; this lets a script call it as they will.
void Driver::Mascot(ScriptLine& line, Json& answer) {
    const auto finish = [this](const Task<>& task) {
        // A task that is already complete plays no frame here; 600 frames are the 10 s of the
        // message at 60 a second.
        for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame)
            _game.RunFrame();
        if (!task.IsCompleted())
            throw DriveError("the mascot did not finish in 10 s");
        task.Result();
    };
    // Qualified because inside this method the plain name means Driver::Mascot.
    const auto mascot = RootContainer().Resolve<TansyBrook::Mascot>();
    const std::string action = line.Take("show, animate, say, turn, hide or expect").Text;
    if (action == "expect") {
        // Returns without playing a frame or adding to the answer, so checking does not disturb
        // what is checked.
        ExpectMascot(line, *mascot);
        return;
    }
    if (action == "show") {
        // Taken in separate statements to fix the word order, since C++ does not fix the order in
        // which a call's arguments are evaluated.
        const auto type = TakeEnum<MascotType>(line, "mascot type");
        const auto animation = TakeEnum<MascotAnimationType>(line, "animation");
        const auto alignment = TakeEnum<MascotAlignment>(line, "alignment");
        finish(mascot->ShowAsync(type, animation, alignment, TakeMirroring(line)));
    } else if (action == "animate") {
        finish(mascot->PlayAnimationAsync(TakeEnum<MascotAnimationType>(line, "animation")));
    } else if (action == "say") {
        const std::string text = line.Take("the text").Text;
        const std::optional<bool> mirrorX = TakeMirroring(line);
        // An empty text ends the speech instead of starting one.
        finish(text.empty() ? mascot->StopSayingAsync(mirrorX) : mascot->SayAsync(text, mirrorX));
    } else if (action == "turn") {
        const std::optional<bool> mirrorX = TakeMirroring(line);
        if (!mirrorX)
            throw DriveError("turn takes mirrored or unmirrored");
        mascot->SetMirroring(mirrorX);
    } else if (action == "hide") {
        mascot->Hide();
    } else {
        throw DriveError(fmt::format("the mascot cannot '{}'", action));
    }
    // One more frame lets the scene take in the change before the answer reports it, which matters
    // for turn and hide, as they play none themselves.
    _game.RunFrame();
    answer.Set("shown", mascot->Node()->ActiveInHierarchy() && mascot->MascotObject());
}

} // namespace TansyBrook

/*
 * Turns an objective into a hint in two stages. The search walks the objective's conditions, opens
 * composites and asks the hinters in turn until one gives a target; the showing then puts up the
 * pointer, the dotted line and the camera for it. Cancel takes all of these down again, and Tick
 * calls it on a new touch. Initialize must run first, as without hinters the search finds nothing.
 */
#include "adventures/hints/objective_hint_system.h"

#include <fmt/format.h>

#include "adventures/character/adventure_character_controller.h"
#include "adventures/hints/hint_camera.h"
#include "adventures/screen/hint_screen.h"
#include "camera/effects/effects_service.h"
#include "camera/effects/path_dotted_line_effect.h"
#include "core/logging/log.h"
#include "defs/adventures/adventures_def.h"
#include "engine/input/input.h"
#include "model/adventures/adventure_restrictions.h"
#include "model/adventures/adventures_data.h"
#include "rooms/world_ui/bubbles.h"

namespace TansyBrook {

namespace {

constexpr HinterType HintersOrder[] = {HinterType::InteractHint, HinterType::AdventureItemsHint,
                                       HinterType::UnlockAreaHint, HinterType::UnlockObjectHint, HinterType::QuestHint};

std::string_view StatusName(NavMeshPathStatus status) {
    switch (status) {
    case NavMeshPathStatus::Complete: return "Complete";
    case NavMeshPathStatus::Partial: return "Partial";
    case NavMeshPathStatus::Invalid: break;
    }
    return "Invalid";
}

float PathLength(const std::vector<Vector3>& corners) {
    float length = 0;
    for (size_t index = 1; index < corners.size(); ++index)
        length += glm::distance(corners[index - 1], corners[index]);
    return length;
}

} // namespace

void ObjectiveHintSystem::Initialize() {
    _hinters.clear();
    for (const HinterType type : HintersOrder)
        _hinters.push_back(_hintersFactory->Create(type));
}

void ObjectiveHintSystem::Hint(const Ref<ObjectiveData>& objective) {
    if (const std::optional<AdventureHintData> hint = TryFindHintPoint(objective))
        Hint(*hint);
}

void ObjectiveHintSystem::Hint(const AdventureHintData& hint) {
    const Ref<SceneObject> target = hint.Target;
    if (!target)
        return;
    _hintScreens->Create();

    std::optional<std::vector<Vector3>> path;
    if (hint.ShowPointer || hint.Focus)
        path = PathTo(target->Position());

    // The line sets the pace of the flight, so the two run together. Without a pointer the
    // duration stays 0, and the camera goes to the route's end as soon as time moves on.
    float showingDuration = 0;
    if (hint.ShowPointer) {
        _pointers->Create(target);
        if (path) {
            const Ref<PathDottedLineEffect> line = _effects->Get<PathDottedLineEffect>(PathLineEffectName);
            showingDuration = line->CalculateShowingDuration(PathLength(*path));
            _pathLine = line;
            line->DisplayPath(*path, showingDuration);
        }
    }
    if (hint.Focus) {
        // Without a complete route the camera follows the target itself.
        if (path)
            _hintCamera->Activate(*path, showingDuration);
        else
            _hintCamera->Activate(target);
    }
}

// The search can act as well as look: some hinters hand the object they find to the character's
// input. The first condition with a target wins, and only inside a composite are those that
// already pass left out.
std::optional<AdventureHintData> ObjectiveHintSystem::TryFindHintPoint(const Ref<ObjectiveData>& objective) {
    if (!objective || !objective->Def)
        return std::nullopt;
    for (const Ref<RestrictionDef>& restriction : objective->Def->Condition) {
        if (std::optional<AdventureHintData> hint = FindRestrictionHint(restriction))
            return hint;
    }
    return std::nullopt;
}

std::optional<AdventureHintData> ObjectiveHintSystem::FindRestrictionHint(const Ref<RestrictionDef>& restriction) {
    if (const auto composite = restriction.As<CompositeObjectiveRestrictionDef>()) {
        for (const Ref<RestrictionDef>& member : composite->Objectives) {
            // With a first member that passes, a second that has no target and a third that has
            // one, the third's is returned.
            if (member && member->IsPasses())
                continue;
            if (std::optional<AdventureHintData> hint = FindRestrictionHint(member))
                return hint;
        }
        return std::nullopt;
    }
    for (const Ref<BaseRestrictionHint>& hinter : _hinters) {
        if (std::optional<AdventureHintData> hint = hinter->FindHintTarget(restriction))
            return hint;
    }
    return std::nullopt;
}

void ObjectiveHintSystem::Cancel() {
    _pointers->CloseActive();
    // The exchange empties the field first, so a second Cancel does not hide the line again.
    if (const Ref<PathDottedLineEffect> line = std::exchange(_pathLine, nullptr))
        line->Hide();
    _hintScreens->CloseActive();
    _hintCamera->Deactivate();
}

void ObjectiveHintSystem::Tick() {
    if (LockCancel)
        return;
    for (const Touch& touch : Input::Touches()) {
        // Only the start of a touch counts, so a finger already down when the hint begins does not
        // end it.
        if (touch.Phase == TouchPhase::Began) {
            Cancel();
            return;
        }
    }
}

std::optional<std::vector<Vector3>> ObjectiveHintSystem::PathTo(Vector3 position) const {
    // The hint crosses locked ground, obstacles included, which the player is to open on the way.
    const std::optional<NavMeshPath> path =
        _character ? _character->GetShortestPathTo(position, true) : std::optional<NavMeshPath>();
    if (!path) {
        Log::Error("Failed to display path line. Path is null");
        return std::nullopt;
    }
    // A partial route would draw a line that stops short of the target, so only a complete one is
    // used.
    if (path->Status != NavMeshPathStatus::Complete) {
        Log::Error(fmt::format("Failed to display path line. Path status: {0}", StatusName(path->Status)));
        return std::nullopt;
    }
    return path->Corners;
}

} // namespace TansyBrook

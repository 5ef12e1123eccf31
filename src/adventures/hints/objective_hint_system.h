// Shows the player where an objective of the level can be advanced: a pointer over the target, a dotted path from the
// character to it and a camera flight along that path, until the next touch.
#pragma once

#include <optional>
#include <vector>

#include "adventures/hints/restriction_hints.h"
#include "runtime/types/container.h"

namespace TansyBrook {

class AdventureCharacterController;
class HintCamera;
class HintScreenFactory;
class IEffectsService;
class ObjectiveData;
class PathDottedLineEffect;
class PointerBubbleFactory;

/// One a level. A hint runs from Hint to Cancel; a touch that begins cancels it unless LockCancel is set.
class ObjectiveHintSystem final : public ITickable {
public:
    static constexpr char PathLineEffectName[] = "Effects/PathLine";

    /// Makes the hinters, once, as the level's container starts.
    void Initialize();

    /// Finds a target for the objective and plays it; nothing when there is none.
    void Hint(const Ref<ObjectiveData>& objective);
    /// Plays a hint at a given target.
    void Hint(const AdventureHintData& hint);
    /// The target the objective's hint would show, without showing it.
    std::optional<AdventureHintData> TryFindHintPoint(const Ref<ObjectiveData>& objective);
    /// The search for one condition: a composite tries those of its members that do not pass yet.
    std::optional<AdventureHintData> FindRestrictionHint(const Ref<RestrictionDef>& restriction);
    /// Ends the running hint; safe when none runs.
    void Cancel();

    /// While set, touches do not cancel the hint.
    bool LockCancel = false;

private:
    void Tick() override;
    /// The route from the character to the point; none when there is no complete one, which is logged.
    std::optional<std::vector<Vector3>> PathTo(Vector3 position) const;
    void ShowPathLine(const std::vector<Vector3>& corners, float duration);

    Inject<HintCamera> _hintCamera;
    Inject<PointerBubbleFactory> _pointers;
    Inject<HintScreenFactory> _hintScreens;
    Inject<IEffectsService> _effects;
    Inject<RestrictionHintersFactory> _hintersFactory;
    /// A level without a character shows no route.
    OptionalInject<AdventureCharacterController> _character;
    std::vector<Ref<BaseRestrictionHint>> _hinters;
    /// The running hint's; none when none.
    Weak<PathDottedLineEffect> _pathLine;
};

} // namespace TansyBrook

/*
 * Fills the window with one icon and amount per reward, then plays the icons' effects when OK is
 * pressed and destroys the window through their callback.
 */
#include "rewards/ad_watched_window.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "model/rewards/reward_def_utils.h"
#include "runtime/types/describe.h"
#include "ui/effects/timeline_effect.h"

namespace TansyBrook {

class AdWatchedRewardItem final : public Context {
public:
    AdWatchedRewardItem(Weak<SceneObject> icon, int amount) : Icon(std::move(icon)), Amount(amount) {}

    /// It carries a TimelineEffect.
    Weak<SceneObject> Icon;
    int Amount;
};

DESCRIBE(AdWatchedRewardItem, Context) {
    PROPERTY(Icon);
    PROPERTY(Amount);
}

DESCRIBE(AdWatchedWindow, Window) {
    PROPERTY(Rewards);
    COMMAND(OnOkButtonClick);
}

void AdWatchedWindow::Setup() {
    // Loaded first, so that a missing one leaves nothing in the scene.
    std::vector<Ref<Template>> icons;
    // One template is added per reward, in reward order, which is what lets the loop below pair
    // the two lists by index.
    for (const Ref<RewardDef>& reward : _rewardDefs)
        icons.push_back(Template::Load("UI/AdWatchedWindow/Icons/" + RewardDefUtils::GetDefaultIconName(reward)));
    Window::Setup();
    for (size_t index = 0; index < icons.size(); ++index)
        Rewards->Add(New<AdWatchedRewardItem>(icons[index]->Instantiate(Node()), _rewardDefs[index]->Amount()));
}

void AdWatchedWindow::OnOkButtonClick() {
    // A click may still arrive once the window is destroyed, when there are no icons left to play.
    if (IsDestroyed())
        return;
    std::vector<Ref<TimelineEffect>> effects;
    for (const Ref<AdWatchedRewardItem>& item : *Rewards)
        effects.push_back(item->Icon->GetComponent<TimelineEffect>());
    // Destroy is handed over as a callback, not called here, because the effects belong to icons
    // inside this window.
    TimelineEffectUtils::Play(effects, {this, &Window::Destroy});
}

} // namespace TansyBrook

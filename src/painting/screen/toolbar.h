#pragma once

#include "binding/collection.h"
#include "painting/screen/booster_item.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class PaintingBuffFactory;

/// The boosters of the painting screen. It keeps exactly one tool enabled: the selected booster's, or the default.
class Toolbar final : public Context {
public:
    explicit Toolbar(Callback<void()> onAnyToolSelected = {}) : _onAnyToolSelected(std::move(onAnyToolSelected)) {}

    /// None while the default tool is in use.
    const Ref<BoosterItem>& SelectedBooster() const { return _selectedBooster; }
    const Ref<ITool>& SelectedTool() const { return _selectedTool; }
    const Ref<ITool>& DefaultTool() const { return _defaultTool; }

    /// Throws std::out_of_range for a booster that has no kind of buff.
    Ref<BoosterItem> AddBooster(const Ref<ITool>& tool, const Ref<IBoosterData>& data, std::string category,
                                bool isBuffActive = false);
    /// None returns to the default tool; a locked booster changes nothing.
    void SelectBooster(Ref<BoosterItem> item);
    void SelectTool(Ref<ITool> tool);
    void SetDefaultTool(const Ref<ITool>& tool);
    void Dispose() override;

    const Ref<Collection<BoosterItem>> Items = New<Collection<BoosterItem>>();

private:
    void OnItemClicked(Ref<BoosterItem> item);
    void OnToolEnabledChanged(Ref<ITool> tool);

    Inject<PaintingBuffFactory> _buffs;
    Callback<void()> _onAnyToolSelected;
    Ref<BoosterItem> _selectedBooster;
    Ref<ITool> _selectedTool;
    Ref<ITool> _defaultTool;
};

} // namespace TansyBrook

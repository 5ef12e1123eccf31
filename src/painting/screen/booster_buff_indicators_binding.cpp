/*
 * Tracks the boosters of a collection and gives each buffed one a mark beside its button. Inserts
 * and buff changes only create marks; LateUpdate then shows, hides and places them every frame. A
 * mark is kept while its record lives and is destroyed by Remove, which Unbind also uses to clear
 * everything.
 */
#include "binding/collection.h"
#include "binding/scene/binding.h"
#include "core/logging/log.h"
#include "engine/scene/template.h"
#include "painting/buffs/painting_buffs.h"
#include "painting/screen/booster_item.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

/// Keeps a mark level with each toolbar button whose booster is buffed. A mark shrinks as it leaves this rectangle.
class BoosterBuffIndicatorsBinding final : public BaseBinding {
public:
    std::string ToolsPath;
    Ref<Template> IndicatorTemplate;
    /// The buttons are below it, named after their indexes.
    Weak<SceneObject> BoostersRoot;

private:
    struct Record {
        int Index = 0;
        Ref<BoosterItem> Item;
        Weak<SceneObject> Button;
        Weak<SceneObject> Indicator;
    };

    void Bind() override {
        const Ref<CollectionBase> tools = FindCollection(ToolsPath);
        if (!tools)
            return;
        Listen(tools, tools->OnItemInsert, &BoosterBuffIndicatorsBinding::Insert);
        Listen(tools, tools->OnItemRemove, &BoosterBuffIndicatorsBinding::Remove);
        Listen(tools, tools->OnItemsClear, &BoosterBuffIndicatorsBinding::Unbind);
        // Items that were there before the listeners were added raise no insert event for them, so
        // they are added by hand.
        for (int index = 0; index < tools->Count(); ++index)
            Insert(index, tools->GetBaseItem(index));
    }

    void Unbind() override {
        // Remove erases the first record with the given index, which here is the front one, so
        // every pass shortens the list and the loop ends.
        while (!_records.empty())
            Remove(_records.front().Index);
    }

    void Insert(int index, Ref<IContext> context) {
        const Ref<BoosterItem> item = context.As<BoosterItem>();
        if (!item)
            throw BindingConfigurationException("'" + ToolsPath + "' holds something that is not a booster");
        _records.push_back({.Index = index, .Item = item});
        Listen(item->BuffProperty, item->BuffProperty->OnChange);
        // The booster may arrive with an active buff, which no later change would announce.
        OnChange();
    }

    void Remove(int index) {
        const auto record = std::ranges::find(_records, index, &Record::Index);
        if (record == _records.end())
            return;
        if (record->Indicator)
            record->Indicator->Destroy();
        _records.erase(record);
    }

    void OnChange() override {
        for (Record& record : _records) {
            if (IsBuffed(record) && !record.Indicator) {
                // Created inactive, so that it is not seen before LateUpdate has placed it. A mark
                // that exists is reused when the buff returns.
                if (IndicatorTemplate)
                    record.Indicator = IndicatorTemplate->InstantiateInactive(Node());
                else
                    Log::Error("Failed to load booster buff prefab.", LogMessageImportance::Low);
            }
        }
    }

    void LateUpdate() override {
        for (Record& record : _records) {
            if (!record.Indicator)
                continue;
            // The button may not exist yet when the item is inserted, so the search repeats each
            // frame until it succeeds. Until then the mark stays hidden.
            if (!record.Button)
                record.Button = BoostersRoot->Find(std::to_string(record.Index));
            record.Indicator->SetActive(record.Button && IsBuffed(record));
            if (record.Button)
                Place(*record.Indicator, *record.Button);
        }
    }

    // Read afresh each frame, so a mark also hides when the buff goes inactive without being
    // replaced.
    static bool IsBuffed(const Record& record) { return record.Item->Buff() && record.Item->Buff()->IsActive; }

    void Place(SceneObject& indicator, const SceneObject& button) const {
        const Vector3 position = indicator.Position();
        indicator.SetPosition({position.x, button.Position().y, position.z});
        const float half = indicator.Size().y / 2;
        // How far the mark sticks out above or below this rectangle, taking the local origin as
        // its middle. With a height of 400 and a mark 40 high at 190, it is 190 + 20 - 200 = 10,
        // half of 20, so the scale is 0.5. At 200 the centre is on the edge and the scale is 0.
        const float overflow = std::abs(indicator.LocalPosition().y) + half - Node()->Size().y / 2;
        const Vector3 scale(1 - InverseLerp(0.0f, half, overflow));
        if (scale != indicator.LocalScale())
            indicator.SetLocalScale(scale);
    }

    std::vector<Record> _records;
};
DESCRIBE(BoosterBuffIndicatorsBinding, BaseBinding) {
    FIELD(ToolsPath);
    FIELD(IndicatorTemplate);
    FIELD(BoostersRoot);
}

} // namespace
} // namespace TansyBrook

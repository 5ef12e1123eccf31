/*
 * Turns a bound collection of widgets into a sorted row of scene objects. Bind, and later the
 * collection's insert, remove and clear signals, keep _widgets in the collection's order while the
 * views load in their own time. A loaded view or a changed property does not lay out the bar
 * itself; it restarts a countdown that LateUpdate runs down before it calls RearrangeItems. That
 * step decides which widgets are active, small or moved under a group.
 */
#include "binding/collection.h"
#include "binding/components/lists/item_elements.h"
#include "binding/components/spawning/element_loader.h"
#include "binding/scene/binding.h"
#include "defs/records/widgets_def.h"
#include "engine/scene/scene_object.h"
#include "main_screen/widgets/widget_base.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

namespace {

using Widgets = std::vector<Ref<WidgetBase>>;

/// Shows a collection of widgets by priority. It folds related ones into their group when there are too many, and makes
/// all of them small when there are many.
class WidgetBarBinding final : public Binding {
public:
    bool AllowAsyncLoading = false;
    int LargeWidgetLimit = 3;
    int MaxAmount = 5;

private:
    /// Changes come in bursts, so the bar waits this long after the last one.
    static constexpr int RearrangeFrames = 2;

    void Bind() override {
        const Ref<CollectionBase> collection = FindCollection(Path);
        if (!collection)
            return;
        Listen(collection, collection->OnItemInsert, &WidgetBarBinding::InsertItem);
        Listen(collection, collection->OnItemRemove, &WidgetBarBinding::RemoveItem);
        Listen(collection, collection->OnItemsClear, &WidgetBarBinding::Unbind);
        Listen(collection, collection->OnAfterCollectionChange);
        for (int index = 0; index < collection->Count(); ++index)
            InsertItem(index, collection->GetBaseItem(index));
    }

    void Unbind() override {
        while (!_widgets.empty())
            RemoveItem(0);
    }

    void OnChange() override { _countdown = RearrangeFrames; }

    void LateUpdate() override {
        if (_countdown <= 0)
            return;
        // After a change sets 2, the next LateUpdate leaves 1 and the one after it reaches 0 and
        // rearranges; another change in between starts again from 2.
        if (--_countdown == 0)
            RearrangeItems();
    }

    Task<> InsertItem(int index, Ref<IContext> item) {
        // The widget takes its place in the list at once, so loads may end in any order.
        const Ref<WidgetBase> widget = item.As<WidgetBase>();
        _widgets.insert(_widgets.begin() + index, widget);
        const Ref<SceneObject> view =
            co_await ItemElements::LoadAsync(widget->Def->PrefabPath, Node(), AllowAsyncLoading);
        // While the load ran, the widget may have been removed, or removed and inserted again, so
        // that two loads were under way for it. The first to finish supplies the view; a later
        // one, or one for a widget that is gone, discards its own.
        if (!Contains(_widgets, widget) || widget->ViewObject) {
            view->Destroy();
            co_return;
        }
        widget->ViewObject = view;
        ItemElements::Show(*view, widget, index);
        widget->IsEnabledProperty->OnChange.Subscribe(this, &WidgetBarBinding::OnChange);
        OnChange();
    }

    // A widget whose load is still running has no view yet. Taking it off the list is enough,
    // since InsertItem then drops the view when it arrives.
    void RemoveItem(int index) {
        const Ref<WidgetBase> widget = _widgets.at(index);
        _widgets.erase(_widgets.begin() + index);
        widget->IsEnabledProperty->OnChange.UnsubscribeAll(this);
        if (const Ref<SceneObject> view = std::exchange(widget->ViewObject, nullptr)) {
            // The members of a group outlive it.
            for (const Ref<WidgetBase>& other : _widgets) {
                if (other->ViewObject && other->ViewObject->Parent() == view)
                    Place(*other, Node());
            }
            view->Destroy();
        }
    }

    void RearrangeItems() {
        Widgets loaded = _widgets;
        std::erase_if(loaded, [](const Ref<WidgetBase>& widget) { return !widget->ViewObject; });
        // Groups start outside `shown` and enter it only through FoldIntoGroups, so an unused
        // group ends up inactive.
        Widgets shown = loaded;
        std::erase_if(shown, [](const Ref<WidgetBase>& widget) {
            return widget.Is<WidgetGroup>() || !widget->IsEnabledProperty->GetValue() ||
                   !RestrictionDefUtils::IsPasses(widget->Def->Restrictions);
        });
        const Widgets grouped = FoldIntoGroups(loaded, shown);

        // Folding is done before the sort, so groups are tried in the list's order. Equal
        // priorities keep that order too, because the sort is stable.
        std::stable_sort(loaded.begin(), loaded.end(),
                         [](const auto& a, const auto& b) { return a->Def->Priority > b->Def->Priority; });
        int placed = 0;
        for (const Ref<WidgetBase>& widget : loaded) {
            widget->ShowSmallWidgetProperty->SetValue(std::ssize(shown) > LargeWidgetLimit);
            if (Contains(grouped, widget))
                continue;
            // The count grows only for a shown widget, as && stops early; with MaxAmount 5 the
            // sixth one tests 5 < 5 and stays inactive. Each Place puts its view last, so the
            // views end up in priority order, and members folded earlier return to the bar.
            widget->IsActiveProperty->SetValue(Contains(shown, widget) && placed++ < MaxAmount);
            Place(*widget, Node());
        }
    }

    /// Replaces members of `shown` by their groups until it fits, and returns those members.
    Widgets FoldIntoGroups(const Widgets& all, Widgets& shown) const {
        Widgets grouped;
        for (const Ref<WidgetBase>& group : all) {
            if (std::ssize(shown) <= MaxAmount)
                break;
            const auto isMember = [&](const Ref<WidgetBase>& widget) {
                return widget->Def->Group == group->Def->WidgetId;
            };
            // A group of one would only trade one place for another. With MaxAmount 5 and seven
            // widgets shown, a group with three members leaves 7 - 3 + 1 = 5, and the loop stops.
            if (!group.Is<WidgetGroup>() || IsBlank(group->Def->WidgetId) || std::ranges::count_if(shown, isMember) < 2)
                continue;
            for (const Ref<WidgetBase>& widget : shown) {
                if (!isMember(widget))
                    continue;
                widget->IsActiveProperty->SetValue(true);
                Place(*widget, group->ViewObject);
                grouped.push_back(widget);
            }
            std::erase_if(shown, isMember);
            shown.push_back(group);
        }
        return grouped;
    }

    static bool Contains(const Widgets& widgets, const Ref<WidgetBase>& widget) {
        return std::find(widgets.begin(), widgets.end(), widget) != widgets.end();
    }

    static void Place(const WidgetBase& widget, const Ref<SceneObject>& parent) {
        widget.ViewObject->SetParent(parent);
        widget.ViewObject->SetAsLastSibling();
        ResetElement(*widget.ViewObject);
    }

    Widgets _widgets;
    int _countdown = 0;
};

} // namespace

DESCRIBE(WidgetBarBinding, Binding) {
    FIELD(AllowAsyncLoading);
    FIELD(LargeWidgetLimit);
    FIELD(MaxAmount);
}

} // namespace TansyBrook

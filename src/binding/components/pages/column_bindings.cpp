// Bindings that share pages out over columns of limited room, the most important first.

#include "binding/components/pages/page_list_binding.h"
#include "binding/scene/binding_path.h"
#include "binding/scene/data_context.h"
#include "runtime/types/describe.h"

#include <fmt/format.h>

namespace TansyBrook {
namespace {

/// On the root of a page or a widget. One without it has no preferred column and a priority of -1.
class ColumnPriority final : public Component {
public:
    static float Of(const Ref<SceneObject>& widget) {
        const Ref<ColumnPriority> wish = widget->GetComponent<ColumnPriority>();
        return wish ? wish->Priority : -1;
    }

    int ColumnIndex = 0;
    float Priority = 0;
};
DESCRIBE(ColumnPriority, Component) {
    FIELD(ColumnIndex);
    FIELD(Priority);
}

struct PriorityColumn {
    Weak<SceneObject> Transform;
    int MaxAmount = 0;
    int LargeWidgetLimit = 0;
};
DESCRIBE(PriorityColumn) {
    FIELD(Transform);
    FIELD(MaxAmount);
    FIELD(LargeWidgetLimit);
}

class PriorityColumnsBinding : public PageListBinding {
public:
    void Validate() const override {
        RequireSetting(!Columns.empty(), "Columns");
        for (const PriorityColumn& column : Columns)
            RequireSetting(column.Transform != nullptr, "The Transform of a column");
    }

    std::vector<PriorityColumn> Columns;

protected:
    using Widgets = std::vector<Ref<SceneObject>>;

    virtual bool TakesRoom(const SceneObject& child) const = 0;

    void Present(SceneObject& element, const Ref<IContext>& page, int index) override {
        ItemElements::Show(element, page, index);
    }

    /// Puts each widget into its preferred column or else the emptiest, and hides those beyond the total capacity.
    void Arrange(Widgets widgets) {
        RequireSetting(!Columns.empty(), "Columns");
        std::stable_sort(widgets.begin(), widgets.end(), [](const Ref<SceneObject>& a, const Ref<SceneObject>& b) {
            return ColumnPriority::Of(a) > ColumnPriority::Of(b);
        });
        int room = 0;
        std::vector<int> taken;
        for (const PriorityColumn& column : Columns) {
            room += column.MaxAmount;
            taken.push_back(RoomTaken(column, widgets));
        }
        std::vector<Widgets> placed(Columns.size());
        for (const Ref<SceneObject>& widget : widgets) {
            const size_t column = ChooseColumn(*widget, taken);
            widget->SetActive(room-- > 0);
            if (widget->Parent() != Columns[column].Transform) {
                widget->SetParent(Columns[column].Transform);
                ItemElements::Center(*widget);
            }
            taken[column] += TakesRoom(*widget);
            placed[column].push_back(widget);
        }
        for (size_t column = 0; column < Columns.size(); ++column)
            PutLast(*Columns[column].Transform, placed[column]);
    }

    int RoomTaken(const PriorityColumn& column, const Widgets& except = {}) const {
        return static_cast<int>(std::ranges::count_if(column.Transform->Children(), [&](const Ref<SceneObject>& child) {
            return !child->IsDoomed() && TakesRoom(*child) && std::ranges::count(except, child) == 0;
        }));
    }

private:
    size_t ChooseColumn(const SceneObject& widget, const std::vector<int>& taken) const {
        const Ref<ColumnPriority> wish = widget.GetComponent<ColumnPriority>();
        if (wish && CheckedAt(taken, wish->ColumnIndex) < CheckedAt(Columns, wish->ColumnIndex).MaxAmount)
            return wish->ColumnIndex;
        return std::ranges::min_element(taken) - taken.begin();
    }

    /// Touches nothing when the order is right, so that an unchanged arrangement costs no layout.
    static void PutLast(const SceneObject& column, const Widgets& widgets) {
        if (std::equal(widgets.rbegin(), widgets.rend(), column.Children().rbegin()))
            return;
        for (const Ref<SceneObject>& widget : widgets)
            widget->SetAsLastSibling();
    }
};
DESCRIBE(PriorityColumnsBinding, PageListBinding) {
    FIELD(Columns);
}

/// Arranges whenever a page comes or goes.
class PageColumnsBinding final : public PriorityColumnsBinding {
    bool TakesRoom(const SceneObject&) const override { return true; }

    void Present(SceneObject& element, const Ref<IContext>& page, int index) override {
        PriorityColumnsBinding::Present(element, page, index);
        Arrange(Pages());
    }

    void OnItemRemove(int index) override {
        PriorityColumnsBinding::OnItemRemove(index);
        Arrange(Pages());
    }
};
DESCRIBE(PageColumnsBinding, PriorityColumnsBinding) {}

/// Arranges its pages and the in-scene widgets below it in every frame, and tells the widgets of a crowded column to
/// be small.
class WidgetColumnsBinding final : public PriorityColumnsBinding {
public:
    /// Among equal priorities it goes before all that is here already.
    void AddInSceneWidget(const Weak<SceneObject>& widget) {
        auto& list = Pages().empty() ? _afterPages : _beforePages;
        list.insert(list.begin(), widget);
    }

    void RemoveInSceneWidget(const Weak<SceneObject>& widget) {
        std::erase(_beforePages, widget);
        std::erase(_afterPages, widget);
    }

private:
    static constexpr std::string_view SmallFlag = "ShowSmallWidget";

    bool TakesRoom(const SceneObject& child) const override { return child.ActiveInHierarchy(); }

    void LateUpdate() override {
        Widgets widgets = Pages();
        widgets.insert(widgets.begin(), _beforePages.begin(), _beforePages.end());
        widgets.insert(widgets.end(), _afterPages.begin(), _afterPages.end());
        Arrange(std::move(widgets));
        for (const PriorityColumn& column : Columns)
            SetSmall(*column.Transform, RoomTaken(column) > column.LargeWidgetLimit);
    }

    void SetSmall(const SceneObject& column, bool isSmall) {
        // Asks the view-models themselves: one without the flag is no fault of a template.
        const auto set = [isSmall](const Ref<DataContext>& holder, std::string_view path) {
            const Ref<IContext> model = holder ? holder->GetContext() : nullptr;
            if (const Ref<Property<bool>> flag = model ? model->FindProperty<bool>(path) : nullptr)
                flag->SetValue(isSmall);
        };
        for (const Ref<DataContext>& holder : column.GetComponentsInChildren<DataContext>())
            set(holder, SmallFlag);
        for (const Ref<MasterPath>& master : column.GetComponentsInChildren<MasterPath>())
            set(GetContext(Path), fmt::format("{}.{}", GetCleanPath(master->GetFullPath()), SmallFlag));
    }

    std::vector<Weak<SceneObject>> _beforePages;
    std::vector<Weak<SceneObject>> _afterPages;
};
DESCRIBE(WidgetColumnsBinding, PriorityColumnsBinding) {}

/// Enters its node in the widget columns above it while it runs. Once hidden for lack of room, it is out until
/// something activates it again.
class InSceneWidget final : public Component {
    void OnEnable() override {
        if (!_columns)
            _columns = Node()->GetComponentInParent<WidgetColumnsBinding>();
        if (_columns)
            _columns->AddInSceneWidget(Node());
        else
            SetEnabled(false);
    }

    void OnDisable() override {
        if (_columns)
            _columns->RemoveInSceneWidget(Node());
    }

    Weak<WidgetColumnsBinding> _columns;
};
DESCRIBE(InSceneWidget, Component) {}

} // namespace
} // namespace TansyBrook

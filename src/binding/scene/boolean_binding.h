#pragma once

#include <optional>

#include "binding/evaluator.h"
#include "binding/scene/binding.h"

namespace TansyBrook {

class ItemDataContext;

/// How a BooleanBinding makes a boolean of the value at its path. Templates spell these names.
enum class BooleanCheck {
    BOOLEAN,
    EQUAL_TO_REFERENCE,
    GREATER_THAN_REFERENCE,
    LESS_THAN_REFERENCE,
    /// An empty text, or no value at all.
    EMPTY,
    /// Whether the nearest item data context is selected; needs no path.
    IS_LIST_SELECTION,
    /// One of EnumValues.
    ENUM,
    /// A text, or the name of an enumeration's member.
    EQUAL_TO_STRING,
    NOT_EQUAL_TO_REFERENCE,
};

/// Follows one bool property, and applies nothing while there is none.
class LightBooleanBinding : public Binding {
public:
    /// Applies the value unless it is the one applied last.
    void SetNewValue(bool value);

    bool Invert = false;

protected:
    /// Called for the first value and for each different one, whatever re-binding happens in between.
    virtual void ApplyNewValue(bool value) = 0;
    /// The value before inversion; none to leave things as they are.
    virtual std::optional<bool> Derive() const;

    void Bind() override { _property = Watch(Path); }
    void Unbind() override { _property = nullptr; }
    void OnChange() override;

    Ref<PropertyBase> _property;

private:
    std::optional<bool> _currentValue;
};

/// Reduces what is bound to one boolean, by a check of the value at Path or by the expression written there.
class BooleanBinding : public LightBooleanBinding {
public:
    BooleanCheck CheckType = BooleanCheck::BOOLEAN;
    double Reference = 0;
    std::string StringReference;
    /// Used when nothing of the right type is found. The comparisons with Reference take 0 instead.
    bool DefaultValue = false;
    bool EvaluateExpression = false;
    /// A note for the reader of the template: the enumeration that EnumValues come from.
    std::string EnumType;
    std::vector<int> EnumValues;

    void Validate() const override;

protected:
    std::optional<bool> Derive() const final;
    void Bind() override;
    void Unbind() override;

private:
    void BindExpression();
    std::optional<bool> Evaluate() const;
    std::optional<bool> Check() const;

    Weak<ItemDataContext> _listItem;
    /// Set only when each of its variables has a property.
    std::optional<Evaluator> _expression;
    std::vector<Ref<PropertyBase>> _variables;
};

} // namespace TansyBrook

/*
 * Turns what is bound into one boolean and applies it only when it differs from the last. Each
 * change runs OnChange, which asks Derive for a value, inverts it if told to, and passes it to
 * SetNewValue. BooleanBinding derives its value from an expression over several properties or from
 * a single check, and Bind must prepare the matching source first.
 */
#include "binding/scene/boolean_binding.h"

#include <algorithm>

#include "binding/scene/data_context.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {
namespace {

bool IsOfKind(const Any& value, ValueKind kind) {
    // An empty value has no type, so that is tested before the kind is read.
    return value.Type() && value.Type()->Kind == kind;
}

} // namespace

DESCRIBE_ENUM(BooleanCheck, BOOLEAN, EQUAL_TO_REFERENCE, GREATER_THAN_REFERENCE, LESS_THAN_REFERENCE, EMPTY,
              IS_LIST_SELECTION, ENUM, EQUAL_TO_STRING, NOT_EQUAL_TO_REFERENCE);

DESCRIBE(LightBooleanBinding, Binding) {
    FIELD(Invert);
}

void LightBooleanBinding::SetNewValue(bool value) {
    // The stored value starts as none, which differs from both true and false, so the first value
    // is applied even when it is false.
    if (std::exchange(_currentValue, value) != value)
        ApplyNewValue(value);
}

std::optional<bool> LightBooleanBinding::Derive() const {
    return _property ? _property->GetObjectValue().As<bool>() : std::nullopt;
}

void LightBooleanBinding::OnChange() {
    // Comparing with Invert flips the value when Invert is true: true != true gives false.
    if (const std::optional<bool> value = Derive())
        SetNewValue(*value != Invert);
}

DESCRIBE(BooleanBinding, LightBooleanBinding) {
    FIELD(CheckType);
    FIELD(Reference);
    FIELD(StringReference);
    FIELD(DefaultValue);
    FIELD(EvaluateExpression);
    FIELD(EnumType);
    FIELD(EnumValues);
}

void BooleanBinding::Validate() const {
    LightBooleanBinding::Validate();
    if (!EvaluateExpression)
        return;
    const std::optional<Evaluator> expression = Evaluator::Parse(Path);
    if (!expression)
        throw BindingConfigurationException("Cannot read the expression '" + Path + "'");
    // A trial run with 0 for each variable; the result is dropped, so it matters only if
    // evaluating throws.
    expression->Evaluate(std::vector<int>(expression->Variables().size()));
}

void BooleanBinding::Bind() {
    // An expression takes precedence, and CheckType is then ignored.
    if (EvaluateExpression) {
        BindExpression();
    } else if (CheckType == BooleanCheck::IS_LIST_SELECTION) {
        _listItem = Node()->GetComponentInParent<ItemDataContext>();
        if (_listItem)
            Listen(_listItem, _listItem->OnSelectedChange);
    } else {
        LightBooleanBinding::Bind();
    }
}

void BooleanBinding::BindExpression() {
    std::optional<Evaluator> expression = Evaluator::Parse(Path);
    if (!expression)
        return;
    for (const std::string& path : expression->Variables()) {
        const Ref<PropertyBase> property = Watch(path);
        if (!property || !property->GetObjectValue().AsNumber())
            return;
        // Kept in the order of Variables(), which is the order in which Evaluate passes the
        // values.
        _variables.push_back(property);
    }
    // Set last, so an early return above leaves no expression and Evaluate falls back to
    // DefaultValue.
    _expression = std::move(expression);
}

void BooleanBinding::Unbind() {
    LightBooleanBinding::Unbind();
    _listItem = nullptr;
    _expression.reset();
    _variables.clear();
}

std::optional<bool> BooleanBinding::Derive() const {
    // This never gives none, so a value is applied even with nothing bound: DefaultValue false
    // with Invert set applies true.
    return (EvaluateExpression ? Evaluate() : Check()).value_or(DefaultValue);
}

std::optional<bool> BooleanBinding::Evaluate() const {
    if (!_expression)
        return std::nullopt;
    std::vector<int> values;
    values.reserve(_variables.size());
    // A variable whose value is no longer a number counts as 0.
    for (const Ref<PropertyBase>& variable : _variables)
        values.push_back(SaturatingCast<int>(variable->GetObjectValue().AsNumber().value_or(0)));
    return _expression->Evaluate(values) != 0;
}

std::optional<bool> BooleanBinding::Check() const {
    const Any value = _property ? _property->GetObjectValue() : Any();
    // A bool counts as 0, so true is not equal to a Reference of 1. A missing property counts as 0
    // too, and is less than a Reference of 5.
    const double number = IsOfKind(value, ValueKind::Bool) ? 0 : value.AsNumber().value_or(0);
    const bool isText = IsOfKind(value, ValueKind::Text);
    const bool isEnum = IsOfKind(value, ValueKind::Enum);
    // Gives none when the value is of the wrong kind, which Derive turns into DefaultValue.
    const auto answerIf = [](bool isKnown, bool answer) { return isKnown ? std::optional(answer) : std::nullopt; };

    switch (CheckType) {
    case BooleanCheck::BOOLEAN: return value.As<bool>();
    case BooleanCheck::EQUAL_TO_REFERENCE: return number == Reference;
    case BooleanCheck::NOT_EQUAL_TO_REFERENCE: return number != Reference;
    case BooleanCheck::GREATER_THAN_REFERENCE: return number > Reference;
    case BooleanCheck::LESS_THAN_REFERENCE: return number < Reference;
    case BooleanCheck::EMPTY:
        // A text is judged by its length. A number is neither empty nor filled, so it gives none.
        return isText ? value.ToString().empty() : answerIf(_property && !value.AsNumber(), !value.HasValue());
    case BooleanCheck::IS_LIST_SELECTION: return _listItem ? std::optional(_listItem->Selected()) : std::nullopt;
    case BooleanCheck::ENUM:
        // Plain integers are accepted as well: 2 with EnumValues {1, 2} gives true.
        return answerIf(isEnum || IsOfKind(value, ValueKind::Integer),
                        std::ranges::count(EnumValues, SaturatingCast<int>(number)) > 0);
    case BooleanCheck::EQUAL_TO_STRING: return answerIf(isText || isEnum, value.ToString() == StringReference);
    }
    return std::nullopt;
}

} // namespace TansyBrook

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/objects/event.h"
#include "runtime/values/ordered_map.h"

namespace TansyBrook {

/// Named texts that scripted content sets and reads. They are saved as one text without escapes, "seen;door=open;",
/// so neither a name nor a value may hold ";" or "=".
class VariablesData : public virtual Object {
public:
    using Variables = OrderedMap<std::string, std::string>;
    static constexpr char TrueValue[] = "1";

    static std::string MakeSave(const Variables& variables);
    static Variables ParseSave(std::string_view save);

    void SetVariable(const std::string& name, const std::string& value);
    void RemoveVariable(const std::string& name);
    /// Empty for an absent variable.
    std::string GetVariable(const std::string& name) const { return _variables.GetOr(name); }
    bool ContainsValue(const std::string& name) const { return !GetVariable(name).empty(); }

    std::string Save() const { return MakeSave(_variables); }
    void Restore(const std::optional<std::string>& save);

    /// Raised with the name.
    Event<std::string> OnVariableChanged;

private:
    Variables _variables;
};

} // namespace TansyBrook

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace TansyBrook {

/// A condition over whole numbers and named values, such as `!IsLocked && (Stars >= Price || IsFree)`. From the
/// tightest to the loosest the operators are `!`, the six comparisons, `&&` and `||`.
class Evaluator {
public:
    /// Logs an error and gives none when the text cannot be read.
    static std::optional<Evaluator> Parse(std::string_view expression);

    /// The names, as often and in the order that they are written.
    const std::vector<std::string>& Variables() const { return _variables; }
    /// Takes a value for each of Variables(); 0 is false. Throws when an operator lacks an operand.
    int Evaluate(std::span<const int> values) const;

private:
    struct Token {
        enum class Kinds { Constant, Variable, Operator, Open, Close };

        Kinds Kind;
        /// The constant, or the index of the variable or the operator.
        int Value = 0;
    };

    /// Takes the token at the start of the text off it.
    std::optional<Token> ReadToken(std::string_view& text);
    static std::vector<Token> ToReversePolishNotation(const std::vector<Token>& tokens);

    std::vector<std::string> _variables;
    std::vector<Token> _tokens;
};

} // namespace TansyBrook

/*
 * Turns a condition written as text into a postfix list of tokens once, then evaluates that list
 * against numbers with a stack. Parse reads token after token, gathers the variable names on the
 * way and reorders the result; Evaluate no longer needs the text. Tokens refer to operators and
 * variables by index, so the values must come in the order of Variables().
 */
#include "binding/evaluator.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "core/logging/log.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {
namespace {

// A higher Priority binds tighter. A unary operator takes only the right operand, and its left
// argument is a 0 that it ignores.
struct Operator {
    std::string_view Text;
    int Priority;
    bool (*Apply)(int left, int right);
    bool IsUnary = false;
};

// Longer texts come before their own beginnings.
constexpr Operator Operators[] = {
    {"&&", 2, [](int a, int b) { return a && b; }}, {"||", 1, [](int a, int b) { return a || b; }},
    {"==", 3, [](int a, int b) { return a == b; }}, {"!=", 3, [](int a, int b) { return a != b; }},
    {">=", 3, [](int a, int b) { return a >= b; }}, {"<=", 3, [](int a, int b) { return a <= b; }},
    {">", 3, [](int a, int b) { return a > b; }},   {"<", 3, [](int a, int b) { return a < b; }},
    {"!", 4, [](int, int b) { return !b; }, true},
};

/// The letters, digits and dots at the start of the text.
std::string_view LeadingWord(std::string_view text) {
    // The character is taken as unsigned because std::isalnum is undefined for negative values.
    const auto isInWord = [](unsigned char character) { return std::isalnum(character) || character == '.'; };
    return {text.begin(), std::ranges::find_if_not(text, isInWord)};
}

bool SkipBlanks(std::string_view& text) {
    // For a text of blanks alone the search gives npos, which the minimum turns into the whole
    // length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    return !text.empty();
}

} // namespace

std::optional<Evaluator> Evaluator::Parse(std::string_view expression) {
    Evaluator evaluator;
    std::vector<Token> tokens;
    while (SkipBlanks(expression)) {
        const std::optional<Token> token = evaluator.ReadToken(expression);
        if (!token) {
            // A failed ReadToken leaves the text alone, so the message begins at the character
            // that could not be read.
            Log::Error("Ошибка распознавания токенов в строке " + std::string(expression), LogMessageImportance::Low);
            return std::nullopt;
        }
        tokens.push_back(*token);
    }
    evaluator._tokens = ToReversePolishNotation(tokens);
    return evaluator;
}

std::optional<Evaluator::Token> Evaluator::ReadToken(std::string_view& text) {
    const auto take = [&](size_t length, Token::Kinds kind, int value = 0) {
        text.remove_prefix(length);
        return Token{kind, value};
    };
    if (text.front() == '(' || text.front() == ')')
        return take(1, text.front() == '(' ? Token::Kinds::Open : Token::Kinds::Close);
    for (const Operator& known : Operators) {
        if (text.starts_with(known.Text))
            return take(known.Text.size(), Token::Kinds::Operator, static_cast<int>(&known - Operators));
    }
    const std::string_view word = LeadingWord(text);
    // A name starts with a letter and may go on with digits and dots, so `Shop.Level2` is one
    // variable.
    if (std::isalpha(static_cast<unsigned char>(text.front()))) {
        _variables.emplace_back(word);
        return take(word.size(), Token::Kinds::Variable, static_cast<int>(_variables.size()) - 1);
    }
    if (const std::optional<double> number = TryParse<double>(word))
        return take(word.size(), Token::Kinds::Constant, SaturatingCast<int>(*number));
    return std::nullopt;
}

// Operators wait in `pending` until a looser one, a closing bracket or the end releases them: `A
// || B && C` becomes A B C && ||.
std::vector<Evaluator::Token> Evaluator::ToReversePolishNotation(const std::vector<Token>& tokens) {
    std::vector<Token> output;
    std::vector<Token> pending;
    const auto flushTighterThan = [&](int priority) {
        for (; !pending.empty(); pending.pop_back()) {
            // An opening bracket must be tested first, since its Value of 0 would pass for an
            // index into Operators. Equal priorities stay pending, which makes `!!A` come out as A
            // ! !.
            if (pending.back().Kind == Token::Kinds::Open || Operators[pending.back().Value].Priority <= priority)
                break;
            output.push_back(pending.back());
        }
    };
    for (const Token& token : tokens) {
        switch (token.Kind) {
        case Token::Kinds::Operator:
            flushTighterThan(Operators[token.Value].Priority);
            pending.push_back(token);
            break;
        case Token::Kinds::Open: pending.push_back(token); break;
        case Token::Kinds::Close:
            // Every operator has a priority above 0, so this empties the list down to the nearest
            // opening bracket, which is then dropped.
            flushTighterThan(0);
            if (pending.empty())
                Log::Error("Нарушен баланс скобок", LogMessageImportance::Low);
            else
                pending.pop_back();
            break;
        default: output.push_back(token);
        }
    }
    output.insert(output.end(), pending.rbegin(), pending.rend());
    return output;
}

int Evaluator::Evaluate(std::span<const int> values) const {
    std::vector<int> stack;
    const auto pop = [&] {
        if (stack.empty())
            throw std::logic_error("The expression lacks a value");
        const int top = stack.back();
        stack.pop_back();
        return top;
    };
    for (const Token& token : _tokens) {
        if (token.Kind == Token::Kinds::Constant) {
            stack.push_back(token.Value);
        } else if (token.Kind == Token::Kinds::Variable) {
            stack.push_back(CheckedAt(values, token.Value));
        } else if (token.Kind == Token::Kinds::Operator) {
            const Operator& operation = Operators[token.Value];
            // The right operand was pushed last and comes off first: for `3 >= 2` this takes 2,
            // then 3.
            const int right = pop();
            const int left = operation.IsUnary ? 0 : pop();
            stack.push_back(operation.Apply(left, right));
        }
    }
    // A blank text parses into no tokens, and evaluating it throws here.
    return pop();
}

} // namespace TansyBrook

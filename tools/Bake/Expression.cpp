/*
 * Evaluates the small expressions that art sources write in braces. Interpolate cuts them out of a
 * text and Evaluate hands each to a Parser, which computes the result while it reads, with no
 * syntax tree between. Every value is a string: arithmetic turns its operands into numbers and the
 * result back into text. Names are looked up in the Scope, and errors gain the expression that
 * they arose in.
 */
#include "tools/Bake/Expression.h"

#include "tools/Bake/System.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>

namespace Bake {

namespace {

constexpr std::string_view Blanks = " \t\r\n";

struct Operator {
    std::string_view symbol;
    // Higher binds tighter.
    int precedence;
};

// Longer symbols come before their prefixes. The words spare XML its escaped "&" and "<".
constexpr std::array<Operator, 13> Operators{{{"or", 1},
                                              {"and", 2},
                                              {"==", 3},
                                              {"!=", 3},
                                              {">=", 3},
                                              {">", 3},
                                              {"le", 3},
                                              {"lt", 3},
                                              {"+", 4},
                                              {"-", 4},
                                              {"*", 5},
                                              {"/", 5},
                                              {"%", 5}}};

// Comparisons give 1 or 0. Only "/" and "%" get as far as the check for zero. The remainder takes
// the sign of the left side, so -7 % 3 is -1.
double Calculate(std::string_view symbol, double left, double right) {
    if (symbol == ">=") return left >= right;
    if (symbol == ">") return left > right;
    if (symbol == "le") return left <= right;
    if (symbol == "lt") return left < right;
    if (symbol == "+") return left + right;
    if (symbol == "-") return left - right;
    if (symbol == "*") return left * right;
    if (right == 0) throw Error("division by zero");
    return symbol == "/" ? left / right : std::fmod(left, right);
}

std::string Apply(std::string_view symbol, const std::string& left, const std::string& right) {
    // "or" and "and" yield one of their operands, not 1 or 0, so "or" can supply a default. Both
    // sides have been evaluated by now, so an error on the right is thrown even if the left
    // decides.
    if (symbol == "or") return IsTrue(left) ? left : right;
    if (symbol == "and") return IsTrue(left) ? right : left;
    // Equality compares text, which lets it work on words and colours as well as numbers.
    if (symbol == "==") return ToText(left == right);
    if (symbol == "!=") return ToText(left != right);
    return ToText(Calculate(symbol, ToNumber(left), ToNumber(right)));
}

/// Evaluates while it parses, by precedence climbing.
class Parser {
public:
    Parser(std::string_view text, const Scope& scope) : m_Rest(text), m_Scope(scope) {}

    std::string Whole() {
        std::string value = Conditional();
        SkipBlanks();
        // Whatever the grammar could not use is an error: "2 3" stops after the 2 and reports the
        // "3".
        if (!m_Rest.empty()) throw Error(fmt::format("unexpected \"{}\"", m_Rest));
        return value;
    }

private:
    std::string Conditional() {
        std::string condition = Binary(1);
        if (!Accept("?")) return condition;
        // Reading is evaluating, so both branches are computed and an error in the one not chosen
        // still throws. The recursion lets conditions chain, as in a ? b : c ? d : e.
        const std::string whenTrue = Conditional();
        Expect(":");
        const std::string whenFalse = Conditional();
        return IsTrue(condition) ? whenTrue : whenFalse;
    }

    std::string Binary(int lowestPrecedence) {
        std::string value = Operand();
        // Asking for a higher precedence on the right makes equal operators group to the left. In
        // 10 - 4 - 3 the inner call returns 4 at the second minus, so the loop computes 6 and then
        // 3.
        while (const Operator* next = AcceptOperator(lowestPrecedence))
            value = Apply(next->symbol, value, Binary(next->precedence + 1));
        return value;
    }

    std::string Operand() {
        // A sign applies to the next operand alone, before any operator between two values.
        if (Accept("-")) return ToText(-ToNumber(Operand()));
        if (Accept("!")) return ToText(!IsTrue(Operand()));
        if (Accept("'")) return Quoted();
        if (Accept("(")) {
            std::string value = Conditional();
            Expect(")");
            return value;
        }
        std::string word = Word();
        if (word[0] == '#') return word;
        // Passing literals through ToText gives them the form of computed values, so that .50 ==
        // 0.5 holds as text.
        if (word[0] == '.' || std::isdigit(word[0]) != 0) return ToText(ToNumber(word));
        // A name counts as a function only if a parenthesis follows, so a variable may share a
        // function's name.
        if (Accept("(")) return CallFunction(word, Arguments(), m_Scope);
        if (const std::string* value = m_Scope.Find(word)) return *value;
        throw Error(fmt::format("nothing is named \"{}\"", word));
    }

    std::vector<std::string> Arguments() {
        // At least one argument is required; empty parentheses fail in Word with "a value is
        // missing".
        std::vector<std::string> arguments{Conditional()};
        while (Accept(",")) arguments.push_back(Conditional());
        Expect(")");
        return arguments;
    }

    std::string Quoted() {
        // The opening quote is already consumed. There are no escapes, so a text cannot contain a
        // single quote. If the closing one is missing, this takes everything and Expect throws.
        std::string text = Take(m_Rest.find('\''));
        Expect("'");
        return text;
    }

    std::string Word() {
        const auto belongs = [](char c) { return std::isalnum(c) != 0 || c == '_' || c == '.' || c == '#'; };
        // Does not skip blanks itself, but relies on the failed Accept calls in Operand having
        // done so.
        size_t length = 0;
        while (length < m_Rest.size() && belongs(m_Rest[length])) ++length;
        if (length == 0) throw Error("a value is missing");
        return Take(length);
    }

    const Operator* AcceptOperator(int lowestPrecedence) {
        for (const Operator& candidate : Operators) {
            // The precedence is tested first, so an operator that binds too loosely stays unread
            // for an outer call.
            if (candidate.precedence >= lowestPrecedence && Accept(candidate.symbol)) return &candidate;
        }
        return nullptr;
    }

    bool Accept(std::string_view symbol) {
        SkipBlanks();
        if (!m_Rest.starts_with(symbol)) return false;
        m_Rest.remove_prefix(symbol.size());
        return true;
    }

    void Expect(std::string_view symbol) {
        if (!Accept(symbol)) throw Error(fmt::format("\"{}\" is missing", symbol));
    }

    std::string Take(size_t length) {
        // `substr` cuts a length of npos down to what is there, which is why the size of the
        // result is removed and not `length`.
        std::string taken(m_Rest.substr(0, length));
        m_Rest.remove_prefix(taken.size());
        return taken;
    }

    void SkipBlanks() { Take(m_Rest.find_first_not_of(Blanks)); }

    std::string_view m_Rest;
    const Scope& m_Scope;
};

} // namespace

const std::string* Scope::Find(std::string_view name) const {
    // Variables come first and so hide palette entries of the same name. The pointer returned is
    // into the scope's own data.
    for (const Variables* values : {&variables, palette}) {
        if (values == nullptr) continue;
        if (const auto found = values->find(name); found != values->end()) return &found->second;
    }
    return nullptr;
}

Color Scope::ToColor(const std::string& value) const {
    constexpr int MostAliases = 4;
    const std::string* text = &value;
    // Follows names that stand for other names, trying the value itself and up to three look-ups.
    // The limit ends the search when two names refer to each other.
    for (int alias = 0; alias < MostAliases && text != nullptr; ++alias, text = Find(*text)) {
        if (const auto color = Color::Parse(*text)) return *color;
    }
    throw Error(fmt::format("\"{}\" is not a colour", value));
}

std::string Evaluate(std::string_view expression, const Scope& scope) {
    try {
        return Parser(expression, scope).Whole();
    } catch (const Error& error) {
        throw Error(fmt::format("{} in {{{}}}", error.what(), expression));
    }
}

std::string Interpolate(std::string_view text, const Scope& scope) {
    std::string result;
    // Text put in by an expression is not searched for braces again. "x{1 + 2}y" becomes "x3y".
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) throw Error(fmt::format("\"}}\" is missing in \"{}\"", text));
        result.append(text.substr(0, open)).append(Evaluate(text.substr(open + 1, close - open - 1), scope));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

bool IsTrue(std::string_view value) {
    // Judges the text, not the number: "-0" would count as true, so ToText must not produce it.
    return !value.empty() && value != "0" && value != "none";
}

double ToNumber(std::string_view value) {
    double number = 0;
    const auto [end, failure] = std::from_chars(value.begin(), value.end(), number);
    // The parser also reads "inf" and "nan", with which no size, count or loop makes sense.
    if (failure != std::errc() || end != value.end() || !std::isfinite(number))
        throw Error(fmt::format("\"{}\" is not a number", value));
    return number;
}

// Rounds to four decimals. Since each step of a calculation passes through here, 1 / 3 * 3 gives
// 0.9999.
std::string ToText(double number) {
    constexpr double Precision = 1e4;
    // Adding zero turns a negative zero into the plain one.
    return fmt::format("{}", std::round(number * Precision) / Precision + 0.0);
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(Blanks); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(Blanks, start);
        words.emplace_back(text.substr(start, end - start));
        // After the last word `end` is npos, and searching from there gives npos again, which ends
        // the loop.
        start = text.find_first_not_of(Blanks, end);
    }
    return words;
}

std::vector<double> Numbers(std::string_view text) {
    std::vector<double> numbers;
    for (const std::string& word : Words(text)) numbers.push_back(ToNumber(word));
    return numbers;
}

} // namespace Bake

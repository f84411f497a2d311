/*
 * Replaces the references in an attribute's text with parameter values and computed sums. Run
 * copies plain text up to each dollar sign and hands the rest to Reference, which picks a name, a
 * sum or a literal sign. Sums are worked out while they are read, by Sum, Product and Factor
 * calling each other in order of precedence. All of them consume the same m_Rest, so each call
 * starts where the last one stopped.
 */
#include "engine/Scene/LayoutVariables.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

bool IsLetter(char character) {
    return std::isalpha(static_cast<unsigned char>(character)) != 0;
}

// Writes the shortest fixed-point text that reads back as the same float: 6 / 2 gives "3" and 7 /
// 2 gives "3.5". Division by zero ends here, as its infinity or NaN is not finite.
std::string NumberText(double number) {
    if (!std::isfinite(static_cast<float>(number))) throw std::invalid_argument("a sum has no finite result");
    std::array<char, 64> digits{};
    const float value = number == 0 ? 0 : static_cast<float>(number); // Never "-0".
    return {digits.data(),
            std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed).ptr};
}

/// Reads one attribute from left to right.
class Substitution {
public:
    Substitution(std::string_view text, const LayoutVariables& variables) : m_Rest(text), m_Variables(variables) {}

    std::string Run() {
        std::string result;
        for (std::size_t dollar = m_Rest.find('$'); dollar != std::string_view::npos; dollar = m_Rest.find('$')) {
            result += m_Rest.substr(0, dollar);
            m_Rest.remove_prefix(dollar + 1);
            // The value goes straight to the result and is not scanned again, so a dollar sign
            // inside it stays as it is.
            result += Reference();
        }
        return result += m_Rest;
    }

private:
    /// What follows a dollar sign. Before a digit, as in a price, the sign stands for itself.
    std::string Reference() {
        if (m_Rest.starts_with('(')) return NumberText(Factor());
        if (m_Rest.starts_with('{')) {
            const std::size_t end = m_Rest.find('}');
            if (end == std::string_view::npos) throw std::invalid_argument("'${' is never closed");
            // Braces set a name apart from letters that follow. For "{ab}c" end is 3: four
            // characters are taken, "ab" is looked up and "c" remains.
            return ValueOf(Take(end + 1).substr(1, end - 1));
        }
        if (!m_Rest.empty() && IsLetter(m_Rest.front())) return ValueOf(Name());
        // The second sign of a pair is consumed, so "$$name" becomes the plain text "$name".
        if (m_Rest.starts_with('$')) Take(1);
        return "$";
    }

    // Works from left to right, so 10 - 4 - 3 is 6 - 3 = 3. It stops at the first symbol it does
    // not know and leaves that to the caller.
    double Sum() {
        for (double sum = Product();;) {
            if (Accept('+'))
                sum += Product();
            else if (Accept('-'))
                sum -= Product();
            else
                return sum;
        }
    }

    double Product() {
        for (double product = Factor();;) {
            if (Accept('*'))
                product *= Factor();
            else if (Accept('/'))
                product /= Factor();
            else if (Accept('%'))
                product = std::fmod(product, Factor());
            else
                return product;
        }
    }

    // Signs and floor take just one factor: floor(7 / 2) * 2 is 3 * 2 = 6, while floor 7 / 2 is
    // 3.5.
    double Factor() {
        if (Accept('-')) return -Factor();
        if (Accept('(')) {
            const double inner = Sum();
            if (!Accept(')')) throw std::invalid_argument("a sum lacks its ')'");
            return inner;
        }
        // Inside a sum the dollar sign before a name is optional.
        Accept('$');
        if (m_Rest.empty() || !IsLetter(m_Rest.front())) return TakeNumber(m_Rest);
        const std::string_view name = Name();
        if (name == "floor") return std::floor(Factor());
        std::string_view value = ValueOf(name);
        const double number = TakeNumber(value);
        // The parameter has to be a number to its last character: "12" passes, "12px" leaves "px"
        // and throws.
        if (!value.empty()) throw std::invalid_argument("'" + std::string(name) + "' is not one number");
        return number;
    }

    // Moves the view past the number it read, so callers can see what is left over.
    static double TakeNumber(std::string_view& text) {
        double number = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
        if (result.ec != std::errc())
            throw std::invalid_argument("a sum needs a number at '" + std::string(text) + "'");
        text.remove_prefix(result.ptr - text.data());
        return number;
    }

    const std::string& ValueOf(std::string_view name) const {
        const auto found = m_Variables.find(name);
        if (found == m_Variables.end())
            throw std::invalid_argument("there is no parameter '" + std::string(name) + "'");
        return found->second;
    }

    std::string_view Name() {
        std::size_t length = 0;
        while (length < m_Rest.size() && std::isalnum(static_cast<unsigned char>(m_Rest[length]))) ++length;
        return Take(length);
    }

    // Skips spaces even when the symbol is not there, which lets the parser try one symbol after
    // another.
    bool Accept(char symbol) {
        while (m_Rest.starts_with(' ')) Take(1);
        return m_Rest.starts_with(symbol) && !Take(1).empty();
    }

    std::string_view Take(std::size_t length) {
        const std::string_view taken = m_Rest.substr(0, length);
        m_Rest.remove_prefix(length);
        return taken;
    }

    std::string_view m_Rest;
    const LayoutVariables& m_Variables;
};

} // namespace

std::string Substitute(std::string_view text, const LayoutVariables& variables) {
    return Substitution(text, variables).Run();
}

} // namespace Engine

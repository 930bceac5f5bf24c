/*
 * Evaluates the expressions in content attributes. Values are passed about as text and turned into
 * numbers or colours only by the operation that needs them, so one variable can hold any of these.
 * `Reader` computes while it parses, consuming the text from the left without building a tree,
 * which means that every part it reads is also evaluated. `Substitute` finds expressions within
 * ordinary text, while `Evaluate` takes the whole text as one.
 */
#include "bake/source/Expression.h"

#include "engine/scene/Fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <numbers>

namespace spire {
namespace {

using Values = std::vector<std::string>;

double Number(std::string_view value) {
    return ParseField<double>(value);
}

// Eight decimals hide the last bits, in which mathematical libraries differ.
std::string Value(double number) {
    // Division by zero and the root of a negative number end here, since they give an infinity or
    // a NaN instead of failing themselves.
    if (!std::isfinite(number))
        throw Failure("the result is not a number");
    return ToText(std::round(number * 1e8) / 1e8);
}

std::string Mix(std::string_view from, std::string_view to, double share) {
    // The first value alone decides: if it reads as a number the second must be one too, otherwise
    // both must be colours.
    if (ParseNumber<double>(from))
        return Value(std::lerp(Number(from), Number(to), share));
    const Color mixed = Lerp(ParseField<Color>(from), ParseField<Color>(to), static_cast<float>(share));
    // The swap makes the lowest byte of `Pack` print first. A final FF is left out, so "#336699FF"
    // becomes "#336699".
    const std::string text = fmt::format("#{:08X}", __builtin_bswap32(mixed.Pack()));
    return text.ends_with("FF") ? text.substr(0, 7) : text;
}

std::string Nth(const std::vector<std::string_view>& items, double index) {
    if (items.empty() || index < 0)
        throw Failure("there is no item {0}", index);
    // Cuts off the fraction and wraps around: of three items, index 4 gives the second. Only a
    // negative index or an empty list fails.
    return std::string(Trim(items[static_cast<size_t>(index) % items.size()]));
}

struct Function {
    std::string_view name;
    size_t arity;
    // May index the values up to `arity` without a check, because `Call` compares the count first.
    std::string (*call)(const Values&, Random&);
};

constexpr double kRadians = std::numbers::pi / 180;

// Angles are in degrees both ways. `item` splits at commas and `word` takes words, so item('red,
// green', 1) gives "green", trimmed by `Nth`.
constexpr Function kFunctions[] = {
    {"abs", 1, [](const Values& v, Random&) { return Value(std::abs(Number(v[0]))); }},
    {"atan2", 2, [](const Values& v, Random&) { return Value(std::atan2(Number(v[0]), Number(v[1])) / kRadians); }},
    {"cos", 1, [](const Values& v, Random&) { return Value(std::cos(Number(v[0]) * kRadians)); }},
    {"floor", 1, [](const Values& v, Random&) { return Value(std::floor(Number(v[0]))); }},
    {"item", 2, [](const Values& v, Random&) { return Nth(Split(v[0], ','), Number(v[1])); }},
    {"max", 2, [](const Values& v, Random&) { return Value(std::max(Number(v[0]), Number(v[1]))); }},
    {"min", 2, [](const Values& v, Random&) { return Value(std::min(Number(v[0]), Number(v[1]))); }},
    {"mix", 3, [](const Values& v, Random&) { return Mix(v[0], v[1], Number(v[2])); }},
    {"rand", 2, [](const Values& v, Random& random) { return Mix(v[0], v[1], random.Value()); }},
    {"round", 1, [](const Values& v, Random&) { return Value(std::round(Number(v[0]))); }},
    {"sin", 1, [](const Values& v, Random&) { return Value(std::sin(Number(v[0]) * kRadians)); }},
    {"sqrt", 1, [](const Values& v, Random&) { return Value(std::sqrt(Number(v[0]))); }},
    {"word", 2, [](const Values& v, Random&) { return Nth(Words(v[0]), Number(v[1])); }},
};

bool AreEqual(std::string_view a, std::string_view b) {
    // "1.0" equals "1" as a number. The first test is needed because two texts that aren't numbers
    // would both parse to nothing, and nothing equals nothing.
    return a == b || (ParseNumber<double>(a) && ParseNumber<double>(a) == ParseNumber<double>(b));
}

struct Operator {
    std::string_view sign;
    // The higher, the tighter it binds: 2 + 3 * 4 is 14, as "*" has 5 and "+" has 4.
    int strength;
    double (*apply)(std::string_view, std::string_view);
};

// Some are words, because XML has no place for "<" and "&". Longer signs come before their beginnings.
constexpr Operator kOperators[] = {
    {"or", 1, [](auto a, auto b) -> double { return IsTrue(a) || IsTrue(b); }},
    {"and", 2, [](auto a, auto b) -> double { return IsTrue(a) && IsTrue(b); }},
    {"==", 3, [](auto a, auto b) -> double { return AreEqual(a, b); }},
    {"!=", 3, [](auto a, auto b) -> double { return !AreEqual(a, b); }},
    {">=", 3, [](auto a, auto b) -> double { return Number(a) >= Number(b); }},
    {">", 3, [](auto a, auto b) -> double { return Number(a) > Number(b); }},
    {"le", 3, [](auto a, auto b) -> double { return Number(a) <= Number(b); }},
    {"lt", 3, [](auto a, auto b) -> double { return Number(a) < Number(b); }},
    {"+", 4, [](auto a, auto b) { return Number(a) + Number(b); }},
    {"-", 4, [](auto a, auto b) { return Number(a) - Number(b); }},
    {"*", 5, [](auto a, auto b) { return Number(a) * Number(b); }},
    {"/", 5, [](auto a, auto b) { return Number(a) / Number(b); }},
    {"%", 5, [](auto a, auto b) { return std::fmod(Number(a), Number(b)); }},
    {"^", 6, [](auto a, auto b) { return std::pow(Number(a), Number(b)); }},
};

bool IsNameCharacter(char c) {
    // The cast matters, as `isalnum` is undefined for a negative char, which bytes beyond ASCII
    // can be.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Evaluates as it reads, by precedence climbing.
class Reader {
public:
    Reader(std::string_view text, const Scope& scope, Random& random)
        : m_Rest(text), m_Scope(scope), m_Random(random) {}

    std::string Substituted() {
        std::string text;
        for (size_t dollar; (dollar = m_Rest.find('$')) != m_Rest.npos;) {
            text += Take(dollar);
            Take(1);
            // "$$" stands for one dollar: with price = 5, "Cost: $$$price" becomes "Cost: $5".
            // What is put in isn't searched for further dollars.
            if (m_Rest.starts_with('$'))
                text += Take(1);
            else
                text += m_Rest.starts_with('(') ? Operand() : m_Scope.Get(TakeWhile(IsNameCharacter));
        }
        return text.append(m_Rest);
    }

    std::string Whole() {
        std::string value = Choice();
        // Whatever is left unread is an error, so "1 2" fails instead of giving 1.
        if (!Trim(m_Rest).empty())
            throw Failure("cannot make sense of \"{0}\"", m_Rest);
        return value;
    }

private:
    std::string_view Take(size_t count) { return std::exchange(m_Rest, m_Rest.substr(count)).substr(0, count); }

    template <class Predicate>
    std::string_view TakeWhile(Predicate predicate) {
        return Take(static_cast<size_t>(std::ranges::find_if_not(m_Rest, predicate) - m_Rest.begin()));
    }

    bool Accept(std::string_view sign) {
        TakeWhile([](char c) { return std::isspace(static_cast<unsigned char>(c)); });
        // Blanks before the sign are consumed even if the sign doesn't follow; the sign itself is
        // consumed only on a match.
        return m_Rest.starts_with(sign) && (Take(sign.size()), true);
    }

    void Expect(std::string_view sign) {
        if (!Accept(sign))
            throw Failure("expected \"{0}\" at \"{1}\"", sign, m_Rest);
    }

    std::string Choice() {
        std::string value = Binary(1);
        if (!Accept("?"))
            return value;
        // Both branches are read and therefore evaluated, whichever is chosen. An unknown variable
        // fails in either, and a `rand` in either draws a number.
        std::string yes = Choice();
        Expect(":");
        std::string no = Choice();
        return IsTrue(value) ? yes : no;
    }

    std::string Binary(int weakest) {
        std::string left = Operand();
        // The strength is tested first, because `Accept` consumes the sign. An operator too weak
        // for this level is left for the caller.
        const auto comesNext = [&](const Operator& next) { return next.strength >= weakest && Accept(next.sign); };
        for (const Operator* next; (next = std::ranges::find_if(kOperators, comesNext)) != std::end(kOperators);)
            left = Value(next->apply(left, Binary(next->strength + 1)));
        return left;
    }

    std::string Operand() {
        // A leading sign binds tighter than any operator between values, so -2 ^ 2 is 4, and !a ==
        // b compares the negated a.
        if (Accept("-"))
            return ToText(-Number(Operand()));
        if (Accept("!"))
            return IsTrue(Operand()) ? "0" : "1";
        if (Accept("(")) {
            std::string value = Choice();
            Expect(")");
            return value;
        }
        if (Accept("'")) {
            // Kept exactly, blanks included. There is no escape, so a quoted text can't contain a
            // quote.
            std::string text(TakeWhile([](char c) { return c != '\''; }));
            Expect("'");
            return text;
        }
        // The dollar is optional inside an expression: $(a + $b) reads both variables.
        Accept("$");
        const std::string_view word = TakeWhile([](char c) { return IsNameCharacter(c) || c == '.' || c == '#'; });
        if (word.empty())
            throw Failure("expected a value at \"{0}\"", m_Rest);
        // Only a word that begins with a letter is a name. Others, such as 0.5 or #336699, stand
        // for themselves.
        if (!std::isalpha(static_cast<unsigned char>(word[0])))
            return std::string(word);
        return Accept("(") ? Call(word) : m_Scope.Get(word);
    }

    std::string Call(std::string_view name) {
        // Reads at least one argument, so a function without any can't be called. They are
        // evaluated from left to right, before the name is looked up.
        Values arguments{Choice()};
        while (Accept(","))
            arguments.push_back(Choice());
        Expect(")");
        const auto* function = std::ranges::find(kFunctions, name, &Function::name);
        if (function == std::end(kFunctions) || function->arity != arguments.size())
            throw Failure("there is no function {0} of {1} values", name, arguments.size());
        return function->call(arguments, m_Random);
    }

    // What is still to be read. It is a view, so the text must outlive the reader.
    std::string_view m_Rest;
    const Scope& m_Scope;
    Random& m_Random;
};

} // namespace

const std::string& Scope::Get(std::string_view name) const {
    // The nearest scope wins, and the outermost one reports a missing name.
    if (const auto found = variables.find(name); found != variables.end())
        return found->second;
    if (!outer)
        throw Failure("there is no variable \"{0}\"", name);
    return outer->Get(name);
}

std::string Evaluate(std::string_view expression, const Scope& scope, Random& random) {
    return Reader(expression, scope, random).Whole();
}

std::string Substitute(std::string_view text, const Scope& scope, Random& random) {
    return Reader(text, scope, random).Substituted();
}

bool IsTrue(std::string_view value) {
    // Compares text, not numbers: "0" is false, but "0.0" and "no" are true.
    return !value.empty() && value != "0" && value != "false";
}

} // namespace spire

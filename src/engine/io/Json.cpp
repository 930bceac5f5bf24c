/*
 * Reads JSON through the event interface of nlohmann/json and writes it back as compact text.
 * While parsing, `Builder` keeps a stack of the open lists and objects and hands each finished
 * value to the one around it, until the outermost becomes the result. `Writer` walks a finished
 * value recursively and leaves strings and reals to the library.
 */
#include "engine/io/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace spire {
namespace {

// Builds a value from the parser's events.
class Builder : public nlohmann::json::json_sax_t {
public:
    Json TakeValue() { return std::move(m_Value); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    // The parser reports whole numbers without a minus sign here. 9223372036854775807 still fits
    // and stays an integer, while 9223372036854775808 becomes a real and may lose digits.
    bool number_unsigned(uint64_t value) override {
        return Add(std::in_range<int64_t>(value) ? Json(value) : Json(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }

    bool start_array(size_t) override { return Open(); }
    // The items are moved out while the argument is built, before `Close` pops the container that
    // held them.
    bool end_array() override { return Close(Json::List(std::move(m_Open.back().items))); }
    bool start_object(size_t) override { return Open(); }
    bool end_object() override { return Close(Json::Record(std::move(m_Open.back().members))); }
    bool key(std::string& name) override {
        // The member starts with a null value, which the next `Add` at this level fills in.
        m_Open.back().members.push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
        // Throwing carries the position out through the parser to `Json::Parse`, which turns it
        // into a failed result.
        throw Failure("not valid JSON at byte {0}", position);
    }

private:
    // Its kind is not stored. In an object a key comes before each value, so `members` is not
    // empty whenever `Add` looks. An empty container gets its kind from the closing event.
    struct Container {
        Json::Items items;
        Json::Members members;
    };

    // For {"a":[1]}, 1 goes into the list's `items`. Closing the list puts it into member "a", and
    // closing the object leaves the stack empty, so the object becomes `m_Value`.
    bool Add(Json value) {
        if (m_Open.empty())
            m_Value = std::move(value);
        else if (Container& open = m_Open.back(); open.members.empty())
            open.items.push_back(std::move(value));
        else
            open.members.back().value = std::move(value);
        return true;
    }

    bool Open() {
        // The 64th level still opens and the 65th is refused. This also bounds the recursion of
        // `Writer` on parsed values.
        if (m_Open.size() == Json::kMaxDepth)
            throw Failure("JSON nested more than {0} deep", Json::kMaxDepth);
        m_Open.emplace_back();
        return true;
    }

    bool Close(Json container) {
        // Popped first, so that `Add` sees the parent and not the container being closed.
        m_Open.pop_back();
        return Add(std::move(container));
    }

    std::vector<Container> m_Open;
    Json m_Value;
};

class Writer {
public:
    explicit Writer(std::string& text) : m_Text(text) {}

    void Write(const Json& json) {
        if (const auto* members = json.AsRecord())
            WriteAll('{', *members, '}');
        else if (const auto* items = json.AsList())
            WriteAll('[', *items, ']');
        else if (const auto* integer = json.AsInteger())
            m_Text += std::to_string(*integer);
        else if (const auto* text = json.AsString())
            WriteScalar(*text);
        else if (const auto* real = json.AsReal())
            WriteScalar(*real);
        else
            m_Text += json.IsNull() ? "null" : *json.AsBool() ? "true" : "false";
    }

private:
    void Write(const Json::Member& member) {
        WriteScalar(member.key);
        m_Text += ':';
        Write(member.value);
    }

    void WriteAll(char open, const auto& entries, char close) {
        m_Text += open;
        for (const auto& entry : entries) {
            // The entries lie in a vector, so only the first has the address of `data()` and goes
            // without a comma.
            if (&entry != entries.data())
                m_Text += ',';
            Write(entry);
        }
        m_Text += close;
    }

    void WriteScalar(const nlohmann::json& value) {
        // The arguments ask for no indentation, leave non-ASCII text as it is and replace
        // malformed UTF-8 where the default would throw. A real 2.0 is written as "2.0", so it
        // reads back as a real.
        m_Text += value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    std::string& m_Text;
};

} // namespace

Json Json::List(Items items) {
    Json json;
    json.m_Value = std::move(items);
    return json;
}

Json Json::Record(Members members) {
    Json json;
    json.m_Value = std::move(members);
    return json;
}

Result<Json> Json::Parse(std::string_view text) {
    // The parser would take a zero byte for the end of the text.
    if (const size_t zero = text.find('\0'); zero != text.npos)
        return Failure("not valid JSON at byte {0}", zero + 1);
    try {
        Builder builder;
        nlohmann::json::sax_parse(text, &builder);
        return builder.TakeValue();
    } catch (const Failure& failure) {
        return failure;
    }
}

std::string Json::ToText() const {
    std::string text;
    Writer(text).Write(*this);
    return text;
}

const Json& Json::operator[](std::string_view key) const {
    static const Json s_Null;
    if (const Members* members = AsRecord()) {
        // Searched from the back: for {"a":1,"a":2} the key "a" gives 2. The reference points into
        // this value, or to the shared null, which is also the answer for a value that is not an
        // object.
        const auto last =
            std::find_if(members->rbegin(), members->rend(), [&](const Member& member) { return member.key == key; });
        if (last != members->rend())
            return last->value;
    }
    return s_Null;
}

bool Json::operator==(const Json& other) const {
    // Kinds are compared first, so the integer 1 differs from the real 1.0. Objects with the same
    // members in another order differ too.
    return m_Value == other.m_Value;
}

} // namespace spire

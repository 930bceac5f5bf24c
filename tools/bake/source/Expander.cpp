/*
 * Expands a source in a single pass in document order, appending the finished elements to an
 * output list. Directives either change the state that later elements see, such as variables,
 * styles and macros, or expand their children into the same list; anything else is copied with its
 * text and attributes filled in. A definition therefore has to come before its use. Variables end
 * with their scope, while macros, styles and the set of included files last for the whole
 * expansion. The current call and the current place in the root's file are switched and restored
 * around nested work.
 */
#include "bake/source/Expander.h"

#include "bake/source/Expression.h"
#include "engine/scene/Fields.h"

#include <algorithm>
#include <set>

namespace spire {
namespace {

// The outermost call has depth 0. Past this limit a macro that uses itself ends in an error
// instead of exhausting the stack.
constexpr int kMaxCallDepth = 64;

using Elements = std::vector<Element>;

// Cuts "content/ui/menu.xml:12" at its last colon. The view points into `element.where` and must
// not outlive it.
std::string_view FileOf(const Element& element) {
    return std::string_view(element.where).substr(0, element.where.rfind(':'));
}

// One use of a macro, while its body is being expanded.
struct Call {
    // A `Call` lives on the stack of `CallMacro`, and `m_Call` points to the innermost one in
    // effect. These references hold because the user's element and scope outlast the call.
    const Element& element;
    const Scope& scope;
    Call* caller;
    int depth;
    // The attributes that are not parameters, and the element of the body that takes them.
    std::vector<Element::Attribute> rest;
    // Compared by address in `Head`, so it must point into the macro's own body and not into a
    // copy.
    const Element* receiver;
    bool placedChildren = false;
};

class Expander {
public:
    Expander(const Element& root, const SourceReader& read) : m_Read(read), m_File(FileOf(root)), m_Where(root.where) {}

    void ExpandAll(const Elements& elements, Scope& scope, Elements& out) {
        // Starts as true, so an <else> with no <if> before it makes nothing.
        bool lastTestHeld = true;
        for (const Element& element : elements) {
            // What a library makes is blamed on the line of our own file that asked for it.
            const std::string outerWhere = m_Where;
            if (FileOf(element) == m_File)
                m_Where = element.where;
            if (element.name == "if" || element.name == "else") {
                const bool open = element.name == "if" || !lastTestHeld;
                const bool holds = open && Test(element, scope);
                // Once a branch has held, this stays true and closes every later <else> up to the
                // next <if>. With tests 0, 1 and a plain <else>, the second branch is taken and
                // the third skipped. The test of a closed branch isn't evaluated, so it draws no
                // random numbers.
                lastTestHeld = !open || holds;
                if (holds)
                    ExpandAll(element.children, scope, out);
            } else {
                ExpandOne(element, scope, out);
            }
            m_Where = outerWhere;
        }
    }

private:
    void ExpandOne(const Element& element, Scope& scope, Elements& out) {
        // The built-in names are tried before the macros, so a macro can't replace one of them. A
        // <define> or <style> only stores a pointer here; its content is expanded at each use, and
        // the source must stay alive until then.
        if (element.name == "include")
            Include(element, scope, out);
        else if (element.name == "define")
            m_Macros[element.Require("macro")] = &element;
        else if (element.name == "style")
            m_Styles[element.Require("name")] = &element;
        else if (element.name == "let")
            Let(element, scope);
        else if (element.name == "repeat" || element.name == "for")
            Loop(element, scope, out);
        else if (element.name == "children")
            PlaceChildren(element, out);
        else if (const auto macro = m_Macros.find(element.name); macro != m_Macros.end())
            CallMacro(*macro->second, element, scope, out);
        else
            out.push_back(Plain(element, scope));
    }

    Element Plain(const Element& element, const Scope& scope) {
        Element plain = Head(element, scope);
        // A scope of its own keeps a <let> among the children from reaching the siblings of this
        // element.
        Scope inner{&scope};
        ExpandAll(element.children, inner, plain.children);
        return plain;
    }

    // The element without its children: its styles, then its own attributes, then those handed on by a macro's user.
    Element Head(const Element& element, const Scope& scope) {
        Element head{.name = element.name, .text = Fill(element, element.text, scope), .where = m_Where};
        const auto apply = [&](const std::string& name, const std::string& value) {
            // A value with a colon isn't a list of style names and is kept as an ordinary
            // attribute.
            if (name == "style" && value.find(':') == value.npos)
                ApplyStyles(value, element, scope, head);
            else
                head.Set(name, value);
        };
        if (const std::string* styles = element.Find("style"))
            apply("style", Fill(element, *styles, scope));
        for (const auto& [name, value] : element.attributes) {
            if (name != "style" && name != "rest")
                head.Set(name, Fill(element, value, scope));
        }
        // These values were filled in the user's scope when the macro was called, so they aren't
        // filled again. Coming last, they win over what the macro wrote.
        if (m_Call && m_Call->receiver == &element) {
            for (const auto& [name, value] : m_Call->rest)
                head.Set(name, value);
        }
        return head;
    }

    void ApplyStyles(std::string_view names, const Element& user, const Scope& scope, Element& head) {
        for (const std::string_view name : Words(names)) {
            const auto style = m_Styles.find(std::string(name));
            if (style == m_Styles.end())
                throw Error(user, Format("there is no style \"{0}\"", name));
            // `Head` resolves the style's own "style" first, so styles can build on others. Their
            // values are filled in the scope of the element that uses them. Among several names,
            // the later one wins.
            for (const auto& [attribute, value] : Head(*style->second, scope).attributes) {
                if (attribute != "name")
                    head.Set(attribute, value);
            }
        }
    }

    void Include(const Element& element, Scope& scope, Elements& out) {
        const std::string path = Fill(element, element.Require("file"), scope);
        // The path is recorded before its content is expanded, so files that include each other
        // come to an end, and a second <include> makes nothing. The lambda returns a pointer
        // because returning the element would copy it, and macros keep pointers into the original.
        if (m_Included.insert(path).second)
            ExpandAll(At(element, [&] { return &m_Read(path); })->children, scope, out);
    }

    void Let(const Element& element, Scope& scope) {
        // Goes in order, so a later attribute can use an earlier one. It writes to the innermost
        // scope only and thus hides an outer variable of the same name without changing it.
        for (const auto& [name, value] : element.attributes)
            scope.variables[name] = Fill(element, value, scope);
    }

    bool Test(const Element& element, const Scope& scope) {
        // An <else> without a test counts as true; an <if> must have one.
        const std::string test = element.name == "if" ? element.Require("test") : element.Get("test", "1");
        return IsTrue(At(element, [&] { return Evaluate(test, scope, m_Random); }));
    }

    void Loop(const Element& element, const Scope& scope, Elements& out) {
        // The loop's own attributes are filled once, before the first pass, and can't use the
        // loop's variables.
        const Element head = Head(element, scope);
        const bool counts = element.name == "repeat";
        // In a <repeat>, "var" names the counter and there is no item to name. In a <for>, "var"
        // names the item or its words, and "index" the counter, which is "i" if not given.
        // Counting starts at 0.
        const std::string names = head.Get(counts ? "" : "var", ""), index = head.Get(counts ? "var" : "index", "i");
        head.Require(counts ? "count" : "in");
        auto items = ReadAttribute(head, "in", std::vector<std::string>());
        if (counts)
            items.resize(ReadAttribute<size_t>(head, "count", 0));

        // With a seed of its own, a scatter stays as it is whatever is written around it.
        const Random outerRandom = m_Random;
        if (head.Find("seed"))
            m_Random = Random(ReadAttribute<uint64_t>(head, "seed", 0));
        for (size_t i = 0; i < items.size(); ++i) {
            Scope inner{&scope, {{index, ToText(i)}}};
            Bind(head, Words(names), items[i], inner);
            ExpandAll(element.children, inner, out);
        }
        if (head.Find("seed"))
            m_Random = outerRandom;
    }

    // One name takes the whole item; several take a word each.
    static void Bind(const Element& loop, const std::vector<std::string_view>& names, std::string_view item,
                     Scope& scope) {
        // With the names "item price", the item "sword 10" gives item = sword and price = 10.
        // Words beyond the names are ignored, while too few are an error.
        const auto values = names.size() == 1 ? std::vector{item} : Words(item);
        if (values.size() < names.size())
            throw loop.Error("the item \"{0}\" needs {1} words", item, names.size());
        for (size_t i = 0; i < names.size(); ++i)
            scope.variables[std::string(names[i])] = values[i];
    }

    void CallMacro(const Element& macro, const Element& element, const Scope& scope, Elements& out) {
        // Filled while `m_Call` is still the caller. If this element is itself the receiver of an
        // outer macro, the attributes handed on there arrive here and can become parameters.
        const Element head = Head(element, scope);
        Call call{element, scope, m_Call, m_Call ? m_Call->depth + 1 : 0, {}, Receiver(macro)};
        if (call.depth > kMaxCallDepth)
            throw Error(element, "the macro uses itself without end");

        // Lies inside the user's scope, so the macro's body can also read the variables visible
        // where it is used.
        Scope inner{&scope};
        for (const auto& [name, value] : head.attributes) {
            if (macro.Find(name))
                inner.variables[name] = value;
            else
                call.rest.push_back({name, value});
        }
        for (const auto& [name, fallback] : macro.attributes) {
            // A fallback may refer to parameters that are already set: with height="$(width / 2)"
            // and a given width of 60, height becomes 30.
            if (name != "macro" && !inner.variables.contains(name))
                inner.variables[name] = Fill(macro, fallback, inner);
        }
        if (!call.rest.empty() && !call.receiver)
            throw Error(element, Format("takes no attribute \"{0}\"", call.rest.front().name));

        // `out` may already hold earlier siblings, so this marks where the macro's own elements
        // begin.
        const size_t first = out.size();
        m_Call = &call;
        ExpandAll(macro.children, inner, out);
        if (!call.placedChildren && !element.children.empty()) {
            if (first == out.size())
                throw Error(element, "has no place for children");
            // Without a <children> reached in the body, they go into the first element made. This
            // must run before `m_Call` is reset, as it works on the current call.
            PlaceChildren(element, out[first].children);
        }
        m_Call = call.caller;
    }

    // The element marked rest="", or else the first that the macro makes.
    static const Element* Receiver(const Element& macro) {
        if (const Element* marked = Marked(macro))
            return marked;
        const auto first =
            std::ranges::find_if(macro.children, [](const Element& child) { return child.name != "let"; });
        const std::set<std::string_view> directives{"if", "repeat", "for", "children"};
        // A directive makes no single element that could take the attributes. The result is then
        // null, and `CallMacro` rejects any attribute that isn't a parameter.
        return first == macro.children.end() || directives.contains(first->name) ? nullptr : &*first;
    }

    static const Element* Marked(const Element& element) {
        for (const Element& child : element.children) {
            // Searches depth first, so the first mark in document order counts.
            if (const Element* marked = child.Find("rest") ? &child : Marked(child))
                return marked;
        }
        return nullptr;
    }

    // They are expanded as if they stood where they were written.
    void PlaceChildren(const Element& element, Elements& out) {
        if (!m_Call)
            throw Error(element, "stands outside a macro");
        // While the children expand, the caller is the current call, so a <children> among them
        // means the outer macro's children. They see the variables of the user and not the macro's
        // parameters.
        Call& call = *std::exchange(m_Call, m_Call->caller);
        call.placedChildren = true;
        Scope inner{&call.scope};
        ExpandAll(call.element.children, inner, out);
        m_Call = &call;
    }

    std::string Fill(const Element& element, const std::string& text, const Scope& scope) {
        return At(element, [&] { return Substitute(text, scope, m_Random); });
    }

    template <class Step>
    std::invoke_result_t<Step> At(const Element& element, Step step) {
        // Expressions fail without knowing where they stand; this adds the place of the element to
        // their message.
        try {
            return step();
        } catch (const Failure& failure) {
            throw Error(element, failure.what());
        }
    }

    Failure Error(const Element& element, std::string_view message) const {
        // For an element of a library, `m_Where` is still the line in the root's file that led
        // there, so the message names both places.
        return element.Error("{0}{1}", message, element.where == m_Where ? "" : Format(" (used at {0})", m_Where));
    }

    const SourceReader& m_Read;
    std::string m_File;
    std::string m_Where;
    Random m_Random;
    Call* m_Call = nullptr;
    std::map<std::string, const Element*> m_Macros;
    std::map<std::string, const Element*> m_Styles;
    std::set<std::string> m_Included;
};

} // namespace

Element Expand(const Element& root, const SourceReader& read) {
    // The root's own attributes and text are taken as written; only its children are expanded.
    Element expanded{root.name, root.attributes, {}, root.text, root.where};
    Scope scope;
    Expander(root, read).ExpandAll(root.children, scope, expanded.children);
    return expanded;
}

} // namespace spire

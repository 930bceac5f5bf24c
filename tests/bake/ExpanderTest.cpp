/*
 * Checks how expressions in `$` text are evaluated and how macros, styles, variables and loops
 * turn into plain elements. One library document, parsed once, answers the include of each body,
 * and the result is compared as XML or by part of its failure message. Line numbers in the
 * expected messages count lines of the strings written here, so a line added to the library shifts
 * them.
 */
#include "bake/source/Expander.h"
#include "bake/source/Expression.h"

#include <gmock/gmock.h>

namespace spire {
namespace {

using testing::HasSubstr;

const Element s_Library = *Element::Parse(R"(<library>
    <let ink="#102030"/>
    <style name="big" size="40" color="$ink"/>
    <define macro="label" text="?" shout="$text!"><rect><Text text="$shout" rest=""/></rect></define>
    <define macro="panel" gap="1"><rect size="5"><rect pos="$gap"><children/></rect></rect></define>
    <define macro="broken"><rect pos="$nothing"/></define>
    <define macro="endless"><endless/></define>
    </library>)",
                                          "library.xml");

Element Expanded(std::string_view body) {
    return Expand(*Element::Parse(Format("<b><include file=\"l\"/>\n{0}</b>", body), "a.xml"),
                  [](const std::string&) -> const Element& { return s_Library; });
}

TEST(Expression, Evaluates) {
    const Scope scope{nullptr, {{"n", "3"}, {"list", "a b, c"}}};
    Random random;
    // The results pin the precedence: 8 / 2 / 2 groups from the left, and the minus binds before
    // the power, so with n = 3 the second case is 2 ^ 2 % 3 = 1.
    const std::pair<const char*, const char*> cases[] = {
        {"$(1 + 2 * n - 8 / 2 / 2)", "5"},
        {"$(-(n - 5) ^ 2 % 3)", "1"},
        {"$n$$ $(cos(90)) $(0.1 + 0.2)", "3$ 0 0.3"},
        {"$(n > 2 and n lt 3 or !n ? 'yes' : n == 3.0 ? 'three' : 'no')", "three"},
        {"$(word(item(list, 2), 1))", "b"},
        {"$(mix(#000, #FF8000, 0.5)) $(mix(2, 4, 0.25))", "#804000 2.5"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Substitute(text, scope, random), expected) << text;
    for (const char* text : {"$(1 +)", "$(1 / 0)", "$(list + 1)", "$(sin(1, 2))", "$(1", "$m"})
        EXPECT_THROW(Substitute(text, scope, random), Failure) << text;
}

TEST(Expander, ResolvesMacrosStylesAndLoops) {
    // Children written in a call keep the caller's variables: `$gap` inside the panel gives
    // "mine", though the panel's own gap is 2. In the loop, `i` counts the rounds of `for`, not
    // those of `repeat`.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<label text="hi" style="big" size="9"><A/></label>)",
         R"(<rect><Text text="hi!" size="9" color="#102030"/><A/></rect>)"},
        {R"(<let gap="mine"/><panel gap="2" size="7"><A gap="$gap"/></panel>)",
         R"(<rect size="7"><rect pos="2"><A gap="mine"/></rect></rect>)"},
        {R"(<define macro="wide"><panel gap="3"><children/></panel></define><wide size="9"><A/></wide>)",
         R"(<rect size="9"><rect pos="3"><A/></rect></rect>)"},
        {R"(<for var="a b" in="1 2, 3 4"><repeat count="$a" var="k"><if test="k == 1"><A b="$b"/></if>
            <else test="k"><B/></else><else><C i="$i"/></else></repeat></for>)",
         R"(<C i="0"/><C i="1"/><A b="4"/><B/>)"},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(Expanded(source).ToXml(false), Format("<b>{0}</b>", expected));
}

// An element made by a macro carries the place of the call, while a mistake inside the macro names
// the library's line first.
TEST(Expander, BlamesTheLineThatCanBeMended) {
    EXPECT_EQ(Expanded("<label/>").children[0].children[0].where, "a.xml:2");
    const std::pair<const char*, const char*> cases[] = {
        {"<broken/>", "library.xml:6: <rect>: there is no variable \"nothing\" (used at a.xml:2)"},
        {"<endless/>", "uses itself without end"},
        {R"(<A style="small"/>)", "a.xml:2: <A>: there is no style \"small\""},
    };
    for (const auto& [source, message] : cases)
        EXPECT_THAT([source = source] { Expanded(source); }, testing::ThrowsMessage<Failure>(HasSubstr(message)));
}

} // namespace
} // namespace spire

/*
 * Checks the source language in three stages: text becomes a tree of statements, words are
 * evaluated in a scope, and loops and conditions are unrolled. The fixture fills a palette, two
 * languages and two variables for the last two stages.
 */
#include <gtest/gtest.h>

#include "tools/bake/source/Palettes.h"
#include "tools/bake/source/Scope.h"
#include "tools/bake/source/Texts.h"

namespace bake {
namespace {

// Writes a tree on one line: words and options follow the head after bars, children stand in
// brackets. Options come out as name->value, which tells them from words.
std::string outline(const std::vector<Statement>& statements) {
    std::string text;
    for (const Statement& statement : statements) {
        text += (text.empty() ? "" : " ") + statement.head;
        for (const std::string& word : statement.words) text += '|' + word;
        for (const auto& [name, value] : statement.options) text += '|' + name + "->" + value;
        if (!statement.children.empty()) text += '[' + outline(statement.children) + ']';
    }
    return text;
}

class BakeLanguage : public testing::Test {
protected:
    BakeLanguage() {
        palettes.add("sea", {{0, 1, 1}, {0, 0, 1}, {0, 0, 0.2f}});
        texts.add("Words", "En", R"({"hello": "Hello", "bye": "Bye"})", "En.json");
        texts.add("Words", "Fr", R"({"hello": "Salut"})", "Fr.json");
        scope.set("w", 200);
        scope.set("tone", "sea");
    }

    Palettes palettes;
    Texts texts;
    // Declared after the two it is built from, since members are initialised in this order.
    Scope scope{palettes, texts};
};

// A colon opens a child list that lasts to the end of the line, so in the second case the e after
// the semicolon belongs to c, not to a.
TEST_F(BakeLanguage, LinesBecomeATree) {
    const std::pair<const char*, const char*> cases[] = {
        {"a x k=1\n  b\n    c\n  d\ne", "a|x|k->1[b[c] d] e"},
        {"a: b; c: d; e", "a[b c[d e]]"},
        {"a: b\n  c", "a[b c]"},
        {"for i in 1: b\n  c", "for|i|in|1[b[c]]"},
        {"# note\na #fff \"x; y: # z\" (1 + 2) # note", "a|#fff|\"x; y: # z\"|(1 + 2)"},
        {"if n==1: a \\\n b", "if|n==1[a|b]"},
        {"a\n  <g>\n    <p/>\n  </g>\n  b", "a[<svg>|<g> <p/> </g> b]"},
    };
    for (const auto& [source, tree] : cases) EXPECT_EQ(outline(parseStatements(source, "f")), tree) << source;
}

// The 80 is what percentages refer to: 50%+1 is 40+1. A hyphen between plain names is part of the
// word, and choice 4 of three comes round to the first. French has no bye, so the English text
// stands in.
TEST_F(BakeLanguage, WordsHaveValues) {
    const std::pair<const char*, const char*> cases[] = {
        {"1+2*3-4-1", "2"},
        {"w-20,w/3", "180,66.6667"},
        {"50%+1", "41"},
        {"-(w>100 && !0)", "-1"},
        {"red-heart", "red-heart"},
        {"pick(4,a-b,c,d)", "a-b"},
        {"if(tone==sea,tone.light,none)", "#00ffff"},
        {"alpha(mix(white,#000,.5),.5)", "#80808080"},
        {"\"{w+1}, w\\n\"", "201, w\n"},
        {"tr(\"hello\",Fr),tr(\"bye\",Fr)", "Salut,Bye"},
    };
    for (const auto& [word, value] : cases) EXPECT_EQ(scope.value(word, 80), value) << word;
    for (const char* word : {"1/0", "2+", "foo*2", "sea.bright", "nope(1)", "min(1)", "tr(\"what\")", "", "1 2"}) {
        EXPECT_THROW(scope.value(word), std::invalid_argument) << word;
    }
}

// The index counts from 0, so the third round, n=3, gives more2. What let defines in a round does
// not reach the outer scope.
TEST_F(BakeLanguage, LoopsAndConditionsUnroll) {
    const char* source = R"(
for n in 1..3
  let twice=n*2
  if n==1: one{twice}
  else if n==2: two{twice}
  else: more{index}
for a,b in 1,x 2,y: {b}{a})";
    std::string visited;
    forEachStatement(parseStatements(source, "f"), scope, [&](const Statement& statement, const Scope& at) {
        visited += at.interpolate(statement.head) + ' ';
    });
    EXPECT_EQ(visited, "one2 two4 more2 x1 y2 ");
    EXPECT_EQ(scope.find("twice"), nullptr);
}

}  // namespace
}  // namespace bake

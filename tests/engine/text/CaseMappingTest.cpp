/*
 * Runs upper- and lower-casing over words whose result depends on the locale or changes length,
 * and checks that invalid UTF-8 comes out as U+FFFD.
 */
#include <gtest/gtest.h>

#include "engine/text/CaseMapping.h"

namespace {

struct CaseCase {
  const char* text;
  const char* locale;
  const char* upper;
  const char* lower;
};

// What a web build's back end must give too, so the cases stay plain language rules.
TEST(CaseMappingTest, FollowsTheLocalesRules) {
  for (const CaseCase& c : {
           // Turkish pairs i with İ and ı with I, so this word differs from its English row below.
           CaseCase{"istanbul", "tr", "İSTANBUL", "istanbul"},
           CaseCase{"IŞIK", "tr", "IŞIK", "ışık"},
           CaseCase{"istanbul", "en", "ISTANBUL", "istanbul"},
           CaseCase{"straße", "de", "STRASSE", "straße"},
           CaseCase{"ΟΔΟΣ", "el", "ΟΔΟΣ", "οδο\u03c2"},  // final sigma
           CaseCase{"Ёлка", "ru", "ЁЛКА", "ёлка"},
           CaseCase{"Mow", "", "MOW", "mow"},
           CaseCase{"", "fr", "", ""},
       }) {
    EXPECT_EQ(Engine::Text::ToUpper(c.text, c.locale), c.upper) << c.text << " in " << c.locale;
    EXPECT_EQ(Engine::Text::ToLower(c.text, c.locale), c.lower) << c.text << " in " << c.locale;
  }
}

TEST(CaseMappingTest, IllFormedBytesBecomeReplacementCharacters) {
  // The literals are split because a hex escape would swallow the following letter as one more
  // digit.
  EXPECT_EQ(Engine::Text::ToUpper("a\xff"
                                  "b",
                                  "en"),
            "A\xef\xbf\xbd"
            "B");
}

}  // namespace

/*
 * Runs FillTemplate and FillTemplate2 over one table of cases. The cases show that "%1" and "%g"
 * both take the first value at every occurrence and that only lower-case "%cr" becomes "\n\r". The
 * second value is placed only by FillTemplate2. Each marker's pass skips the text it has just
 * inserted, but later passes see it. The first value's "%g" and "%cr" are therefore replaced,
 * while a "%cr" in the second value stays.
 */
#include "i18n/TextTemplates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i18n/DefaultTexts.h"

namespace tarvo {
namespace {

// Holds one template with its two values and the expected output of each function, so a single row
// tests both functions.
struct TemplateCase {
  const char* name;
  std::string templateText;
  std::string value1;
  std::string value2;
  std::string filled;   // by FillTemplate with value1
  std::string filled2;  // by FillTemplate2 with both values
};

TEST(TextTemplates, MarkersAreFilledInTheirOrder) {
  const std::vector<TemplateCase> cases = {
      {"entry 1", std::string(DefaultText(1)), "Giovedi 15 Giugno 2000", "x",
       "Oggi \xE8 Giovedi 15 Giugno 2000", "Oggi \xE8 Giovedi 15 Giugno 2000"},
      {"entry 38", std::string(DefaultText(38)), "5", "natale", "Tra 5 giorni c'\xE8 %2",
       "Tra 5 giorni c'\xE8 natale"},
      {"entry 77", std::string(DefaultText(77)), "25/12/1999", "natale", "Il 25/12/1999 c'era %2",
       "Il 25/12/1999 c'era natale"},
      {"%1 twice", "%1 e %1", "a", "", "a e a", "a e a"},
      {"%g without %1", "ciao %g!", "Anna", "", "ciao Anna!", "ciao Anna!"},
      {"%cr between sentences", "Uno.%crDue.", "", "", "Uno.\n\rDue.", "Uno.\n\rDue."},
      {"look-alikes stay", "%CR #CR# %Cr %cR %G", "v", "w", "%CR #CR# %Cr %cR %G",
       "%CR #CR# %Cr %cR %G"},
      {"no markers", "Nulla da fare", "v", "w", "Nulla da fare", "Nulla da fare"},
      {"empty template", "", "v", "w", "", ""},
      {"empty value closes up", std::string(DefaultText(35)), "", "", "OGGI c'\xE8 ",
       "OGGI c'\xE8 "},
      {"%cr in the first value breaks", "%1 / %2", "a%crb", "c%crd", "a\n\rb / %2",
       "a\n\rb / c%crd"},
      {"a value is not searched again for its marker", "<%1><%g>", "%1%g", "%2", "<%1%1%g><%1%g>",
       "<%1%1%g><%1%g>"},
      {"the second value is inserted once", "%2-%2", "", "%2%2", "%2-%2", "%2%2-%2%2"},
      {"marker pieces around a value do not join", "%%11", "1", "", "%11", "%11"},
  };
  // SCOPED_TRACE adds the case name to any failure from either check.
  for (const TemplateCase& c : cases) {
    SCOPED_TRACE(c.name);
    // FillTemplate leaves "%2" as written, as the entry 38 row shows.
    EXPECT_EQ(FillTemplate(c.templateText, c.value1), c.filled);
    // For example, "%2-%2" with "%2%2" gives "%2%2-%2%2": each marker in the template is replaced
    // once and the inserted copies are not scanned again.
    EXPECT_EQ(FillTemplate2(c.templateText, c.value1, c.value2), c.filled2);
  }
}

}  // namespace
}  // namespace tarvo

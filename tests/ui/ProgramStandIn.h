#pragma once
// Until the program logic lands on this branch, the window tests run against this stand-in of
// TarvoProgram: it renders a state the test sets, records every handler called, and answers with
// the test's Outcome. To be removed once the real TarvoProgram is merged.
#include <map>
#include <string>
#include <vector>

#include "app/tarvo2000unit.h"

namespace tarvo::test {

struct ProgramScript {
  MainWindowState state;
  std::vector<std::string> calls;
  std::map<std::string, Outcome> outcomes;  // by handler name; GoOn when missing
  std::string raiseIn;                      // a handler that throws
};

ProgramScript& Script();

}  // namespace tarvo::test

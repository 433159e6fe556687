/*
 * Implements TarvoProgram so that each handler does only what the test script says. Every handler
 * passes its own name to Handle, which records the call in the shared script and throws if the
 * script names that handler in raiseIn. Otherwise Handle copies the script's state into the
 * program's state_ and answers with the scripted Outcome, or GoOn when none is set. Tests
 * therefore fill the script before triggering a window action and read calls afterwards; the
 * constructor only keeps its arguments.
 */
#include "ProgramStandIn.h"

#include <stdexcept>

namespace tarvo::test {

ProgramScript& Script() {
  // A function-local static gives one script, built on first use, shared by every TarvoProgram and
  // kept across tests until they reset it.
  static ProgramScript script;
  return script;
}

}  // namespace tarvo::test

namespace tarvo {

namespace {
Outcome Handle(const char* name, MainWindowState& state) {
  test::ProgramScript& script = test::Script();
  script.calls.emplace_back(name);
  // The call is recorded before the throw, so a failing handler still shows up in calls, but
  // state_ keeps its previous value.
  if (script.raiseIn == name) throw std::runtime_error("Errore di prova in " + std::string(name));
  state = script.state;
  auto found = script.outcomes.find(name);
  return found == script.outcomes.end() ? Outcome::GoOn() : found->second;
}
}  // namespace

TarvoProgram::TarvoProgram(Platform& platform, WindowHost& windows,
                           std::vector<std::string> arguments)
    : platform_(platform), windows_(windows), arguments_(std::move(arguments)) {}
TarvoProgram::~TarvoProgram() = default;
bool TarvoProgram::IsAutomaticStart() const {
  return false;
}
Outcome TarvoProgram::FormCreate() {
  return Handle("FormCreate", state_);
}
Outcome TarvoProgram::RunStartup() {
  return Handle("RunStartup", state_);
}
Outcome TarvoProgram::FormShow() {
  return Handle("FormShow", state_);
}
Outcome TarvoProgram::Button1Click() {
  return Handle("Button1Click", state_);
}
Outcome TarvoProgram::Button2Click() {
  return Handle("Button2Click", state_);
}
Outcome TarvoProgram::Configura1Click() {
  return Handle("Configura1Click", state_);
}
Outcome TarvoProgram::Aggiorna1Click() {
  return Handle("Aggiorna1Click", state_);
}
Outcome TarvoProgram::helpClick() {
  return Handle("helpClick", state_);
}
Outcome TarvoProgram::Delmese1Click() {
  return Handle("Delmese1Click", state_);
}
Outcome TarvoProgram::Dellanno1Click() {
  return Handle("Dellanno1Click", state_);
}
Outcome TarvoProgram::ComuniClick() {
  return Handle("ComuniClick", state_);
}
Outcome TarvoProgram::PersonaliClick() {
  return Handle("PersonaliClick", state_);
}
Outcome TarvoProgram::NotepadTarvocfgClick() {
  return Handle("NotepadTarvocfgClick", state_);
}
Outcome TarvoProgram::NotepadUserCfgClick() {
  return Handle("NotepadUserCfgClick", state_);
}

}  // namespace tarvo

/*
 * Passes a wave file to the sound service, and a program with at most one argument to the program
 * starter.
 */
#include "settings/ExternalPrograms.h"

#include <vector>

namespace tarvo {

void PlayWave(Sound& sound, const std::string& path) {
  sound.PlayWave(path);
}

void RunCommand(Programs& programs, const std::string& program, const std::string& argument) {
  if (program.empty()) return;
  std::vector<std::string> arguments;
  if (!argument.empty()) arguments.push_back(argument);
  programs.Start(program, arguments);
}

}  // namespace tarvo

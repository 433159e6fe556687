#pragma once
// The program's two ways of acting outside its windows: playing a wave file and starting another
// program. Neither waits for what it started and neither reports a failure.
#include <string>

#include "platform/Services.h"

namespace tarvo {

// Starts playing the wave file asynchronously; a sound still playing stops. A file that cannot be
// played gives the desktop's alert sound.
void PlayWave(Sound& sound, const std::string& path);

// Starts the program with the argument, without waiting. The two go to the program starter as
// separate words, never through a shell, so blanks in either stay where they are (a folder such as
// ".../Tarvo 2000/" after the program is one argument) and no character in them has a meaning of
// its own. An empty argument passes no argument; an empty program starts nothing.
void RunCommand(Programs& programs, const std::string& program, const std::string& argument);

}  // namespace tarvo

#pragma once
// One reminder: a line of a reminder file, once read.
//
// The occurrence test reads only tipo, data, preavviso and cadenza; those four fields are fixed.
// The text fields (frase, flag, files, riga) are shaped by the reminder store with the memory of a
// million loaded reminders in mind.
#include <cstdint>
#include <string>
#include <vector>

namespace tarvo {

struct tmem {
  char tipo = 0;                   // the type letter, upper case: A, B, C, M or S
  double data = 0;                 // day number from 30/12/1899 (whole days)
  std::int32_t preavviso = 0;      // advance notice in days
  std::int32_t cadenza = 1;        // cadence in days
  std::string frase;               // phrase, attachment names included
  std::string flag;                // third field, upper-cased
  std::vector<std::string> files;  // attachment names, in order
  std::string riga;                // the whole line as read
};

}  // namespace tarvo

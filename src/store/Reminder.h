#pragma once
// One reminder: a line of a reminder file, once read.
#include <cstdint>
#include <string>
#include <vector>

namespace tarvo {

struct tmem {
  std::string tipo;                // one upper-case letter: A, B, C, M or S
  std::string frase;               // phrase, attachment names included
  std::string flag;                // third field, upper-cased
  double data = 0;                 // day number from 30/12/1899 (whole days)
  std::int32_t preavviso = 0;      // advance notice in days
  std::int32_t cadenza = 1;        // cadence in days
  std::vector<std::string> files;  // attachment names, in order
  std::string riga;                // the whole line as read
};

}  // namespace tarvo

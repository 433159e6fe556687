#pragma once
// How a step of the program ends: go on, or end the program with an exit code. The core never ends
// the process itself; the entry or the window acts on this.
namespace tarvo {

struct Outcome {
  bool end = false;
  int exitCode = 0;
  static Outcome GoOn() { return {}; }
  static Outcome Exit(int code) { return {true, code}; }
};

}  // namespace tarvo

#pragma once
// Filling the markers of dictionary texts: "%1" and "%g" take the first value, "%2" the second,
// "%cr" becomes a line break (LF then CR). Markers are matched exactly, letter case included.
#include <string>
#include <string_view>

namespace tarvo {

// "%1", then "%g", then "%cr", each step over the whole text of the step before; a "%cr" inside
// the value therefore becomes a line break too.
std::string FillTemplate(std::string_view templateText, std::string_view value);
// FillTemplate with value1, then "%2" by value2; a "%cr" inside value2 stays as typed.
std::string FillTemplate2(std::string_view templateText, std::string_view value1,
                          std::string_view value2);

}  // namespace tarvo

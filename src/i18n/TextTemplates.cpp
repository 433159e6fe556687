#include "i18n/TextTemplates.h"

namespace tarvo {
namespace {

// Replaces every marker from the left. The search goes on after the inserted text, so a value
// holding the marker is never searched again and the replacement always ends.
std::string ReplaceAll(std::string_view text, std::string_view marker,
                       std::string_view replacement) {
  std::string result;
  result.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t at = text.find(marker); at != std::string_view::npos;
       at = text.find(marker, from)) {
    result.append(text, from, at - from);
    result.append(replacement);
    from = at + marker.size();
  }
  result.append(text, from);
  return result;
}

}  // namespace

std::string FillTemplate(std::string_view templateText, std::string_view value) {
  std::string text = ReplaceAll(templateText, "%1", value);
  text = ReplaceAll(text, "%g", value);
  return ReplaceAll(text, "%cr", "\n\r");
}

std::string FillTemplate2(std::string_view templateText, std::string_view value1,
                          std::string_view value2) {
  return ReplaceAll(FillTemplate(templateText, value1), "%2", value2);
}

}  // namespace tarvo

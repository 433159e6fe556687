#include "store/ReminderLine.h"

#include <climits>
#include <cmath>

#include "platform/Dates.h"

namespace tarvo {
namespace {

// Every character with a code of 32 or less is a blank (bytes above 127 are not).
bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= 32;
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
char UpperCase(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
bool IsTypeLetter(char c) {
  return c == 'A' || c == 'B' || c == 'C' || c == 'M' || c == 'S';
}

std::string_view Trim(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

std::size_t FindSeparator(std::string_view text) {
  return text.find(';');
}

// Date fields are a handful of characters: a plain loop instead of a substring search.
std::size_t FindFourZeros(std::string_view text) {
  for (std::size_t i = 0; i + 4 <= text.size(); ++i) {
    if (text[i + 3] == '0' && text[i + 2] == '0' && text[i + 1] == '0' && text[i] == '0') {
      return i;
    }
  }
  return std::string_view::npos;
}

// Drops everything up to and including the ";" at `separator`, then trims.
std::string_view CutAt(std::string_view rest, std::size_t separator) {
  return Trim(rest.substr(separator + 1));
}

// Drops everything up to and including the first ";", then trims. The rest must hold a ";".
std::string_view Cut(std::string_view rest) {
  return CutAt(rest, FindSeparator(rest));
}

bool HasSeparator(std::string_view text) {
  return FindSeparator(text) != std::string_view::npos;
}

std::string_view UpToSeparator(std::string_view text) {
  return text.substr(0, FindSeparator(text));
}

// Years outside 1..9999 have no calendar here; a clock that far out reads as the nearest end.
// A file's dates all share one today, so its year is worked out once.
int YearOfDay(int dayNumber) {
  static const int kFirst = DayNumberFromDate(1, 1, 1);
  static const int kLast = DayNumberFromDate(9999, 12, 31);
  thread_local int cachedDay = 0;
  thread_local int cachedYear = 1899;
  if (dayNumber == cachedDay) return cachedYear;
  cachedDay = dayNumber;
  if (dayNumber < kFirst) {
    cachedYear = 1;
  } else if (dayNumber > kLast) {
    cachedYear = 9999;
  } else {
    cachedYear = DateFromDayNumber(dayNumber).year;
  }
  return cachedYear;
}

class DateScanner {
 public:
  DateScanner(std::string_view text, char separator) : text_(text), separator_(separator) {}

  // A run of digits after optional spaces; it stops early once its value has reached 1000.
  bool Number(int& value, int& digits) {
    SkipSpaces();
    value = 0;
    digits = 0;
    while (pos_ < text_.size() && IsDigit(text_[pos_]) && value < 1000) {
      value = value * 10 + (text_[pos_] - '0');
      ++digits;
      ++pos_;
    }
    return digits > 0;
  }

  // The separator after optional spaces; nothing is consumed when it is not there.
  bool Separator() {
    const std::size_t saved = pos_;
    if (separator_ != ' ') SkipSpaces();
    if (pos_ < text_.size() && text_[pos_] == separator_) {
      ++pos_;
      return true;
    }
    pos_ = saved;
    return false;
  }

  bool OnlySpacesLeft() {
    SkipSpaces();
    return pos_ == text_.size();
  }

 private:
  void SkipSpaces() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }

  std::string_view text_;
  char separator_;
  std::size_t pos_ = 0;
};

}  // namespace

namespace {

int DigitPair(const char* p) {
  return (p[0] - '0') * 10 + (p[1] - '0');
}

// Nearly every date in a file is written "dd/mm/yyyy" exactly, which the general reading below
// would read the same way (four digits never reach 1000 before the fourth).
bool IsPlainDate(std::string_view text, char separator) {
  if (IsDigit(separator) || text.size() != 10 || text[2] != separator || text[5] != separator) {
    return false;
  }
  for (const std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9}) {
    if (!IsDigit(text[i])) return false;
  }
  return true;
}

std::optional<int> CheckedDayNumber(int year, int month, int day) {
  if (year < 1 || year > 9999 || !IsValidCalendarDate(year, month, day)) return std::nullopt;
  return DayNumberFromDate(year, month, day);
}

}  // namespace

std::optional<int> TryParseDate(std::string_view text, const DateContext& context) {
  if (IsPlainDate(text, context.separator)) {
    return CheckedDayNumber(DigitPair(&text[6]) * 100 + DigitPair(&text[8]), DigitPair(&text[3]),
                            DigitPair(&text[0]));
  }
  DateScanner scan(text, context.separator);
  int day = 0, dayDigits = 0, month = 0, monthDigits = 0;
  if (!scan.Number(day, dayDigits) || !scan.Separator() || !scan.Number(month, monthDigits)) {
    return std::nullopt;
  }
  const int currentYear = YearOfDay(context.today);
  int year = currentYear;
  if (scan.Separator()) {
    int yearDigits = 0;
    if (scan.Number(year, yearDigits)) {
      if (yearDigits <= 2) year += currentYear / 100 * 100;
      scan.Separator();  // one separator may follow the year
    } else {
      year = currentYear;  // it was the separator after the month
    }
  }
  if (!scan.OnlySpacesLeft()) return std::nullopt;
  return CheckedDayNumber(year, month, day);
}

std::optional<std::int32_t> ParseWholeNumber(std::string_view text) {
  std::size_t pos = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    pos = 1;
  }
  if (pos == text.size()) return std::nullopt;
  std::int64_t value = 0;
  for (; pos < text.size(); ++pos) {
    if (!IsDigit(text[pos])) return std::nullopt;
    value = value * 10 + (text[pos] - '0');
    if (value > std::int64_t{INT32_MAX} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

int ParseReminderLine(std::string_view line, tmem& record, const DateContext& context) {
  record.line.Assign(line);
  return ParseReminderFields(line, record, context);
}

int ParseReminderFields(std::string_view line, tmem& record, const DateContext& context) {
  record.tipo = 0;
  record.data = 0;
  record.preavviso = 0;
  if (line.empty()) return kLineEmpty;
  // Blanks are never ";", so the line's first ";" is also the first of the trimmed line. Each
  // field's ";" found below serves both the "no further ;" test and the cut that follows.
  std::size_t separator = FindSeparator(line);
  if (separator == std::string_view::npos) return kLineMissingSeparator;

  std::string_view rest = Trim(line);
  const char letter = UpperCase(rest[0]);
  if (!IsTypeLetter(letter)) return kLineBadType;
  record.tipo = letter;

  rest = CutAt(line, separator);
  if (rest.empty()) return kLineNoPhrase;
  separator = FindSeparator(rest);
  if (separator == std::string_view::npos) return kLineMissingSeparator;

  // The phrase and its attachment names are read out of riga on demand (tmem::frase).
  rest = CutAt(rest, separator);
  if (rest.empty()) return kLineNoFlag;
  separator = FindSeparator(rest);
  if (separator == std::string_view::npos) return kLineMissingSeparator;

  // Likewise the flag (tmem::flag).
  rest = CutAt(rest, separator);
  if (rest.empty()) return kLineBadDate;
  separator = FindSeparator(rest);
  if (separator == std::string_view::npos) return kLineMissingSeparator;

  // A year written "0000" is read as the two-digit year "00".
  const std::string_view dateField = Trim(rest.substr(0, separator));
  std::optional<int> date;
  if (const std::size_t zeros = FindFourZeros(dateField); zeros != std::string_view::npos) {
    std::string shortened(dateField);
    shortened.erase(zeros, 2);
    date = TryParseDate(shortened, context);
  } else {
    date = TryParseDate(dateField, context);
  }
  if (!date) return kLineBadDate;
  record.data = *date;

  rest = CutAt(rest, separator);
  if (rest.empty()) return kLineBadNotice;
  // -1 and -32767 stood for "not a number" in the original reading, so they stay refused.
  separator = FindSeparator(rest);
  if (separator == std::string_view::npos) {
    const auto notice = ParseWholeNumber(rest);
    if (!notice || *notice == -1) return kLineBadNotice;
    record.preavviso = *notice;
    record.cadenza = 1;
    return kLineGood;
  }
  const auto notice = ParseWholeNumber(Trim(rest.substr(0, separator)));
  if (!notice || *notice == -1) return kLineBadNotice;
  record.preavviso = *notice;
  const auto cadence = ParseWholeNumber(CutAt(rest, separator));
  if (!cadence || *cadence == -32767) return kLineBadCadence;
  record.cadenza = *cadence;
  return kLineGood;
}

TextFields SplitTextFields(std::string_view line) {
  TextFields fields;
  std::string_view rest = Trim(line);
  if (!HasSeparator(rest)) return fields;
  rest = Cut(rest);
  fields.frase = UpToSeparator(rest);
  if (!HasSeparator(rest)) return fields;
  rest = Cut(rest);
  fields.flag = UpToSeparator(rest);
  return fields;
}

int ExtractAttachments(std::string_view phrase, std::vector<std::string>& list) {
  std::size_t at = phrase.find('@');
  while (at != std::string_view::npos) {
    const std::size_t next = phrase.find('@', at + 1);
    const std::size_t length =
        next == std::string_view::npos ? std::string_view::npos : next - at - 1;
    list.emplace_back(Trim(phrase.substr(at + 1, length)));
    at = next;
  }
  return list.size() > INT_MAX ? INT_MAX : static_cast<int>(list.size());
}

std::string DisplayPhrase(std::string_view phrase) {
  return std::string(Trim(phrase.substr(0, phrase.find('@'))));
}

std::string JoinReminderFields(std::string_view tipo, std::string_view frase, std::string_view flag,
                               std::string_view dateText, std::string_view preavviso,
                               std::string_view cadenza) {
  static constexpr std::string_view kSeparator = " ; ";
  std::string line;
  line.reserve(tipo.size() + frase.size() + flag.size() + dateText.size() + preavviso.size() +
               cadenza.size() + 5 * kSeparator.size());
  line.append(tipo).append(kSeparator).append(frase).append(kSeparator).append(flag);
  line.append(kSeparator).append(dateText).append(kSeparator).append(preavviso);
  line.append(kSeparator).append(cadenza);
  return line;
}

namespace {

std::string DateTextOf(double data, char separator) {
  // Records hold whole day numbers; anything else has no date text of its own.
  if (!std::isfinite(data) || data < INT_MIN || data > INT_MAX) return {};
  return FormatDateText(static_cast<int>(std::floor(data)), separator);
}

std::string TypeText(char tipo) {
  return tipo == 0 ? std::string() : std::string(1, tipo);
}

}  // namespace

std::string FormatReminderLine(const tmem& record, char dateSeparator) {
  return JoinReminderFields(TypeText(record.tipo), record.frase(), record.flag(),
                            DateTextOf(record.data, dateSeparator),
                            std::to_string(record.preavviso), std::to_string(record.cadenza));
}

tmem MakeReminder(char tipo, std::string_view frase, std::string_view flag, int data,
                  std::int32_t preavviso, std::int32_t cadenza, char dateSeparator) {
  tmem record;
  record.tipo = tipo;
  record.data = data;
  record.preavviso = preavviso;
  record.cadenza = cadenza;
  std::string line = TypeText(tipo);
  line.append(";").append(frase).append(";").append(flag).append(";");
  line.append(DateTextOf(data, dateSeparator)).append(";").append(std::to_string(preavviso));
  line.append(";").append(std::to_string(cadenza));
  record.line.Assign(line);
  return record;
}

}  // namespace tarvo

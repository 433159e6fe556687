#pragma once
// The line format of the reminder files: a line into a record or into its line code, the reading
// of a date text, the attachment names of a phrase, and the written form of a record.
//
// Line codes: 0 good line, 2 empty, 3 unknown type, 4 no phrase, 5 no flag, 6 no or bad date,
// 7 no or bad advance notice, 8 a ";" missing, 18 bad cadence. ReportError turns them into words.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/Reminder.h"

namespace tarvo {

// What reading a date text depends on: today (for the current century and the current year) and
// the locale's date separator.
struct DateContext {
  int today = 0;  // day number from 30/12/1899
  char separator = '/';
};

enum LineCode : int {
  kLineGood = 0,
  kLineEmpty = 2,
  kLineBadType = 3,
  kLineNoPhrase = 4,
  kLineNoFlag = 5,
  kLineBadDate = 6,
  kLineBadNotice = 7,
  kLineMissingSeparator = 8,
  kLineBadCadence = 18,
};

// Fills the record from the line and returns its line code. On a code other than 0 the record is
// partly filled and must not be used. Never throws for any bytes.
int ParseReminderLine(std::string_view line, tmem& record, const DateContext& context);

// The same without storing the line in riga, for a caller that keeps the line elsewhere.
int ParseReminderFields(std::string_view line, tmem& record, const DateContext& context);

// A date text "dd/mm/yyyy" (with the context's separator) as a day number; nothing when it is not a
// valid date.
std::optional<int> TryParseDate(std::string_view text, const DateContext& context);

// A whole number in decimal, optionally signed, within the signed 32-bit range, and nothing else.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text);

// Appends the attachment names of the phrase to the list, in order; returns the list's size.
int ExtractAttachments(std::string_view phrase, std::vector<std::string>& list);

// The phrase as shown: the text before its first "@", trimmed.
std::string DisplayPhrase(std::string_view phrase);

// The fields as written by the program: six fields joined by " ; ".
std::string JoinReminderFields(std::string_view tipo, std::string_view frase, std::string_view flag,
                               std::string_view dateText, std::string_view preavviso,
                               std::string_view cadenza);
// The written form of a record, without the line end.
std::string FormatReminderLine(const tmem& record, char dateSeparator);

// The phrase and flag of a line that parsed with code 0, as views into it (flag not upper-cased).
struct TextFields {
  std::string_view frase;
  std::string_view flag;
};
TextFields SplitTextFields(std::string_view line);

}  // namespace tarvo

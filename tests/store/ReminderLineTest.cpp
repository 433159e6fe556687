/*
 * Exercises the reminder-line parser and its helpers. ParseReminderLine splits a
 * semicolon-separated line into the type, phrase, flag, date, notice and step of a tmem, and
 * returns 0 or an error code. TryParseDate reads day, month and year against a DateContext that
 * supplies today and the separator. ParseWholeNumber reads a signed 32-bit value, and attachments
 * come from '@' marks in the phrase. Writing a record and reading it back keeps every value but
 * adds one blank to the phrase and the flag.
 */
#include "store/ReminderLine.h"

#include <gtest/gtest.h>

#include "platform/Dates.h"

namespace tarvo {
namespace {

using namespace std::string_literals;

// Today is fixed at 15 June 2000, so a missing year becomes 2000 and a one- or two-digit year
// lands in the 2000s.
const DateContext kJune2000{DayNumberFromDate(2000, 6, 15), '/'};

// Holds one expected outcome per input line. The date is given as a calendar date and converted
// with DayNumberFromDate when compared.
struct LineCase {
  std::string line;
  char tipo;
  std::string frase;
  std::string flag;
  CalendarDate date;
  std::int32_t preavviso;
  std::int32_t cadenza;
};

TEST(ParseReminderLine, GoodLinesFillTheRecord) {
  const std::vector<LineCase> table = {
      {"C ; natale ; F ; 25/12/1999 ; 10", 'C', "natale ", "F ", {1999, 12, 25}, 10, 1},
      {"c;natale;f;25/12/1999;10;2", 'C', "natale", "F", {1999, 12, 25}, 10, 2},
      {"Compleanno ; x ; F ; 25/12/1999 ; 10", 'C', "x ", "F ", {1999, 12, 25}, 10, 1},
      {"C ;; F ; 25/12/1999 ; 10", 'C', "", "F ", {1999, 12, 25}, 10, 1},
      {" \t m ;  due parole\t; fx ; 1/1/1 ; +5 ", 'M', "due parole\t", "FX ", {2001, 1, 1}, 5, 1},
      {"C ; natale ; F ; 25/12/0000 ; 10", 'C', "natale ", "F ", {2000, 12, 25}, 10, 1},
      // Every code up to 32 is a blank, NUL included; bytes above 127 are not.
      {"\0\x1F"
       "b;\xA0;f\x01;1/1/2000;1"s,
       'B',
       "\xA0",
       "F\x01",
       {2000, 1, 1},
       1,
       1},
      {"S;x;F;25/12;0;0", 'S', "x", "F", {2000, 12, 25}, 0, 0},
      {"B;x;F;1/1/2000;-2147483648;2147483647", 'B', "x", "F", {2000, 1, 1}, INT32_MIN, INT32_MAX},
      {"A ; \xE8 caff\xE8 ; \xE9m ; 31/01/2000 ; 3 ; -1",
       'A',
       "\xE8 caff\xE8 ",
       "\xE9M ",
       {2000, 1, 31},
       3,
       -1},
  };
  for (const LineCase& c : table) {
    SCOPED_TRACE(c.line);
    tmem record;
    // ASSERT ends the whole test at the first row that does not parse, so the field checks never
    // read a rejected record.
    ASSERT_EQ(ParseReminderLine(c.line, record, kJune2000), 0);
    // riga holds the raw input line unchanged, blanks included.
    EXPECT_EQ(record.riga(), c.line);
    EXPECT_EQ(record.tipo, c.tipo);
    EXPECT_EQ(record.frase(), c.frase);
    EXPECT_EQ(record.flag(), c.flag);
    // record.data is a day number, so the expected calendar date goes through the same conversion.
    EXPECT_EQ(record.data, DayNumberFromDate(c.date.year, c.date.month, c.date.day));
    EXPECT_EQ(record.preavviso, c.preavviso);
    EXPECT_EQ(record.cadenza, c.cadenza);
    // None of these lines contains '@', so no attachments are extracted.
    EXPECT_TRUE(record.files().empty());
  }
}

TEST(ParseReminderLine, DefectiveLinesGiveTheirCode) {
  const std::string sample = "C ; natale ; F ; 25/12/1999 ; 10";
  // Dropping the two digits "10" leaves the line ending just after the fourth ';' and its blank.
  // Each row built on it therefore varies only the notice field.
  const std::string noNotice = sample.substr(0, sample.size() - 2);
  // As the table shows: an empty line gives 2; a missing ';' after a field gives 8; a bad type
  // gives 3; a blank phrase gives 4; a blank flag gives 5; a bad date gives 6; a bad notice gives
  // 7; and a bad or trailing step gives 18.
  const std::vector<std::pair<std::string, int>> table = {
      {"", 2},
      {"   ", 8},
      {"C natale F", 8},
      {"X ; natale ; F ; 25/12/1999 ; 10", 3},
      {"; natale ; F ; 25/12/1999 ; 10", 3},
      {"\xFF C ; natale ; F ; 25/12/1999 ; 10", 3},
      {"C ;", 4},
      {"C ;   ", 4},
      {"C ; natale", 8},
      {"C ; natale ;", 5},
      {"C ; natale ; F", 8},
      {"C ; natale ; F ;", 6},
      {"C ; natale ; F ; 25/12/1999", 8},
      {"C ; natale ; F ; 31/02/1999 ; 10", 6},
      {"C ; natale ; F ;  ; 10", 6},
      {"C ; natale ; F ; 25/12/1999 ;", 7},
      {noNotice + "-1", 7},
      {noNotice + "dieci", 7},
      {noNotice + "2147483648", 7},
      {noNotice + " ; 2", 7},
      {sample + " ;", 18},
      {sample + " ; 2 ; x", 18},
      {sample + " ; -32767", 18},
      {sample + " ; 2147483648", 18},
      {sample + " ; 2 x", 18},
  };
  for (const auto& [line, code] : table) {
    tmem record;
    EXPECT_EQ(ParseReminderLine(line, record, kJune2000), code) << line;
    // riga is filled even when parsing fails, so the defective text stays with the record whatever
    // the result.
    EXPECT_EQ(record.riga(), line);
  }
}

// Parsing into a used record resets it. The second line has no '@' and no step, yet files and
// cadenza do not keep x.wav and 7 from the first line.
TEST(ParseReminderLine, ReusedRecordStartsAfresh) {
  tmem record;
  ASSERT_EQ(ParseReminderLine("C ; a @x.wav ; F ; 1/1/2000 ; 1 ; 7", record, kJune2000), 0);
  ASSERT_EQ(ParseReminderLine("M ; b ; F ; 2/1/2000 ; 2", record, kJune2000), 0);
  EXPECT_EQ(record.tipo, 'M');
  EXPECT_EQ(record.frase(), "b ");
  EXPECT_TRUE(record.files().empty());
  EXPECT_EQ(record.cadenza, 1);
}

struct DateCase {
  std::string text;
  // nullopt means the text must be rejected.
  std::optional<CalendarDate> date;
};

TEST(TryParseDate, ReadsDayMonthYear) {
  const std::vector<DateCase> table = {
      {"25/12/1999", CalendarDate{1999, 12, 25}},
      {"  25 /  12 / 1999  ", CalendarDate{1999, 12, 25}},
      {"25/12", CalendarDate{2000, 12, 25}},
      {"25/12/", CalendarDate{2000, 12, 25}},
      {"25/12/1999/", CalendarDate{1999, 12, 25}},
      {"25/12/1999 /  ", CalendarDate{1999, 12, 25}},
      {"5/1/99", CalendarDate{2099, 1, 5}},
      {"5/1/00", CalendarDate{2000, 1, 5}},
      {"5/1/7", CalendarDate{2007, 1, 5}},
      {"5/1/099", CalendarDate{99, 1, 5}},
      {"01/01/0001", CalendarDate{1, 1, 1}},
      {"31/12/9999", CalendarDate{9999, 12, 31}},
      {"0000000025/0012/1999", CalendarDate{1999, 12, 25}},
      {"29/02/2000", CalendarDate{2000, 2, 29}},
      {"29/02/1900", std::nullopt},
      {"29/02/2100", std::nullopt},
      {"25/12/0000", std::nullopt},
      {"1/1/10000", std::nullopt},  // the year ends at 1000, a digit is left over
      {"1/1/12345", std::nullopt},
      {"25/12/1999//", std::nullopt},
      {"25/12/1999/5", std::nullopt},
      {"25/12/1999x", std::nullopt},
      {"x25/12/1999", std::nullopt},
      {"25\t/12/1999", std::nullopt},
      {"25-12-1999", std::nullopt},
      {"25/13/1999", std::nullopt},
      {"0/12/1999", std::nullopt},
      {"-1/12/1999", std::nullopt},
      {"25/", std::nullopt},
      {"25", std::nullopt},
      {"", std::nullopt},
      {"/", std::nullopt},
  };
  for (const DateCase& c : table) {
    SCOPED_TRACE(c.text);
    const std::optional<int> day = TryParseDate(c.text, kJune2000);
    // Compared first so that *day below is only read when a date was expected.
    ASSERT_EQ(day.has_value(), c.date.has_value());
    if (day) {
      EXPECT_EQ(*day, DayNumberFromDate(c.date->year, c.date->month, c.date->day));
    }
  }
}

// The century and the default year come from today. With today in 1999, "99" is 1999 and "00" is
// 1900. "29/2" fails because 1999 is not a leap year, but succeeds with today in 2000.
TEST(TryParseDate, CurrentCenturyAndYearComeFromToday) {
  const DateContext in1999{DayNumberFromDate(1999, 3, 1), '/'};
  EXPECT_EQ(TryParseDate("5/1/99", in1999), DayNumberFromDate(1999, 1, 5));
  EXPECT_EQ(TryParseDate("5/1/00", in1999), DayNumberFromDate(1900, 1, 5));
  EXPECT_EQ(TryParseDate("29/2", in1999), std::nullopt);
  EXPECT_EQ(TryParseDate("29/2", kJune2000), DayNumberFromDate(2000, 2, 29));
}

TEST(TryParseDate, UsesTheLocaleSeparator) {
  // The separator comes only from the context: with '-' the slash form is rejected, and the line
  // parser follows the same rule.
  const DateContext dashes{kJune2000.today, '-'};
  EXPECT_EQ(TryParseDate("25-12-1999", dashes), DayNumberFromDate(1999, 12, 25));
  EXPECT_EQ(TryParseDate("25/12/1999", dashes), std::nullopt);
  tmem record;
  EXPECT_EQ(ParseReminderLine("C ; natale ; F ; 25-12-1999 ; 10", record, dashes), 0);
}

// Only an optional sign followed by digits is accepted, with leading zeros allowed. Blanks, other
// characters and values outside the 32-bit range give nullopt rather than a wrapped number.
TEST(ParseWholeNumber, Bounds) {
  EXPECT_EQ(ParseWholeNumber("0"), 0);
  EXPECT_EQ(ParseWholeNumber("+7"), 7);
  EXPECT_EQ(ParseWholeNumber("-0010"), -10);
  EXPECT_EQ(ParseWholeNumber("2147483647"), INT32_MAX);
  EXPECT_EQ(ParseWholeNumber("-2147483648"), INT32_MIN);
  for (const char* bad : {"", "+", "-", " 1", "1 ", "2147483648", "-2147483649",
                          "99999999999999999999999", "1e3", "0x10", "$10", "--1"}) {
    EXPECT_EQ(ParseWholeNumber(bad), std::nullopt) << bad;
  }
}

TEST(Attachments, NamesAndDisplayPhrase) {
  struct Case {
    std::string phrase;
    std::vector<std::string> files;
    std::string display;
  };
  const std::vector<Case> table = {
      {"il mio compleanno @c:\\happybirthday.wav @c:\\documenti\\listaregali.txt",
       {"c:\\happybirthday.wav", "c:\\documenti\\listaregali.txt"},
       "il mio compleanno"},
      {"@solo.wav", {"solo.wav"}, ""},
      {"fine @", {""}, "fine"},
      {" a @@ b c ", {"", "b c"}, "a"},
      {"  nessuno  ", {}, "nessuno"},
      {"", {}, ""},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.phrase);
    // Starting with one entry shows that ExtractAttachments appends, and that it returns the
    // list's new size, not the count it found.
    std::vector<std::string> files{"gi\xE0 presente"};
    EXPECT_EQ(ExtractAttachments(c.phrase, files), static_cast<int>(c.files.size() + 1));
    files.erase(files.begin());
    EXPECT_EQ(files, c.files);
    EXPECT_EQ(DisplayPhrase(c.phrase), c.display);
  }
  tmem record;
  // The blank after the second '@' is trimmed, giving "c:\\b.txt".
  ASSERT_EQ(ParseReminderLine("C ; il mio compleanno @c:\\a.wav @ c:\\b.txt ; F ; 1/1/2000 ; 1",
                              record, kJune2000),
            0);
  EXPECT_EQ(record.files(), (std::vector<std::string>{"c:\\a.wav", "c:\\b.txt"}));
  EXPECT_EQ(DisplayPhrase(record.frase()), "il mio compleanno");
}

TEST(WrittenForm, ReadsBackWithOneMoreBlankPerSave) {
  // MakeReminder stores the phrase and flag exactly as given, with no added blanks.
  const tmem made = MakeReminder('C', "natale", "F", DayNumberFromDate(1999, 12, 25), 10, 1);
  EXPECT_EQ(made.frase(), "natale");
  EXPECT_EQ(made.flag(), "F");
  const std::string written = FormatReminderLine(made, '/');
  // FormatReminderLine joins the fields with " ; " and writes day and month with two digits using
  // the given separator.
  EXPECT_EQ(written, "C ; natale ; F ; 25/12/1999 ; 10 ; 1");

  tmem once;
  ASSERT_EQ(ParseReminderLine(written, once, kJune2000), 0);
  EXPECT_EQ(once.tipo, made.tipo);
  EXPECT_EQ(once.data, made.data);
  EXPECT_EQ(once.preavviso, made.preavviso);
  EXPECT_EQ(once.cadenza, made.cadenza);
  // The parser keeps the blank before ';', so each save and load adds one: "natale" becomes
  // "natale " and then "natale  ".
  EXPECT_EQ(once.frase(), "natale ");
  EXPECT_EQ(once.flag(), "F ");

  tmem twice;
  ASSERT_EQ(ParseReminderLine(FormatReminderLine(once, '/'), twice, kJune2000), 0);
  EXPECT_EQ(twice.frase(), "natale  ");
  EXPECT_EQ(twice.flag(), "F  ");
  // JoinReminderFields joins the six strings as they are, with " ; " between them.
  EXPECT_EQ(JoinReminderFields("M", "a", "F", "01/02/2003", "4", "5"),
            "M ; a ; F ; 01/02/2003 ; 4 ; 5");
}

TEST(WrittenForm, MadeRecordWithAttachmentsAndNegativeValues) {
  const tmem made = MakeReminder('S', "corsa @x.wav", "", DayNumberFromDate(2000, 6, 1), -3, 7);
  tmem back;
  // MakeReminder's riga has no blanks around ';', so nothing is added when it is read back. The
  // empty flag and the negative notice come back unchanged.
  ASSERT_EQ(ParseReminderLine(made.riga(), back, kJune2000), 0);
  EXPECT_EQ(back.frase(), "corsa @x.wav");
  EXPECT_EQ(back.files(), std::vector<std::string>{"x.wav"});
  EXPECT_EQ(back.flag(), "");
  EXPECT_EQ(back.preavviso, -3);
  EXPECT_EQ(back.cadenza, 7);
}

TEST(Record, CopiesOwnTheirLine) {
  tmem original;
  ASSERT_EQ(ParseReminderLine("C ; uno ; F ; 1/1/2000 ; 1", original, kJune2000), 0);
  // The copy owns its own text: reparsing the original later leaves the copy's phrase unchanged.
  tmem copy = original;
  ASSERT_EQ(ParseReminderLine("M ; due ; F ; 1/1/2000 ; 1", original, kJune2000), 0);
  EXPECT_EQ(copy.frase(), "uno ");
  EXPECT_EQ(original.frase(), "due ");
  copy = copy;  // self-assignment keeps the text
  EXPECT_EQ(copy.riga(), "C ; uno ; F ; 1/1/2000 ; 1");
  tmem moved = std::move(copy);
  EXPECT_EQ(moved.riga(), "C ; uno ; F ; 1/1/2000 ; 1");
  const std::string longLine = "B ; " + std::string(100000, 'x') + " ; F ; 1/1/2000 ; 1";
  ASSERT_EQ(ParseReminderLine(longLine, moved, kJune2000), 0);
  // 100000 'x' characters plus the blank kept before ';' give 100001.
  EXPECT_EQ(moved.frase().size(), 100001u);
  // A default-constructed tmem has an empty phrase and no attachments.
  EXPECT_EQ(tmem().frase(), "");
  EXPECT_TRUE(tmem().files().empty());
}

}  // namespace
}  // namespace tarvo

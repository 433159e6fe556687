/*
 * Builds a reminder file as one string from a seeded splitmix64 generator. Each line draws, in a
 * fixed order, a type, a phrase made of an opening, a name and an optional tail or attachment, a
 * flag, a date near today chosen by type, an advance and sometimes a cadence, and then ends in CR
 * LF. The same options always give the same bytes, but any change to the order or number of draws
 * changes every line after it.
 */
#include "ReminderFileGenerator.h"

#include <array>
#include <string_view>

#include "platform/Dates.h"

namespace tarvo::bench {
namespace {

// splitmix64: small, fast and the same on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }
  // Inclusive on both ends: Between(1, 30) is 1 + Below(30), so it gives 1 to 30.
  int Between(int low, int high) { return low + Below(high - low + 1); }

 private:
  std::uint64_t state_;
};

constexpr std::array<std::string_view, 12> kOpenings = {
    "compleanno di", "anniversario di matrimonio di",
    "riunione con",  "cena da",
    "telefonare a",  "regalo per",
    "visita di",     "pranzo con",
    "onomastico di", "appuntamento con",
    "partita con",   "festa di laurea di"};
constexpr std::array<std::string_view, 16> kNames = {
    "Marco",      "Giulia", "la nonna Rosa", "zio Franco",
    "Francesca",  "Luca",   "Chiara",        "il dottor Bianchi",
    "Alessandro", "Elena",  "Paolo e Anna",  "la signora Ferri",
    "Matteo",     "Sara",   "Davide",        "Federica"};
constexpr std::array<std::string_view, 14> kTails = {
    "al ristorante",      "in ufficio",
    "portare il vino",    "ricordarsi il regalo",
    "alle ore 18",        "a casa di Luca",
    "in centro",          "prenotare il tavolo",
    "chiamare prima",     "con i bambini",
    "a Bologna",          "comprare i fiori",
    "pagare la bolletta", "scadenza assicurazione auto"};
constexpr std::array<std::string_view, 6> kAttachments = {
    "@c:\\suoni\\festa.wav",      "@c:\\documenti\\lista regali.txt",
    "@c:\\suoni\\campanello.wav", "@c:\\documenti\\indirizzi.doc",
    "@c:\\immagini\\auguri.bmp",  "@c:\\suoni\\sveglia.wav"};

template <std::size_t N>
std::string_view Pick(Random& random, const std::array<std::string_view, N>& words) {
  return words[static_cast<std::size_t>(random.Below(static_cast<int>(N)))];
}

char PickType(Random& random) {
  // The cumulative cut-offs give C 35%, A 15%, M 30%, S 12% and B 8% of lines.
  const int share = random.Below(100);
  if (share < 35) return 'C';
  if (share < 50) return 'A';
  if (share < 80) return 'M';
  if (share < 92) return 'S';
  return 'B';
}

int PickDate(Random& random, char type, int today) {
  switch (type) {
    case 'C':  // birthdays: born decades ago
      // Between 5 and 70 years of 365 days before today.
      return today - random.Between(365 * 5, 365 * 70);
    case 'M':  // appointments: about half over already
      return today + random.Between(-200, 200);
    default:
      return today - random.Between(0, 365 * 3);
  }
}

}  // namespace

std::string GenerateReminderFile(const GeneratorOptions& options) {
  Random random(options.seed);
  std::string text;
  // Reserves about 70 bytes a line as an estimate; longer text only makes the string grow.
  text.reserve(options.lines * 70);
  for (std::size_t i = 0; i < options.lines; ++i) {
    const char type = PickType(random);
    text += type;
    text += " ; ";
    text += Pick(random, kOpenings);
    text += ' ';
    text += Pick(random, kNames);
    // Three lines in four get a tail, and one in twenty gets an attachment after it.
    if (random.Below(4) != 0) {
      text += ' ';
      text += Pick(random, kTails);
    }
    if (random.Below(20) == 0) {
      text += ' ';
      text += Pick(random, kAttachments);
    }
    // One line in four gets the F flag, and the rest get M.
    text += random.Below(4) == 0 ? " ; F ; " : " ; M ; ";
    text += FormatDateText(PickDate(random, type, options.today), '/');
    text += " ; ";
    // One line in four has an advance of 0, and the others have 1 to 30.
    text += std::to_string(random.Below(4) == 0 ? 0 : random.Between(1, 30));
    if (random.Below(5) != 0) {  // most lines come from the manager, with a cadence
      text += " ; ";
      text += std::to_string(random.Between(1, 7));
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace tarvo::bench

/*
 * Supports tests of fraction product sheets by enumerating every draw that a sheet's rules admit,
 * with a walk budget large enough that tests do not reach it. The admitted draws back value sets,
 * comparison-sign counts and the oracle that blockFormLines builds. That oracle reads one printed
 * problem through the shared fraction-block reader and matches its answer line and three rows
 * against the test's regular expressions. It converts their numbers to integer units and looks up
 * the draw whose answer and rows print exactly the same text. The lookup table is built per sheet
 * on its first problem and kept for later calls.
 */
#include "drills/framework/tests/support/fraction_block_checks.h"

#include <map>
#include <numeric>
#include <regex>
#include <stdexcept>

#include "drills/framework/tests/support/sheet_checks.h"

namespace drill::checks {
namespace {

// Without a bound that a test would reach: the early rules of a sheet keep its walk small.
constexpr WalkBudget kWholeWalk{.nodesVisited = 500'000'000, .admittedDraws = 10'000'000};

// A decimal in its print form in units of 10^-places: with two places ".05" is 5, "1.2" 120
// and "3" 300; with one ".3" is 3. No places: a whole number.
long long decimalUnitsOf(const std::string& printed, int places) {
  // For example, with two places "1.2" splits into whole 1 and digits "2"; the digits are padded
  // to 20, giving 100 × 1 + 20 = 120. A leading point, as in ".05", counts as whole 0.
  long long scale = 1;
  for (int i = 0; i < places; ++i) scale *= 10;
  const size_t point = printed.find('.');
  if (point == std::string::npos) return scale * std::stoll(printed);
  const std::string digits = printed.substr(point + 1);
  // A point with no digits after it, or with more digits than the places allow, throws rather than
  // being cut short; with zero places, any point throws.
  if (digits.empty() || static_cast<int>(digits.size()) > places) {
    throw std::invalid_argument("not a decimal of " + std::to_string(places) + " places: " + printed);
  }
  long long fraction = std::stoll(digits);
  for (size_t i = digits.size(); i < static_cast<size_t>(places); ++i) fraction *= 10;
  const long long whole = point == 0 ? 0 : std::stoll(printed.substr(0, point));
  return scale * whole + fraction;
}

// The numbers of a match; `placesAt(k)` gives the decimal places the k-th is read in.
std::vector<long long> numbersOf(const std::smatch& match, const std::function<int(size_t)>& placesAt) {
  std::vector<long long> numbers;
  // Group 0 is the whole match, so the numbers start at group 1, while placesAt is indexed from 0.
  for (size_t g = 1; g < match.size(); ++g) {
    numbers.push_back(decimalUnitsOf(match[g], placesAt(g - 1)));
  }
  return numbers;
}

// What a problem writes, without its number: the answer line after the head and the rows.
std::string writtenKey(const std::string& answerAfterHead, const std::array<std::string, 3>& rows) {
  // Newlines between the parts keep different splits of the same characters from giving the same
  // key.
  return answerAfterHead + "\n" + rows[0] + "\n" + rows[1] + "\n" + rows[2];
}

// The operands of one admitted draw for each thing the sheet can write.
using DrawsByLines = std::map<std::string, std::vector<Num>>;

DrawsByLines drawsByLines(const SheetSpec& sheetSpec, Numbering answerNumbering) {
  const auto draws = everyAdmittedDraw(sheetSpec);
  const std::string head = numberHead(answerNumbering, 1);
  DrawsByLines byLines;
  for (uint32_t d = 0; d < draws->drawCount(); ++d) {
    const Values v = draws->values(d);
    const std::string answer = sheetSpec.answer(v, 1).at(0).substr(head.size());
    const Lines block = sheetSpec.problem(v, 1);
    byLines.emplace(writtenKey(answer, {block.at(1), block.at(2), block.at(3)}),
                    std::vector<Num>(v.begin(), v.begin() + static_cast<long>(sheetSpec.operands.size())));
  }
  return byLines;
}

}  // namespace

// Each EXPECT reports on its own, so 2/4 fails only the gcd check.
void expectProperInLowestTerms(long long numerator, long long denominator) {
  EXPECT_GE(numerator, 1);
  EXPECT_LT(numerator, denominator);
  EXPECT_EQ(std::gcd(numerator, denominator), 1) << numerator << "/" << denominator << " reduces";
}

std::shared_ptr<const AdmittedDraws> everyAdmittedDraw(const SheetSpec& sheetSpec) {
  // When the walk gives no draws because it ran past the budget, the result is turned into a
  // logic_error, which fails the calling test.
  auto draws = walkAdmittedDraws(sheetSpec, kWholeWalk);
  if (!draws) throw std::logic_error("the sheet's draws are too many to walk in a test");
  return std::make_shared<const AdmittedDraws>(std::move(*draws));
}

SignCounts comparisonSignsOverAdmittedDraws(const DrillProgram& program, const std::string& window) {
  const SheetSpec& sheetSpec = windowNamed(program, window).sheet;
  const auto draws = everyAdmittedDraw(sheetSpec);
  SignCounts counts;
  for (uint32_t d = 0; d < draws->drawCount(); ++d) {
    const std::string answer = sheetSpec.answer(draws->values(d), 1).at(0);
    // Exactly one of the three full-width signs must appear. The bools add as 0 or 1, so a line
    // with two signs, or with none, fails, yet it is still counted under each sign it holds.
    const bool equal = answer.find("＝") != std::string::npos, greater = answer.find("＞") != std::string::npos,
               less = answer.find("＜") != std::string::npos;
    EXPECT_EQ(equal + greater + less, 1) << "one sign in " << answer;
    counts.equal += equal;
    counts.greater += greater;
    counts.less += less;
  }
  return counts;
}

LineOracle blockFormLines(BlockForms forms) {
  // The regexes are compiled once and shared through the pointer, so every copy of the returned
  // oracle reuses them and the draw tables of each sheet.
  struct Readers {
    std::regex answer;
    std::array<std::regex, 3> rows;
    std::map<const SheetSpec*, DrawsByLines> drawsOf;  // walked on a window's first problem
  };
  auto readers = std::make_shared<Readers>();
  readers->answer = std::regex(forms.answer);
  for (size_t r = 0; r < 3; ++r) readers->rows[r] = std::regex(forms.rows[r]);
  return [forms = std::move(forms), readers](const WorksheetWindow& w,
                                                 const ProblemLines& l) -> std::optional<std::vector<Num>> {
    // Each required byte run is looked for in the answer's raw bytes, not in its readable text.
    for (const auto& run : forms.answerBytes) EXPECT_NE(l.answerBytes.find(run), std::string::npos) << l.answer;
    ProblemLines roundHead = l;  // as readFractionBlock reads a block numbered in the answer's way too
    // readFractionBlock is called with round numbering, so an answer headed another way first has
    // its head swapped for the round head of the same number. An answer without its head fails.
    if (forms.answerNumbering != Numbering::Round) {
      const std::string head = numberHead(forms.answerNumbering, l.i);
      if (!l.answer.starts_with(head)) {
        ADD_FAILURE() << "answer line " << l.i << " without its head '" << head << "': " << l.answer;
        return std::nullopt;
      }
      roundHead.answer = numberHead(Numbering::Round, l.i) + l.answer.substr(head.size());
    }
    const auto block = readFractionBlock(roundHead, Numbering::Round);
    if (!block) return std::nullopt;
    const std::string& answer = block->answer;
    std::smatch a;
    if (!std::regex_match(answer, a, readers->answer)) {
      ADD_FAILURE() << "answer line " << l.i << ": '" << l.answer << "'";
      return std::nullopt;
    }
    const std::vector<long long> numbers = numbersOf(a, [&](size_t k) { return forms.placesOfAnswerNumber(k); });
    std::vector<long long> inRows;
    for (size_t r = 0; r < 3; ++r) {
      std::smatch m;
      if (!std::regex_match(block->rows[r], m, readers->rows[r])) {
        ADD_FAILURE() << "row " << r + 1 << " of problem " << l.i << ": '" << block->rows[r] << "'";
        return std::nullopt;
      }
      const size_t before = inRows.size();
      // Row numbers continue the count from the earlier rows: `before + k` is the number's
      // position over all three rows. It maps through rowNumbersAt to the answer position whose
      // places it takes, and positions past that list are read as whole numbers.
      const auto rowNumbers = numbersOf(m, [&](size_t k) {
        const size_t at = before + k;
        return forms.numbersInHundredths ? 2
               : at < forms.rowNumbersAt.size() ? forms.placesOfAnswerNumber(forms.rowNumbersAt[at])
                                                : 0;
      });
      inRows.insert(inRows.end(), rowNumbers.begin(), rowNumbers.end());
    }
    std::vector<long long> expectedInRows;
    // at() throws when rowNumbersAt names a position past the answer's numbers.
    for (const size_t at : forms.rowNumbersAt) expectedInRows.push_back(numbers.at(at));
    EXPECT_EQ(inRows, expectedInRows) << "the block shows the numbers of " << l.answer;
    if (forms.check) {
      SCOPED_TRACE(l.answer);
      forms.check(numbers);
    }
    // The table is keyed by the sheet's address, so it is built once for each window's sheet, on
    // its first problem.
    auto [at, fresh] = readers->drawsOf.try_emplace(&w.sheet);
    if (fresh) at->second = drawsByLines(w.sheet, forms.answerNumbering);
    // The key is built from the answer after its head and the block's three rows, in the same way
    // drawsByLines builds it.
    const auto draw = at->second.find(writtenKey(answer, block->rows));
    if (draw == at->second.end()) {
      ADD_FAILURE() << "no admitted draw writes problem " << l.i << ": " << l.answer;
      return std::nullopt;
    }
    return draw->second;
  };
}

}  // namespace drill::checks

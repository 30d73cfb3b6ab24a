#include "drills/framework/tests/support/fraction_block_checks.h"

#include <map>
#include <numeric>
#include <regex>
#include <stdexcept>

#include "drills/framework/core/problem_draw.h"
#include "drills/framework/tests/support/sheet_checks.h"

namespace drill::checks {
namespace {

// Without a bound that a test would reach: the early rules of a sheet keep its walk small.
constexpr WalkBudget kWholeWalk{.nodesVisited = 500'000'000, .admittedDraws = 10'000'000};

// ".3" is 3 tenths, "1.2" 12 and "2" 20.
long long tenthsOf(const std::string& text) {
  const size_t point = text.find('.');
  if (point == std::string::npos) return 10 * std::stoll(text);
  const long long whole = point == 0 ? 0 : std::stoll(text.substr(0, point));
  return 10 * whole + std::stoll(text.substr(point + 1));
}

// The numbers of a match; `inTenths(k)` says whether the k-th is read in tenths.
std::vector<long long> numbersOf(const std::smatch& match, const std::function<bool(size_t)>& inTenths) {
  std::vector<long long> numbers;
  for (size_t g = 1; g < match.size(); ++g) {
    numbers.push_back(inTenths(g - 1) ? tenthsOf(match[g]) : std::stoll(match[g]));
  }
  return numbers;
}

// What a problem writes, without its number: the answer line after the head and the rows.
std::string writtenKey(const std::string& answerAfterHead, const std::array<std::string, 3>& rows) {
  return answerAfterHead + "\n" + rows[0] + "\n" + rows[1] + "\n" + rows[2];
}

// The operands of one admitted draw for each thing the sheet can write.
using DrawsByLines = std::map<std::string, std::vector<Num>>;

DrawsByLines drawsByLines(const SheetSpec& sheetSpec) {
  const auto draws = everyAdmittedDraw(sheetSpec);
  const std::string head = numberHead(Numbering::Round, 1);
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

void expectProperInLowestTerms(long long numerator, long long denominator) {
  EXPECT_GE(numerator, 1);
  EXPECT_LT(numerator, denominator);
  EXPECT_EQ(std::gcd(numerator, denominator), 1) << numerator << "/" << denominator << " reduces";
}

std::shared_ptr<const AdmittedDraws> everyAdmittedDraw(const SheetSpec& sheetSpec) {
  auto draws = walkAdmittedDraws(sheetSpec, kWholeWalk);
  if (!draws) throw std::logic_error("the sheet's draws are too many to walk in a test");
  return std::make_shared<const AdmittedDraws>(std::move(*draws));
}

void expectCountedProblems(const DrillProgram& program, const std::vector<CountedWindow>& windows) {
  for (const CountedWindow& counted : windows) {
    SCOPED_TRACE(counted.window);
    const SheetSpec& sheetSpec = windowNamed(program, counted.window).sheet;
    const auto draws = everyAdmittedDraw(sheetSpec);
    EXPECT_EQ(draws->keyCount(), counted.keys);
    EXPECT_EQ(draws->drawCount(), counted.draws);
    plat::Random random(1);
    generateSheet(sheetSpec, random);
    EXPECT_EQ(drawMethodOf(sheetSpec), DrawMethod::FromAdmittedDraws);
  }
}

LineOracle blockFormLines(BlockForms forms) {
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
    for (const auto& run : forms.answerBytes) EXPECT_NE(l.answerBytes.find(run), std::string::npos) << l.answer;
    const auto block = readFractionBlock(l, Numbering::Round);
    if (!block) return std::nullopt;
    const std::string& answer = block->answer;
    std::smatch a;
    if (!std::regex_match(answer, a, readers->answer)) {
      ADD_FAILURE() << "answer line " << l.i << ": '" << l.answer << "'";
      return std::nullopt;
    }
    const std::vector<long long> numbers = numbersOf(a, [&](size_t k) { return forms.tenthsAt.contains(k); });
    std::vector<long long> inRows;
    for (size_t r = 0; r < 3; ++r) {
      std::smatch m;
      if (!std::regex_match(block->rows[r], m, readers->rows[r])) {
        ADD_FAILURE() << "row " << r + 1 << " of problem " << l.i << ": '" << block->rows[r] << "'";
        return std::nullopt;
      }
      const size_t before = inRows.size();
      const auto rowNumbers = numbersOf(m, [&](size_t k) {
        const size_t at = before + k;
        return at < forms.rowNumbersAt.size() && forms.tenthsAt.contains(forms.rowNumbersAt[at]);
      });
      inRows.insert(inRows.end(), rowNumbers.begin(), rowNumbers.end());
    }
    std::vector<long long> expectedInRows;
    for (const size_t at : forms.rowNumbersAt) expectedInRows.push_back(numbers.at(at));
    EXPECT_EQ(inRows, expectedInRows) << "the block shows the numbers of " << l.answer;
    if (forms.check) {
      SCOPED_TRACE(l.answer);
      forms.check(numbers);
    }
    auto [at, fresh] = readers->drawsOf.try_emplace(&w.sheet);
    if (fresh) at->second = drawsByLines(w.sheet);
    const auto draw = at->second.find(writtenKey(answer, block->rows));
    if (draw == at->second.end()) {
      ADD_FAILURE() << "no admitted draw writes problem " << l.i << ": " << l.answer;
      return std::nullopt;
    }
    return draw->second;
  };
}

}  // namespace drill::checks

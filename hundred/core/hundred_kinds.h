#pragma once
// The 18 kinds of hundred-problem sheet: how each draws its operands, which problems it
// accepts, whether a sheet may repeat a problem, and the group (frame and heading) it
// belongs to.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hundred {

// The groups in the order the printed heading is chosen by.
enum class KindGroup { Addition, Subtraction, Multiplication, Division };

enum class Operation { Add, Subtract, Multiply, Divide, DivideWithRemainder };

// Whether a problem may stand twice on one sheet (the captions ending in "△").
enum class Repeats { Allowed, Refused };

// One problem as printed: a (operator) b = result, and for the division with remainder
// "..." and the remainder. For the divisions a is the dividend and b the divisor.
struct HundredProblem {
  int a = 0;
  int b = 0;
  int result = 0;
  int remainder = 0;
  bool operator==(const HundredProblem&) const = default;
};

// The values drawn on each attempt, each from 0 to its bound − 1, in this order: a and b of
// the sums, differences and products; the divisor, the quotient and (third) the remainder of
// the divisions. A third bound of 0 draws no third value.
struct DrawBounds {
  int first = 10;
  int second = 10;
  int third = 0;
};

struct HundredKind {
  const char* button;   // the generator button
  const char* marker;   // its option button among the kind markers
  const char* caption;  // the button's caption
  KindGroup group;
  Operation operation;
  DrawBounds draws;
  bool (*accepts)(const HundredProblem&);
  Repeats repeats;
};

struct KindGroupInfo {
  KindGroup group;
  const char* caption;  // the frame's caption
  const char* heading;  // the printed heading of its sheets
};

// The kinds in the order of their frames and rows in the window.
std::span<const HundredKind> hundredKinds();
// The kind of a generator button or of a kind marker, by its name; null for a name of no kind.
const HundredKind* kindByButton(std::string_view button);
const HundredKind* kindByMarker(std::string_view marker);

std::span<const KindGroupInfo> kindGroups();
const KindGroupInfo& groupInfo(KindGroup group);

// The heading group of a printed sheet: the first group, in the order of KindGroup, that
// has a set marker; none when no marker is set.
std::optional<KindGroup> headingGroup(const std::vector<std::string>& setMarkers);

// The problem that the drawn values stand for (the operation applied).
HundredProblem problemFromDraws(Operation operation, int first, int second, int third);

// The carry and borrow tests of the tens digit.
bool carries(int a, int b);
bool borrows(int a, int b);

}  // namespace hundred

// The capacity label: whole rows and columns of the chosen cell side on each paper.
#include <gtest/gtest.h>

#include "manuscript/core/capacity.h"

namespace manuscript {
namespace {

std::string labelFor(PaperChoice paper, int cellMm) { return capacityLabel(capacityOf(*gridAreaFor(paper), cellMm)); }

TEST(Capacity, LabelsOfTheThreePapersOfChosenCellSize) {
  const struct {
    PaperChoice paper;
    int cellMm;
    const char* label;
  } cases[] = {
      {.paper = PaperChoice::PortraitA4, .cellMm = 5, .label = "1200字(48×25)"},
      {.paper = PaperChoice::PortraitA4, .cellMm = 10, .label = "288字(24×12)"},
      {.paper = PaperChoice::PortraitA4, .cellMm = 25, .label = "45字(9×5)"},  // 175 / 35 is whole: 5, not 4
      {.paper = PaperChoice::PortraitA4, .cellMm = 40, .label = "18字(6×3)"},
      {.paper = PaperChoice::PortraitB5, .cellMm = 5, .label = "840字(40×21)"},
      {.paper = PaperChoice::PortraitB5, .cellMm = 10, .label = "200字(20×10)"},
      {.paper = PaperChoice::PortraitB5, .cellMm = 40, .label = "10字(5×2)"},
      {.paper = PaperChoice::LandscapeB4, .cellMm = 5, .label = "1680字(40×42)"},
      {.paper = PaperChoice::LandscapeB4, .cellMm = 10, .label = "400字(20×20)"},
      {.paper = PaperChoice::LandscapeB4, .cellMm = 13, .label = "240字(15×16)"},
      {.paper = PaperChoice::LandscapeB4, .cellMm = 15, .label = "182字(13×14)"},
      {.paper = PaperChoice::LandscapeB4, .cellMm = 20, .label = "100字(10×10)"},
      {.paper = PaperChoice::LandscapeB4, .cellMm = 40, .label = "20字(5×4)"},
  };
  for (const auto& c : cases) EXPECT_EQ(labelFor(c.paper, c.cellMm), c.label) << c.cellMm;
}

TEST(Capacity, EveryCellSideGivesTheLargestGridThatFits) {
  // Fitting checked in tenths of a millimetre: R cells of a fit the height and R + 1 do not;
  // C columns of 1.4 a fit the width (per half) and C + 1 do not.
  for (const PaperChoice paper : {PaperChoice::PortraitA4, PaperChoice::PortraitB5, PaperChoice::LandscapeB4}) {
    const GridArea area = *gridAreaFor(paper);
    for (int a = 5; a <= 40; ++a) {
      const Capacity c = capacityOf(area, a);
      const int perHalf = c.columns / area.halves;
      EXPECT_EQ(c.columns % area.halves, 0);
      EXPECT_LE(c.rows * a, area.heightMm);
      EXPECT_GT((c.rows + 1) * a, area.heightMm);
      EXPECT_LE(perHalf * 14 * a, area.widthMm * 10) << a;
      EXPECT_GT((perHalf + 1) * 14 * a, area.widthMm * 10) << a;
    }
  }
  EXPECT_FALSE(gridAreaFor(PaperChoice::FixedB4).has_value());
}

}  // namespace
}  // namespace manuscript

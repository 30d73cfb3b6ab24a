#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "platform/print/printer.h"
#include "platform/testing/temp_folder.h"
#include "platform/text/text_file.h"

namespace plat {
namespace {
namespace fs = std::filesystem;

class OutputEnvironment : public ::testing::Test {
 protected:
  void TearDown() override {
    unsetenv("PLOVANA_PDF_DIR");
    unsetenv("PLOVANA_PRINT_LOG");
  }
};

TEST_F(OutputEnvironment, PdfDirectoryReceivesEveryJobAndTheLogEveryOperation) {
  testing::TempFolder folder;
  setenv("PLOVANA_PDF_DIR", (folder / "pdf").c_str(), 1);
  setenv("PLOVANA_PRINT_LOG", (folder / "print.log").c_str(), 1);
  Printer p;
  p.setFontSize(15);
  p.setCurrentX(35);
  p.setCurrentY(25);
  p.printLine("答え \"1\"");
  p.newPage();
  p.setDrawWidth(3);
  p.setDrawStyle(LineStyle::Dotted);
  p.line(110, 24, 110, 40, paletteColour(0));
  p.endDoc();
  p.printLine("second");
  p.endDoc();

  int pdfs = 0;
  for (const auto& entry : fs::directory_iterator(folder / "pdf")) {
    EXPECT_EQ(entry.path().extension(), ".pdf");
    EXPECT_GT(fs::file_size(entry.path()), 500u);
    ++pdfs;
  }
  EXPECT_EQ(pdfs, 2);

  auto bytes = readFileBytes(folder / "print.log");
  ASSERT_TRUE(bytes);
  const auto log = splitLines(*bytes);
  ASSERT_EQ(log.size(), 8u);  // begin, text, page, line, end; begin, text, end
  EXPECT_TRUE(std::regex_search(log[0], std::regex(R"("job":1,"page":1,"op":"begin","paper":9,"orientation":"portrait","copies":1)")));
  EXPECT_NE(log[1].find(R"("op":"text","x":35,"y":25,"font":"IPAPGothic","size":15)"), std::string::npos) << log[1];
  EXPECT_NE(log[1].find(R"("text":"答え \"1\"")"), std::string::npos) << log[1];
  EXPECT_NE(log[2].find(R"("page":2,"op":"page")"), std::string::npos);
  EXPECT_NE(log[3].find(R"("op":"line","x1":110,"y1":24,"x2":110,"y2":40,"width":3,"style":"dotted","colour":"#000000")"),
            std::string::npos)
      << log[3];
  EXPECT_NE(log[4].find(R"("op":"end")"), std::string::npos);
  EXPECT_NE(log[5].find(R"("job":2)"), std::string::npos);
}

TEST_F(OutputEnvironment, UnwritablePdfFolderIsAPrintError) {
  testing::TempFolder folder;
  testing::writeBytes(folder / "file", "x");
  setenv("PLOVANA_PDF_DIR", (folder / "file" / "sub").c_str(), 1);
  Printer p;
  EXPECT_THROW(p.printLine("x"), PrintError);
  EXPECT_FALSE(p.jobOpen());
}

}  // namespace
}  // namespace plat

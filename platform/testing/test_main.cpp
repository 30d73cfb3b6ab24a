// GoogleTest main for the suite's tests: an offscreen Qt application (fonts, painting and,
// with PLOVANA_TEST_WIDGETS, windows) lives for the whole run.
#include <gtest/gtest.h>

#include <cstdlib>

#ifdef PLOVANA_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // A test never prints to a real printer or a folder of the user's by accident.
  unsetenv("PLOVANA_PDF_DIR");
  unsetenv("PLOVANA_PRINT_LOG");
  ::testing::InitGoogleTest(&argc, argv);
  TestApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

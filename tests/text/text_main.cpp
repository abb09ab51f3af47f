// Fonts need one GUI application for the whole run (widgets too, where the window is tested);
// listing the tests needs none.
#include <gtest/gtest.h>

#include <memory>

#ifdef MVX_TEST_WIDGETS
#include <QApplication>
using App = QApplication;
#else
#include <QGuiApplication>
using App = QGuiApplication;
#endif

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  App app(argc, argv);
  return RUN_ALL_TESTS();
}

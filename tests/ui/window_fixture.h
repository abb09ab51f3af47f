// A game window on a temporary game folder, with a credential store the test can read and no
// modal error boxes.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

#include "support/game_folder.h"
#include "platform/qt/qt_timers.h"
#include "platform/qt/qt_view.h"
#include "ui/tjogo.h"

namespace mvx::test {

class WindowTest : public ::testing::Test {
 protected:
  ~WindowTest() override {
    // Closing a window rewrites settings; a test that wants that closes it itself.
    window_.reset();
  }

  // Created on first use, so the test writes the game folder first.
  TJogo& W() {
    if (!window_) {
      window_ = std::make_unique<TJogo>(PathsFromFolder(folder.Dir().string(), folder.Base()),
                                        store);
      window_->View().SetErrorBoxes(false);
    }
    return *window_;
  }
  Game& G() { return W().GetGame(); }
  std::int32_t& R(int i) { return G().State().Registers[i]; }

  template <class T = QWidget>
  T* Child(const char* name) {
    return W().findChild<T*>(QLatin1String(name));
  }
  QString MensagText() { return Child<QPlainTextEdit>("Mensag")->toPlainText(); }

  // Shows the window and lets the first activation happen.
  void ShowWindow() {
    W().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&W()));
    Settle();
  }
  static void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  // A tick as the timer would deliver it, without waiting for one.
  static void Tick(QTimer& timer) { ASSERT_TRUE(QMetaObject::invokeMethod(&timer, "timeout")); }

  GameFolder folder;
  MemoryCredentialStore store;

 private:
  std::unique_ptr<TJogo> window_;
};

}  // namespace mvx::test

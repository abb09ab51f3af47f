// The headless host: files on disk, a recorded view, a virtual clock and a hook for "let pending
// events run". Tests and the mvx tool drive the engine core through it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/host.h"

namespace mvx {

class HeadlessView : public View {
 public:
  void Changed(const ViewState& state, ViewPart part) override;
  void ShowError(const std::string& text) override { errors.push_back(text); }

  // The transfer indicators and the status caption as one repaint of either showed them.
  struct IndicatorFrame {
    ViewPart part;
    LedColour led;
    std::int64_t g1Max;
    std::int64_t g1Position;
    std::string status;
  };

  std::vector<std::string> errors;  // message boxes shown, in order
  int statusRepaints = 0;
  std::vector<IndicatorFrame> indicators;
};

class HeadlessEvents : public EventPump {
 public:
  void ProcessPendingEvents() override {
    ++pumps;
    if (onPump) onPump();
  }
  std::int64_t NowMs() override { return now; }
  void SleepMs(int ms) override { now += ms; }

  std::int64_t now = 0;                // the virtual clock
  int pumps = 0;
  std::function<void()> onPump;        // what "pending events" means in a test
};

class HeadlessTimers : public Timers {
 public:
  void SetTimer1(bool on) override { timer1 = on; }
  void SetTimer2(bool on, int intervalMs) override {
    timer2 = on;
    interval2 = intervalMs;
  }
  bool timer1 = false;
  bool timer2 = false;
  int interval2 = 0;
};

class RecordingEditorLink : public EditorLink {
 public:
  bool EditorShown() const override { return shown; }
  void SendToEditor(const std::string& text) override { sent.push_back(text); }
  bool shown = false;
  std::vector<std::string> sent;
};

// Owns one of each and hands them out as a Host.
class HeadlessHost {
 public:
  HeadlessHost();
  Host AsHost();

  DiskFiles files;
  HeadlessView view;
  HeadlessEvents events;
  HeadlessTimers timers;
  MemoryCredentialStore credentials;
  RecordingEditorLink editor;
  // Outside services the tool or test plugs in; they stay owned by whoever made them.
  HttpClient* http = nullptr;
  ImageCodec* images = nullptr;
  ArchiveLibrary* archives = nullptr;
  TextRenderer* text = nullptr;
};

}  // namespace mvx

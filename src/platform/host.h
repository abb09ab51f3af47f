// The host interfaces through which the engine core reaches the outside world. The Qt host
// implements them with widgets and timers, the headless host records everything for tests and
// the mvx tool. The core owns no thread and no event loop.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "screen/bitmap.h"

namespace mvx {

class Files;
class HttpClient;      // platform/http_client.h
class ImageCodec;      // platform/image_codec.h
class ArchiveLibrary;  // platform/archive_library.h
class TextRenderer;    // platform/text_renderer.h

// Colours of the transfer light Led: idle, request starting, transfer begun, data arriving.
enum class LedColour { Maroon, Aqua, Lime, Red };

// The text surfaces of the game window, kept as state by the core. The host shows them.
struct ViewState {
  std::vector<std::string> Message;             // lines of Mensag
  std::string Status = "Status...";             // caption of Stk
  std::array<std::string, 3> Suggestions{};     // captions of Sg1, Sg2, Sg3
  Bitmap Tela{470, 220};                        // what the screen shows; black at start
  // The transfer indicators: the light and the bar G1 (bytes expected, bytes so far).
  LedColour Led = LedColour::Maroon;
  std::int64_t G1Max = 0;
  std::int64_t G1Position = 0;
  // The phrase box Frase: what the player typed, or the phrase a gesture wrote.
  std::string Frase;
  // The two object trays, 200 x 40 each: ObjLoc (objects here) and ObjJog (objects carried).
  // clFuchsia is their background and is shown transparent.
  Bitmap ObjLoc = TrayPicture();
  Bitmap ObjJog = TrayPicture();

  static Bitmap TrayPicture() {
    Bitmap tray(200, 40);
    tray.Fill(Rgb{255, 0, 255});
    return tray;
  }
};

// Transfer: Led and G1, repainted at once (a transfer holds the thread).
// Phrase: the text of Frase changed (set or emptied by the game). Trays: ObjLoc or ObjJog.
enum class ViewPart { Message, Status, Suggestions, Transfer, Screen, MessageFont, Phrase, Trays };

class View {
 public:
  virtual ~View() = default;
  // A part of the view state changed; the host shows it (the status line repaints at once).
  virtual void Changed(const ViewState& state, ViewPart part) = 0;
  // A failure no command handled: shown to the player in a message box.
  virtual void ShowError(const std::string& text) = 0;
};

class EventPump {
 public:
  virtual ~EventPump() = default;
  // Lets pending window events run once (timer ticks, clicks, datagrams may be handled).
  virtual void ProcessPendingEvents() = 0;
  // A millisecond clock.
  virtual std::int64_t NowMs() = 0;
  // Blocks without handling events.
  virtual void SleepMs(int ms) = 0;
};

class Timers {
 public:
  virtual ~Timers() = default;
  virtual void SetTimer1(bool on) = 0;                  // 1000 ms when on
  virtual void SetTimer2(bool on, int intervalMs) = 0;
};

class CredentialStore {
 public:
  virtual ~CredentialStore() = default;
  virtual std::optional<std::string> Fetch(const std::string& key) = 0;
  virtual bool Store(const std::string& key, const std::string& secret) = 0;
  virtual bool Erase(const std::string& key) = 0;
};

// The game's side of the editor link, filled in by a later part of the program.
class EditorLink {
 public:
  virtual ~EditorLink() = default;
  virtual bool EditorShown() const = 0;
  virtual void SendToEditor(const std::string& text) = 0;
};

struct Host {
  Files* files = nullptr;
  View* view = nullptr;
  EventPump* events = nullptr;
  Timers* timers = nullptr;
  CredentialStore* credentials = nullptr;
  EditorLink* editor = nullptr;  // may stay null
  HttpClient* http = nullptr;        // null: nothing is ever downloaded
  ImageCodec* images = nullptr;      // null: no picture can be decoded
  ArchiveLibrary* archives = nullptr;  // null: archives cannot be opened
  TextRenderer* text = nullptr;      // null: no text can be drawn on pictures
};

// Keeps secrets in memory for the run only: used when no credential store answers.
class MemoryCredentialStore : public CredentialStore {
 public:
  std::optional<std::string> Fetch(const std::string& key) override;
  bool Store(const std::string& key, const std::string& secret) override;
  bool Erase(const std::string& key) override;

 private:
  std::vector<std::pair<std::string, std::string>> items_;
};

}  // namespace mvx

// The running game: the game state, the host it talks through, the data files, the execution
// driver (RunScript, the run loop, the two timers) and the event boundary.
#pragma once

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/cp1252.h"
#include "game/game_files.h"
#include "game/game_state.h"
#include "game/text_fonts.h"
#include "online/content_settings.h"
#include "parser/parser_state.h"
#include "platform/host.h"
#include "screen/surfaces.h"

namespace mvx {

// A failure that a command does not handle. Thrown where it happens, caught once at the event
// boundary, which shows it and lets the game go on.
class ScriptError : public std::runtime_error {
 public:
  explicit ScriptError(const std::string& what) : std::runtime_error(what) {}
  // Where it happened, filled in by the innermost run loop it passes: "script X, linha N".
  std::string where;
};

class Game {
 public:
  Game(const Host& host, GamePaths paths);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  GameState& State() { return state_; }
  const GameState& State() const { return state_; }
  const ViewState& View() const { return view_; }
  const Host& GetHost() const { return host_; }
  Files& GetFiles() { return *host_.files; }
  const std::string& Folder() const { return paths_.folder; }
  const std::string& BaseName() const { return paths_.baseName; }
  std::string DataPath(const std::string& extension) const {
    return paths_.folder + paths_.baseName + extension;
  }
  std::mt19937& Random() { return random_; }
  // The off-screen pictures of the game window.
  Surfaces& GetSurfaces() { return surfaces_; }
  const Surfaces& GetSurfaces() const { return surfaces_; }

  // The club login fields of the Config page.
  std::string Login;
  std::string Senha;
  // The print font of the back buffer and the font of the message area, as scripts set them.
  TextFonts Fonts;
  // Where scripts and files come from. A host without an HTTP client starts local only: it can
  // never fetch, and its scripts are the folder's.
  ContentSettings Content;
  // The phrase parser's state, kept from phrase to phrase.
  ParserState Parser;

  // --- life of the game window ---------------------------------------------------------
  // The core's part of creating the game window: settings file, word lists, registers, links.
  void Create();
  // Runs the start script on the first activation only.
  void Activate();
  // Writes the login back into an existing settings file; the password goes to the store.
  void Close();

  // Word lists from their files (restart keeps a list whose file is not available).
  void LoadWordLists(bool restart);

  // --- files ----------------------------------------------------------------------------
  bool FileAvailable(const std::string& name);
  bool ScriptAvailable(const std::string& name);
  bool DownloadFile(const std::string& name);
  // True while a download holds the game: every event is dropped until it ends.
  bool TransferBusy() const { return transferBusy_; }
  void SetTransferBusy(bool busy) { transferBusy_ = busy; }

  // --- running scripts --------------------------------------------------------------------
  void RunScript(const std::string& name);
  void RunFromLabel(const std::string& label);
  // The run loop over CurrentScript or RuntimeScript with the given counter.
  void RunCurrent(std::int32_t& counter);
  void RunRuntime(std::int32_t& counter);
  // Runs nest (an exit section going elsewhere, a location entered from a script); beyond this
  // depth a run is a failure instead of exhausting the stack.
  static constexpr int kMaxRunDepth = 256;
  // "script": the named script takes over from the run in progress, which ends. Inside a run
  // the new script starts when that run's loop ends, in the same stack frame, so that scripts
  // handing over to each other (an animation that restarts itself) never nest.
  void HandOver(const std::string& name);
  // The list a line being executed belongs to: RuntimeScript while RuntimeMark is set.
  ScriptList& ActiveList() { return state_.RuntimeMark ? state_.RuntimeScript : state_.CurrentScript; }

  // --- timers -----------------------------------------------------------------------------
  bool Timer1On() const { return timer1On_; }
  bool Timer2On() const { return timer2On_; }
  int Timer2Interval() const { return timer2Interval_; }
  void SetTimer1(bool on);
  void SetTimer2(bool on);
  void SetTimer2Interval(int ms);
  void Timer1Tick();
  void Timer2Tick();

  // --- events -----------------------------------------------------------------------------
  // The event boundary: runs an event's handler; a failure it does not handle ends the event's
  // runs and is shown in a message box. Answers false when that happened, or when the event
  // was dropped because a transfer holds the game.
  template <class F>
  bool HandleEvent(F&& handler) {
    if (transferBusy_) return false;
    // An event let in by a run that waits (a stepped effect) is not part of that run: a line
    // the event executes on its own stands outside any run.
    struct EventBase {
      int& base;
      int saved;
      EventBase(int& b, int depth) : base(b), saved(b) { base = depth; }
      ~EventBase() { base = saved; }
    } eventBase(eventBaseDepth_, runDepth_);
    try {
      handler();
      return true;
    } catch (const ScriptError& e) {
      ReportFailure(e.what(), e.where);
    } catch (const std::bad_alloc&) {
      ReportFailure(std::string("Memória insuficiente."_w), {});
    } catch (const std::exception& e) {
      ReportFailure(e.what(), {});
    }
    return false;
  }
  void OnActivate() { HandleEvent([this] { Activate(); }); }
  void OnTimer1() { HandleEvent([this] { Timer1Tick(); }); }
  void OnTimer2() { HandleEvent([this] { Timer2Tick(); }); }

  // --- the text surfaces (Mensag, Stk, Sg1..Sg3) ------------------------------------------
  ViewState& MutableView() { return view_; }
  void ViewChanged(ViewPart part);
  void ProcessPendingEvents();

 private:
  void RunList(ScriptList& list, std::int32_t& counter, bool runtime);
  void ReportFailure(const std::string& text, const std::string& where);

  Host host_;
  GamePaths paths_;
  GameState state_;
  ViewState view_;
  Surfaces surfaces_;
  std::mt19937 random_;
  bool activated_ = false;
  bool transferBusy_ = false;
  bool passwordLoaded_ = false;
  bool timer1On_ = false;
  bool timer2On_ = false;
  int timer2Interval_ = 1000;
  int runDepth_ = 0;
  // runDepth_ when the innermost event began.
  int eventBaseDepth_ = 0;
  // The script a "script" line handed over to, waiting for its run's loop to end.
  std::string handOver_;
  bool handOverPending_ = false;
  // Set while a hand-over starts its script: that run leaves its own hand-over to the loop
  // that started it.
  bool startingHandOver_ = false;
};

}  // namespace mvx

#include "game/game.h"

#include <chrono>

#include "game/script_file.h"
#include "online/content_fetch.h"
#include "parser/messages.h"
#include "platform/files.h"
#include "script/command_table.h"
#include "script/execute_line.h"
#include "script/line_code.h"

namespace mvx {

Game::Game(const Host& host, GamePaths paths)
    : host_(host),
      paths_(std::move(paths)),
      random_(static_cast<std::mt19937::result_type>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {
  if (!host_.http) {
    Content.SetScripts(FetchMode::LocalOnly);
    Content.SetFiles(FetchMode::LocalOnly);
  }
}

// ---- life of the game window --------------------------------------------------------------

void Game::Create() {
  state_.HudOn = false;
  surfaces_.Create();

  const SettingsRead settings = ReadSettings(*host_.files, DataPath(".mvx"));
  if (settings.hasStartScript) state_.FunctionSlots[1] = settings.startScript;
  if (settings.hasLogin) Login = settings.login;
  if (settings.hasPasswordLine) {
    if (!settings.passwordLine.empty()) {
      Senha = settings.passwordLine;  // written by an older version; moves to the store on close
      passwordLoaded_ = true;
    } else if (host_.credentials) {
      const auto stored = host_.credentials->Fetch(paths_.baseName);
      Senha = stored.value_or(std::string());
      passwordLoaded_ = stored.has_value();
    }
  }

  ProcessPendingEvents();
  LoadWordLists(false);

  state_.CurrentScript.clear();
  state_.RuntimeScript.clear();
  state_.Registers.ResetNumbered();
  state_.ClearLinks();
}

void Game::Activate() {
  if (activated_) return;
  activated_ = true;
  if (!state_.FunctionSlots[1].empty()) RunScript(state_.FunctionSlots[1]);
}

void Game::Close() {
  if (host_.credentials) {
    // An empty field erases only a password this run loaded: a game started without line 6
    // never saw the stored one and must not throw it away.
    if (!Senha.empty())
      host_.credentials->Store(paths_.baseName, Senha);
    else if (passwordLoaded_)
      host_.credentials->Erase(paths_.baseName);
  }
  RewriteSettings(*host_.files, DataPath(".mvx"), Login);
}

void Game::LoadWordLists(bool restart) {
  std::vector<std::string> lines;
  auto load = [&](const char* ext, std::vector<std::string>& list) {
    const std::string name = paths_.baseName + ext;
    if (FileAvailable(name) && ReadLines(*host_.files, paths_.folder + name, lines)) {
      list = std::move(lines);
    } else if (!restart) {
      list.clear();
    }
  };
  {
    const std::string name = paths_.baseName + ".ign";
    if (FileAvailable(name) && ReadLines(*host_.files, paths_.folder + name, lines))
      state_.IgnoreList = std::move(lines);
    else
      state_.IgnoreList = {DefaultIgnoreList};
  }
  load(".plr", state_.NounList);
  load(".vrb", state_.VerbList);
  load(".msg", state_.MessageList);
  load(".obj", state_.ObjectList);
}

// ---- files ----------------------------------------------------------------------------------

bool Game::FileAvailable(const std::string& name) { return mvx::FileAvailable(*this, name); }
bool Game::ScriptAvailable(const std::string& name) { return mvx::ScriptAvailable(*this, name); }
bool Game::DownloadFile(const std::string& name) { return mvx::DownloadFile(*this, name); }

// ---- running scripts ------------------------------------------------------------------------

void Game::RunScript(const std::string& name) {
  ClearSuggestions(*this);
  if (!ScriptAvailable(name)) return;
  state_.CurrentScriptName = name;
  if (!LoadScriptFile(*host_.files, paths_.folder + name + ScriptExtension, state_.CurrentScript))
    return;
  if (state_.CurrentScript.empty()) return;
  state_.LineCounter = 0;
  if (host_.editor && host_.editor->EditorShown())
    host_.editor->SendToEditor("scp:" + name + ScriptExtension);
  RunCurrent(state_.LineCounter);
}

void Game::RunFromLabel(const std::string& label) {
  const int at = state_.CurrentScript.FindLine(label);
  if (at < 0) return;
  state_.LineCounter = at + 1;
  RunCurrent(state_.LineCounter);
}

void Game::RunCurrent(std::int32_t& counter) { RunList(state_.CurrentScript, counter, false); }
void Game::RunRuntime(std::int32_t& counter) { RunList(state_.RuntimeScript, counter, true); }

void Game::RunList(ScriptList& list, std::int32_t& counter, bool runtime) {
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
  } depth(runDepth_);
  const bool handOverRun = startingHandOver_;
  startingHandOver_ = false;
  if (runDepth_ > kMaxRunDepth)
    throw ScriptError(std::string("Scripts encadeados demais: um script volta a chamar a si mesmo?"_w));
  // The list is read afresh before every line: a line may replace it (re-entrant runs share
  // CurrentScript and LineCounter).
  while (counter >= 0 && static_cast<std::size_t>(counter) < list.size()) {
    const std::int32_t at = counter;
    // Labels, comments, empty lines and unknown words do nothing: step over them without the
    // cost of a call. Nothing can observe the difference, as no event runs between lines.
    const LineCode* code = list.CachedCode(static_cast<std::size_t>(at));
    if (code && !code->command) {
      counter = at + 1;
      continue;
    }
    int r;
    try {
      state_.RuntimeMark = runtime;
      if (code) {
        // The parsed line is at hand: run it here, as ExecuteListLine would.
        ScriptList::Busy busy(list);
        r = code->command->run(*this, *code);
      } else {
        r = ExecuteListLine(*this, list, static_cast<std::size_t>(at));
      }
      state_.RuntimeMark = false;
    } catch (ScriptError& e) {
      state_.RuntimeMark = false;
      if (e.where.empty()) {
        const std::string& name = runtime ? state_.RuntimeTarget : state_.CurrentScriptName;
        e.where = "script " + name + ", linha " + std::to_string(at + 1);
      }
      throw;
    } catch (...) {
      state_.RuntimeMark = false;
      throw;
    }
    if (r == -1)
      counter = counter + 1;
    else
      counter = r;
    if (handOverPending_) break;
  }
  // A run started by a hand-over returns its own hand-over to the loop below, one level up.
  if (handOverRun) return;
  while (handOverPending_) {
    const std::string name = std::move(handOver_);
    handOver_.clear();
    handOverPending_ = false;
    startingHandOver_ = true;
    try {
      RunScript(name);
    } catch (...) {
      startingHandOver_ = false;
      handOverPending_ = false;
      throw;
    }
    startingHandOver_ = false;
    // As after a nested run: the "script" line ended the run that held it.
    counter = kEndRun;
  }
}

void Game::HandOver(const std::string& name) {
  if (runDepth_ == eventBaseDepth_) {
    RunScript(name);  // a line executed on its own, outside any run
    return;
  }
  handOver_ = name;
  handOverPending_ = true;
}

// ---- timers ---------------------------------------------------------------------------------

void Game::SetTimer1(bool on) {
  timer1On_ = on;
  if (host_.timers) host_.timers->SetTimer1(on);
}

void Game::SetTimer2(bool on) {
  timer2On_ = on;
  if (host_.timers) host_.timers->SetTimer2(on, timer2Interval_);
}

void Game::SetTimer2Interval(int ms) {
  timer2Interval_ = ms;
  if (host_.timers && timer2On_) host_.timers->SetTimer2(true, ms);
}

namespace {
// Counts a clock register on; answers true when it carried (it was exactly `top`).
bool Advance(RegisterFile& r, int i, std::int32_t top) {
  if (r[i] == top) {
    r[i] = 0;
    return true;
  }
  r[i] = static_cast<std::int32_t>(static_cast<std::uint32_t>(r[i]) + 1u);
  return false;
}
}  // namespace

void Game::Timer1Tick() {
  RegisterFile& r = state_.Registers;
  if (Advance(r, 21, 59) && Advance(r, 11, 59) && Advance(r, 12, 23))
    r[13] = static_cast<std::int32_t>(static_cast<std::uint32_t>(r[13]) + 1u);
  if (r[14] > 0) r[14] = r[14] - 1;
  if (r[14] == 0 && !state_.FunctionSlots[10].empty()) RunScript(state_.FunctionSlots[10]);
}

void Game::Timer2Tick() {
  const std::string& target = state_.RuntimeTarget;
  if (target.find(':') != std::string::npos) {
    const int at = state_.CurrentScript.FindLine(target);
    if (at < 0) return;
    state_.TimerLineCounter = at + 1;
    RunCurrent(state_.TimerLineCounter);
  } else if (!state_.RuntimeScript.empty()) {
    state_.TimerLineCounter = 0;
    RunRuntime(state_.TimerLineCounter);
  }
}

// ---- events and view ------------------------------------------------------------------------

void Game::ReportFailure(const std::string& text, const std::string& where) {
  state_.RuntimeMark = false;
  std::string message = text;
  if (!where.empty()) message += " (" + where + ")";
  if (host_.view) host_.view->ShowError(message);
}

void Game::ViewChanged(ViewPart part) {
  if (host_.view) host_.view->Changed(view_, part);
}

void Game::ProcessPendingEvents() {
  if (host_.events) host_.events->ProcessPendingEvents();
}

}  // namespace mvx

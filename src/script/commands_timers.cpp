// The commands that drive the two timers and the function slots.
#include "game/game.h"
#include "game/script_file.h"
#include "game/text_lines.h"
#include "script/commands.h"
#include "script/execute_line.h"
#include "script/line_code.h"

namespace mvx {

// Only the exact words on and off switch timer 1; any other argument leaves it as it was.
int CmdTimer(Game& g, const LineCode& c) {
  if (c.args == "on")
    g.SetTimer1(true);
  else if (c.args == "off")
    g.SetTimer1(false);
  return kNextLine;
}

int CmdRuntime(Game& g, const LineCode& c) {
  if (c.args.empty()) return kNextLine;
  // Timer 2 is stopped before the arguments are read, so every early return below leaves it off;
  // it is restarted only at the end.
  g.SetTimer2(false);
  if (c.args == "off") return kNextLine;

  std::string_view rest = c.args;
  // The argument is interval,target; with no comma the field is empty, the interval evaluates to 0
  // and the timer stays off.
  const std::int32_t interval = EvalOperand(g.State().Registers, TakeField(rest));
  if (interval <= 0) return kNextLine;  // a timer cannot tick at zero or negative intervals
  g.SetTimer2Interval(interval);

  const std::string target(TrimControls(rest));
  if (target.empty()) return kNextLine;
  GameState& s = g.State();
  // A new target is recorded before it is loaded; one without a colon names a script file in the
  // game folder, which is read into RuntimeScript.
  if (target != s.RuntimeTarget) {
    s.RuntimeTarget = target;
    if (target.find(':') == std::string::npos) {
      if (!g.ScriptAvailable(target)) return kNextLine;
      if (!LoadScriptFile(g.GetFiles(), g.Folder() + target + ScriptExtension, s.RuntimeScript))
        return kNextLine;
    }
  }
  g.SetTimer2(true);
  return kNextLine;
}

int CmdFncdef(Game& g, const LineCode& c) {
  std::string_view rest = c.args;
  if (rest.empty()) return kNextLine;
  const std::string_view field = TakeField(rest);
  if (rest.empty()) return kNextLine;
  const std::int32_t n = EvalOperand(g.State().Registers, field);
  // Slots 1 to 10 are indexed by n itself; the rest of the line, commas included, becomes the slot
  // text.
  if (n >= 1 && n <= 10) g.State().FunctionSlots[static_cast<std::size_t>(n)] = std::string(rest);
  return kNextLine;
}

}  // namespace mvx

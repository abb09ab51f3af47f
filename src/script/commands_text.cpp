// Text on the screen, fonts, the message area, the message list, the screen links and the
// suggestion lines.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/cp1252.h"
#include "game/game.h"
#include "game/text_lines.h"
#include "parser/find_object.h"
#include "parser/messages.h"
#include "platform/text_renderer.h"
#include "script/commands.h"
#include "script/execute_line.h"
#include "script/line_code.h"

namespace mvx {

namespace {

bool StartsWithDigit(std::string_view t) { return !t.empty() && t.front() >= '0' && t.front() <= '9'; }

// A number written in the reference itself, where the script meant one: anything else stops
// the run, as reading it would have.
std::int32_t ReferenceNumber(std::string_view t) {
  const auto n = ParseNumber(t);
  if (!n) throw ScriptError("'" + std::string(t) + std::string("' não é um número válido."_w));
  return *n;
}

[[noreturn]] void OutOfBounds(std::int64_t index) {
  throw ScriptError(std::string("Índice de lista fora dos limites ("_w) + std::to_string(index) + ").");
}

// Only ASCII a to z are raised; every other byte, including accented CP-1252 letters, is kept as
// it is.
std::string Upper(std::string_view t) {
  std::string u(t);
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

// The description of the object a "#" reference names.
std::string ObjectReference(const GameState& s, std::string_view t) {
  // A number n picks record n, counting from 1, and returns its description at (n-1)*kObjLines +
  // kObjDescription in the flat list. An n of 0 or a record past the end stops the run with n in
  // the message.
  if (StartsWithDigit(t)) {
    const std::int64_t n = ReferenceNumber(t);
    const std::int64_t line = (n - 1) * kObjLines + kObjDescription;
    if (n < 1 || line >= static_cast<std::int64_t>(s.ObjectList.size())) OutOfBounds(n);
    return s.ObjectList[static_cast<std::size_t>(line)];
  }
  const int records = s.RecordCount();
  // Records are searched from the last one back, so when two objects share a word the later record
  // wins; no match gives "?".
  for (int k = records - 1; k >= 0; --k)
    if (s.ObjectField(k, kObjWord) == t) return std::string(s.ObjectField(k, kObjDescription));
  return "?";
}

// The size field of a font line: the text before the first ",", or all of it.
std::string_view TakeSize(std::string_view& rest) {
  const std::size_t comma = rest.find(',');
  std::string_view size = rest.substr(0, comma);
  rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
  return size;
}

// The font a "tfont=" or "mfont=" line gives.
FontSpec ParseFont(const RegisterFile& regs, std::string_view args) {
  FontSpec f;
  std::string_view rest = args;
  f.points = EvalOperand(regs, TakeSize(rest));
  if (rest.empty()) rest = "biu,$000000,arial";
  f.bold = rest.size() > 0 && rest[0] == 'B';
  f.italic = rest.size() > 1 && rest[1] == 'I';
  f.underline = rest.size() > 2 && rest[2] == 'U';
  // The three style letters and whatever follows them are skipped.
  rest = rest.size() > 4 ? rest.substr(4) : std::string_view{};
  if (rest.empty()) rest = "$000000,arial";
  std::string r(rest);
  // A "$" is always put in front, so the colour is read as hexadecimal whether or not it was
  // written; a colour that does not parse gives 0.
  if (r.front() != '$') r.insert(0, 1, '$');
  std::string_view tail = r;
  f.colour = static_cast<std::uint32_t>(ParseNumber(TakeField(tail)).value_or(0));
  f.face = tail.empty() ? std::string("arial") : std::string(tail);
  return f;
}

// The x and y fields and the text of "print" and "display"; false when one is missing.
bool TextPlacement(const RegisterFile& regs, std::string_view args, int& x, int& y,
                   std::string_view& text) {
  // The text is everything after the second comma, commas included, so "print 10,20,a,b" writes
  // "a,b".
  if (args.empty()) return false;
  x = EvalOperand(regs, TakeField(args));
  if (args.empty()) return false;
  y = EvalOperand(regs, TakeField(args));
  if (args.empty()) return false;
  text = args;
  return true;
}

// Writes text with the shadow first, when one is set.
void WriteText(Game& g, Bitmap& target, int x, int y, std::string_view text, const FontSpec& font) {
  // Without a text renderer nothing is drawn. The shadow is drawn first so the text lands on top
  // of it, and a zero offset on both axes means no shadow.
  TextRenderer* renderer = g.GetHost().text;
  if (!renderer) return;
  const GameState& s = g.State();
  const std::string t(text);
  if (s.ShadowDx != 0 || s.ShadowDy != 0)
    renderer->DrawText(target, x + s.ShadowDx, y + s.ShadowDy, t, font, s.ShadowColour);
  renderer->DrawText(target, x, y, t, font, font.colour);
}

// The suggestion number of a "sgt=" or "sgt#" line (0..2), or -1 when the line sets nothing.
int SuggestionIndex(const RegisterFile& regs, std::string_view& rest) {
  // Suggestion numbers 1 to 3 map to slots 0 to 2. A number outside that range, or a line with no
  // text after the number, sets nothing.
  if (rest.empty()) return -1;
  const std::int32_t n = EvalOperand(regs, TakeField(rest));
  if (rest.empty() || n < 1 || n > 3) return -1;
  return n - 1;
}

}  // namespace

// ---- text on the screen ---------------------------------------------------------------------

int CmdPrint(Game& g, const LineCode& c) {
  int x = 0, y = 0;
  std::string_view text;
  if (!TextPlacement(g.State().Registers, c.args, x, y, text)) return kNextLine;
  // print draws on the back buffer with the Print font and reports nothing to the view. display
  // draws straight on the view's screen picture with the screen font and reports the change.
  WriteText(g, g.GetSurfaces().BackBuffer, x, y, text, g.Fonts.Print);
  return kNextLine;
}

int CmdDisplay(Game& g, const LineCode& c) {
  int x = 0, y = 0;
  std::string_view text;
  if (!TextPlacement(g.State().Registers, c.args, x, y, text)) return kNextLine;
  WriteText(g, g.MutableView().Tela, x, y, text, ScreenFont());
  g.ViewChanged(ViewPart::Screen);
  return kNextLine;
}

int CmdSombra(Game& g, const LineCode& c) {
  GameState& s = g.State();
  std::string_view rest = c.args;
  if (rest.empty()) return kNextLine;
  // The colour is always read as hexadecimal with a "$" in front, and a colour that fails to parse
  // gives white.
  s.ShadowDx = EvalOperand(s.Registers, TakeField(rest));
  if (rest.empty()) return kNextLine;
  s.ShadowDy = EvalOperand(s.Registers, TakeField(rest));
  if (rest.empty()) return kNextLine;
  std::string hex(1, '$');
  hex.append(rest);  // by append: GCC 12 misreads "$" + text as an overlapping copy
  const auto colour = ParseNumber(hex);
  s.ShadowColour = colour ? static_cast<std::uint32_t>(*colour) : 0xFFFFFFu;
  return kNextLine;
}

int CmdTfont(Game& g, const LineCode& c) {
  if (c.args.empty()) return kNextLine;
  g.Fonts.Print = ParseFont(g.State().Registers, c.args);
  return kNextLine;
}

int CmdMfont(Game& g, const LineCode& c) {
  if (c.args.empty()) return kNextLine;
  // Only the message font is reported to the view; the print font is simply used by the next
  // print.
  g.Fonts.Message = ParseFont(g.State().Registers, c.args);
  g.ViewChanged(ViewPart::MessageFont);
  return kNextLine;
}

// ---- message area and message list ----------------------------------------------------------

int CmdMsgSet(Game& g, const LineCode& c) {
  PutMessage(g, c.args);
  return kNextLine;
}

int CmdMsgAddLine(Game& g, const LineCode& c) {
  // The new line becomes the current one, so a following msg+ appends to it.
  std::vector<std::string>& lines = g.MutableView().Message;
  lines.push_back(c.args);
  g.State().MessageLine = static_cast<std::int32_t>(lines.size() - 1);
  g.ViewChanged(ViewPart::Message);
  return kNextLine;
}

std::optional<std::string> ExpandMessageReference(Game& g, std::string_view reference) {
  // The steps run in order, each on the previous result. obj1 or obj2 becomes the object's
  // description. Then "%" gives a register's value, by number or by last matching name. Then "#"
  // gives an object description. Then "$" gives a message-list entry by number, counted from 0, or
  // just the text after "$" when no digit follows. So "%3" with register 3 holding 7 gives "7".
  GameState& s = g.State();
  std::string t(reference);
  if (t == "obj1" || t == "obj2") {
    const std::int32_t noun = s.Registers[t == "obj1" ? 32 : 33];
    if (noun == 0) return std::nullopt;
    FindObjectOfNoun(g, noun);
    if (s.Registers[30] == 0) return std::nullopt;
    t = std::string(s.ObjectField(s.Registers[30] - 1, kObjDescription));
  }
  if (!t.empty() && t.front() == '%') {
    const std::string_view name = TrimControls(std::string_view(t).substr(1));
    std::int64_t r = StartsWithDigit(name) ? ReferenceNumber(name) : s.Registers.FindLastByName(name);
    // A register number outside 0 to RegisterCount falls back to register 0.
    if (r < 0 || r > RegisterCount) r = 0;
    t = std::to_string(s.Registers[static_cast<int>(r)]);
  }
  if (!t.empty() && t.front() == '#')
    t = ObjectReference(s, Upper(TrimControls(std::string_view(t).substr(1))));
  if (!t.empty() && t.front() == '$') {
    t = std::string(TrimControls(std::string_view(t).substr(1)));
    if (StartsWithDigit(t)) {
      const std::int32_t n = ReferenceNumber(t);
      if (n < 0 || static_cast<std::size_t>(n) >= s.MessageList.size()) OutOfBounds(n);
      t = s.MessageList[static_cast<std::size_t>(n)];
    }
  }
  return t;
}

int CmdMsgAppend(Game& g, const LineCode& c) {
  // The expansion is appended with no separator. MessageLine must name an existing line of the
  // message area, otherwise the run stops.
  if (c.args.empty()) return kNextLine;
  const std::optional<std::string> t = ExpandMessageReference(g, c.args);
  if (!t) return kNextLine;
  std::vector<std::string>& lines = g.MutableView().Message;
  const std::int32_t line = g.State().MessageLine;
  if (line < 0 || static_cast<std::size_t>(line) >= lines.size()) OutOfBounds(line);
  lines[static_cast<std::size_t>(line)] += *t;
  g.ViewChanged(ViewPart::Message);
  return kNextLine;
}

int CmdDefmsg(Game& g, const LineCode& c) {
  GameState& s = g.State();
  std::string_view rest = c.args;
  const std::int32_t n = EvalOperand(s.Registers, TakeField(rest));
  // -1 appends, an existing index replaces its entry, and any other number is ignored without an
  // error.
  if (n == -1)
    s.MessageList.emplace_back(rest);
  else if (n >= 0 && static_cast<std::size_t>(n) < s.MessageList.size())
    s.MessageList[static_cast<std::size_t>(n)] = std::string(rest);
  return kNextLine;
}

// ---- links ----------------------------------------------------------------------------------

int CmdLink(Game& g, const LineCode& c) {
  GameState& s = g.State();
  std::string_view rest = TrimControls(c.args);
  const std::int32_t n = EvalOperand(s.Registers, TakeField(rest));
  // Only links 0 to 9 exist. HoverLink changes even when the line gives nothing but the number.
  if (n < 0 || n > 9) return kNextLine;
  s.HoverLink = n;
  TLink& link = s.Links[static_cast<std::size_t>(n)];
  if (rest.empty()) return kNextLine;
  if (rest == "off") {
    link.active = 0;
    return kNextLine;
  }
  if (rest == "on") {
    link.active = 1;
    return kNextLine;
  }
  // The fields are filled in the order x, y, width, height, cursor kind, action and parameter. A
  // line that stops early keeps the fields it set but leaves active as it was; only the complete
  // form switches the link on.
  std::int32_t* const numbers[] = {&link.x, &link.y, &link.width, &link.height};
  for (std::int32_t* field : numbers) {
    *field = EvalOperand(s.Registers, TakeField(rest));
    if (rest.empty()) return kNextLine;
  }
  // Cursor kind and action keep only the low byte of their value.
  link.cursorKind = static_cast<std::uint8_t>(EvalOperand(s.Registers, TakeField(rest)));
  if (rest.empty()) return kNextLine;
  link.action = static_cast<std::uint8_t>(EvalOperand(s.Registers, TakeField(rest)));
  if (rest.empty()) return kNextLine;
  link.parameter = std::string(rest);
  link.active = 1;
  return kNextLine;
}

int CmdZeralinks(Game& g, const LineCode&) {
  g.State().ClearLinks();
  return kNextLine;
}

// ---- suggestion lines -----------------------------------------------------------------------

int CmdSgtCaption(Game& g, const LineCode& c) {
  std::string_view rest = c.args;
  const int i = SuggestionIndex(g.State().Registers, rest);
  if (i < 0) return kNextLine;
  // The caption goes to the view and is reported, while the script set by sgt# goes only to the
  // game state.
  g.MutableView().Suggestions[static_cast<std::size_t>(i)] = std::string(rest);
  g.ViewChanged(ViewPart::Suggestions);
  return kNextLine;
}

int CmdSgtScript(Game& g, const LineCode& c) {
  std::string_view rest = c.args;
  const int i = SuggestionIndex(g.State().Registers, rest);
  if (i < 0) return kNextLine;
  g.State().SuggestionScripts[static_cast<std::size_t>(i)] = std::string(rest);
  return kNextLine;
}

int CmdSgtClear(Game& g, const LineCode& c) {
  if (c.args.empty()) return kNextLine;
  // Read as a plain number, not an operand, so a register name or any text that fails to parse
  // counts as 0 and clears all three lines.
  const std::int32_t n = ParseNumber(c.args).value_or(0);
  if (n == 0) {
    ClearSuggestions(g);
  } else if (n >= 1 && n <= 3) {
    const auto i = static_cast<std::size_t>(n - 1);
    g.State().SuggestionScripts[i].clear();
    g.MutableView().Suggestions[i].clear();
    g.ViewChanged(ViewPart::Suggestions);
  }
  return kNextLine;
}

}  // namespace mvx

// The world commands: exits and locations, object tests, taking, dropping and putting objects
// with their built-in answers, creating objects and changing their records and flags.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/cp1252.h"
#include "game/game.h"
#include "game/world.h"
#include "parser/find_object.h"
#include "parser/messages.h"
#include "screen/trays.h"
#include "script/commands.h"
#include "script/execute_line.h"
#include "script/line_code.h"

namespace mvx {

namespace {

// ---- helpers ----------------------------------------------------------------------------------

int JumpTo(Game& g, std::string_view label) {
  // The label is looked up as its label line in the active list, so abc and :abc both find the
  // line :abc.
  if (label.empty()) return kNextLine;
  return g.ActiveList().FindLine(LabelLine(label));
}

int Records(const GameState& s) { return s.RecordCount(); }

std::string Field(const GameState& s, int k, int line) { return std::string(s.ObjectField(k, line)); }

// Writes a line of a record; a record that is no longer whole (the list changed under a redraw
// that let events run) is left alone.
void SetField(GameState& s, int k, int line, std::string text) {
  // Record k occupies kObjLines consecutive entries of ObjectList, so line j of record k sits at
  // k*kObjLines+j.
  const std::size_t at = static_cast<std::size_t>(k) * kObjLines + static_cast<std::size_t>(line);
  if (k >= 0 && at < s.ObjectList.size()) s.ObjectList[at] = std::move(text);
}

bool Set(const GameState& s, int k, int flag) { return s.ObjectFlag(k, flag); }
bool Clear(const GameState& s, int k, int flag) { return s.ObjectFlagClear(k, flag); }

// An object counts as carried only when its place is the player's name and flag 1 is set;
// LyingHere needs the current location and flag 1 clear, so the place text alone never decides.
bool Carried(const GameState& s, int k) {
  return s.ObjectField(k, kObjPlace) == s.PlayerName && Set(s, k, 1);
}
bool LyingHere(const GameState& s, int k) {
  return s.ObjectField(k, kObjPlace) == s.CurrentLocation && Clear(s, k, 1);
}

void AddCarried(GameState& s, std::int32_t delta) {
  // Register 3 holds the number of carried objects; adding through unsigned values wraps instead
  // of overflowing a signed int.
  s.Registers[3] = static_cast<std::int32_t>(static_cast<std::uint32_t>(s.Registers[3]) +
                                             static_cast<std::uint32_t>(delta));
}

// A line of the message list; a game whose list is too short gets an empty text, so that the
// answer still names the object.
std::string Message(const GameState& s, int k) {
  // A negative k turns into a huge size_t and so also gets the empty text.
  return static_cast<std::size_t>(k) < s.MessageList.size() ? s.MessageList[static_cast<std::size_t>(k)]
                                                             : std::string();
}

void Answer(Game& g, const std::string& text) { PutMessage(g, text); }

// Message k followed by the object's description and a full stop.
void AnswerAbout(Game& g, int message, int k) {
  const GameState& s = g.State();
  Answer(g, Message(s, message) + Field(s, k, kObjDescription) + ".");
}

void RedrawTrays(Game& g) {
  DrawLocationTray(g);
  DrawPlayerTray(g);
}

// Puts a carried object down here.
void PutDown(Game& g, int k) {
  // Place becomes the current location, flags 1 and 8 are cleared and the carried count in
  // register 3 drops by one; nothing here checks that the object was carried.
  GameState& s = g.State();
  SetField(s, k, kObjPlace, s.CurrentLocation);
  SetObjectFlag(s, k, 1, false);
  SetObjectFlag(s, k, 8, false);
  AddCarried(s, -1);
}

// A size line: a decimal integer, blanks allowed in front; anything else fails the run.
std::int32_t Size(const GameState& s, int k) {
  const std::string text = Field(s, k, kObjSize);
  std::string_view t = text;
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  bool negative = false;
  if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  std::int64_t v = 0;
  bool valid = !t.empty();
  for (char c : t) {
    // Accumulation stops once v passes 2147483648, which keeps the int64 from overflowing while
    // still letting -2147483648 through; for example ' -12' gives -12, while '12a', an empty line
    // or a lone '-' throw.
    if (c < '0' || c > '9' || v > 2147483648LL) {
      valid = false;
      break;
    }
    v = v * 10 + (c - '0');
  }
  if (negative) v = -v;
  if (!valid || v > INT32_MAX || v < INT32_MIN)
    throw ScriptError("'" + text + std::string("' não é um valor inteiro válido"_w));
  return static_cast<std::int32_t>(v);
}

// The condition part of an object test with one object field: `obj,label`.
template <class Pred>
int TestOne(Game& g, std::string_view rest, Pred holds) {
  if (rest.empty()) return kNextLine;
  // The object is the text before the first comma and the label everything after it; the jump
  // happens only when the object is found and the predicate holds.
  const std::string_view ref = TakeField(rest);
  if (rest.empty()) return kNextLine;
  const std::optional<int> k = FindObject(g, ref);
  if (!k || !holds(*k)) return kNextLine;
  return JumpTo(g, rest);
}

int SetExit(const LineCode& c, std::string& exit) {
  // The whole argument text becomes the exit, so an empty argument leaves the exit empty.
  exit = c.args;
  return kNextLine;
}

int IfLocation(Game& g, const LineCode& c, bool equal) {
  std::string_view rest = c.args;
  if (rest.empty()) return kNextLine;
  const std::string_view location = TakeField(rest);
  if (rest.empty()) return kNextLine;
  // With equal true the jump is taken when the location matches, with equal false when it differs.
  if ((location == g.State().CurrentLocation) != equal) return kNextLine;
  return JumpTo(g, rest);
}

int IfNounObject(Game& g, const LineCode& c, int nounRegister) {
  return TestOne(g, c.args, [&g, nounRegister](int k) {
    // FindObjectOfNoun leaves its answer in register 30 as index plus one, so 4 means record 3 and
    // 0 matches no record.
    FindObjectOfNoun(g, g.State().Registers[nounRegister]);
    return g.State().Registers[30] - 1 == k;
  });
}

int FlagCommand(Game& g, const LineCode& c, bool set) {
  std::string_view rest = c.args;
  if (rest.empty()) return kNextLine;
  const std::int32_t n = EvalOperand(g.State().Registers, TakeField(rest));
  // The argument is n,object with n from 1 to 20; an out-of-range flag or an unknown object
  // changes nothing.
  if (n < 1 || n > 20 || rest.empty()) return kNextLine;
  const std::optional<int> k = FindObject(g, rest);
  if (k) SetObjectFlag(g.State(), *k, n, set);
  return kNextLine;
}

}  // namespace

// ---- locations --------------------------------------------------------------------------------

int CmdNorth(Game& g, const LineCode& c) { return SetExit(c, g.State().ExitNorth); }
int CmdSouth(Game& g, const LineCode& c) { return SetExit(c, g.State().ExitSouth); }
int CmdEast(Game& g, const LineCode& c) { return SetExit(c, g.State().ExitEast); }
int CmdWest(Game& g, const LineCode& c) { return SetExit(c, g.State().ExitWest); }

int CmdLocal(Game& g, const LineCode& c) {
  // Only the location variable is replaced; unlike irpara, the run goes on with the next line.
  g.State().CurrentLocation = c.args;
  return kNextLine;
}

int CmdIflocEqual(Game& g, const LineCode& c) { return IfLocation(g, c, true); }
int CmdIflocDiffer(Game& g, const LineCode& c) { return IfLocation(g, c, false); }

int CmdIrpara(Game& g, const LineCode& c) {
  if (c.args.empty()) return kNextLine;
  // kEndRun stops the current run after the move, so no later line of the script executes.
  GoToLocation(g, c.args);
  return kEndRun;
}

int CmdIfgo(Game& g, const LineCode& c) {
  std::string_view rest = c.args;
  if (rest.empty()) return kNextLine;
  const std::string_view location = TakeField(rest);
  // The move happens only when the first field equals the current location; the rest of the text
  // is the destination.
  if (rest.empty() || location != g.State().CurrentLocation) return kNextLine;
  GoToLocation(g, std::string(rest));
  return kEndRun;
}

// ---- counting, trays and lists ----------------------------------------------------------------

int CmdConta(Game& g, const LineCode& c) {
  GameState& s = g.State();
  std::string_view rest = c.args;
  if (rest.empty()) return kNextLine;
  const int r = RegisterIndex(s.Registers, TakeField(rest));
  // LastRegister is recorded even when no pattern follows; a register name that resolves to
  // nothing gives index 0, so the count lands in the scratch register.
  s.LastRegister = r;
  if (rest.empty()) return kNextLine;
  s.Registers[r] = s.CountObjects(rest);
  return kNextLine;
}

int CmdObjs(Game& g, const LineCode& c) {
  if (c.args == "loc")
    DrawLocationTray(g);
  else if (c.args == "jog")
    DrawPlayerTray(g);
  return kNextLine;
}

int CmdList(Game& g, const LineCode& c) {
  GameState& s = g.State();
  // The leading blank is appended before the argument is checked, so an argument other than loc or
  // jog leaves it in TextBuffer.
  s.TextBuffer += ' ';
  const bool here = c.args == "loc";
  if (!here && c.args != "jog") return kNextLine;

  std::vector<int> listed;
  const int records = Records(s);
  for (int k = 0; k < records; ++k) {
    const bool in = here ? LyingHere(s, k) : Carried(s, k);
    // Objects with flag 8 set are left out of the listing.
    if (in && Clear(s, k, 8)) listed.push_back(k);
  }
  const std::size_t total = listed.size();
  for (std::size_t i = 0; i < total; ++i) {
    s.TextBuffer += s.ObjectField(listed[i], kObjDescription);
    // The last item ends with a full stop and the one before it with ' e ', so A, B and C print as
    // 'A, B e C.' and a single object as 'A.'.
    if (i + 1 == total)
      s.TextBuffer += '.';
    else if (i + 2 == total)
      s.TextBuffer += " e ";
    else
      s.TextBuffer += ", ";
  }
  PutMessage(g, s.TextBuffer);
  s.TextBuffer.clear();
  return kNextLine;
}

// ---- object tests -----------------------------------------------------------------------------

int CmdIfoloc(Game& g, const LineCode& c) {
  return TestOne(g, c.args, [&g](int k) { return LyingHere(g.State(), k); });
}

int CmdIfojog(Game& g, const LineCode& c) {
  return TestOne(g, c.args, [&g](int k) { return Carried(g.State(), k); });
}

int CmdIfoext(Game& g, const LineCode& c) {
  // Any object that FindObject resolves takes the jump.
  return TestOne(g, c.args, [](int) { return true; });
}

int CmdIfodnt(Game& g, const LineCode& c) {
  std::string_view rest = c.args;
  if (rest.empty()) return kNextLine;
  const std::string_view inner = TakeField(rest);
  if (rest.empty()) return kNextLine;
  const std::string_view outer = TakeField(rest);
  if (rest.empty()) return kNextLine;
  const std::optional<int> k = FindObject(g, inner);
  const std::optional<int> container = FindObject(g, outer);
  if (!k || !container) return kNextLine;
  const GameState& s = g.State();
  // The inner object must name the container's word as its place and carry flag 2, the mark that
  // xpoe sets when it puts something inside.
  if (s.ObjectField(*k, kObjPlace) != s.ObjectField(*container, kObjWord) || !Set(s, *k, 2))
    return kNextLine;
  return JumpTo(g, rest);
}

// Registers 32 and 33 hold the nouns tested by ifobj1 and ifobj2.
int CmdIfobj1(Game& g, const LineCode& c) { return IfNounObject(g, c, 32); }
int CmdIfobj2(Game& g, const LineCode& c) { return IfNounObject(g, c, 33); }

// ---- moving objects ---------------------------------------------------------------------------

int CmdPega(Game& g, const LineCode& c) {
  // Takes without any of xpeg's checks or answers: place becomes the player, flag 1 is set, flag 8
  // cleared and register 3 incremented.
  const std::optional<int> k = FindObject(g, c.args);
  if (!k) return kNextLine;
  GameState& s = g.State();
  SetField(s, *k, kObjPlace, s.PlayerName);
  SetObjectFlag(s, *k, 1, true);
  SetObjectFlag(s, *k, 8, false);
  AddCarried(s, 1);
  return kNextLine;
}

int CmdSolta(Game& g, const LineCode& c) {
  const std::optional<int> k = FindObject(g, c.args);
  // Unlike xslt, nothing checks that the object is carried before it is put down.
  if (k) PutDown(g, *k);
  return kNextLine;
}

int CmdXPeg(Game& g, const LineCode& c) {
  const std::optional<int> found = FindObject(g, c.args);
  if (!found) {
    // Message 1 answers an object that cannot be found, 12 one already carried, 14 a full
    // inventory and 13 one that is not at hand.
    Answer(g, Message(g.State(), 1));
    return kNextLine;
  }
  const int k = *found;
  GameState& s = g.State();
  if (Carried(s, k)) {
    AnswerAbout(g, 12, k);
    return kNextLine;
  }
  // Register 2 is the carrying limit and the sum is taken in 64 bits so a count at INT32_MAX
  // cannot overflow; with 5 carried and a limit of 5, 6 > 5 refuses.
  if (std::int64_t(s.Registers[3]) + 1 > s.Registers[2]) {
    Answer(g, Message(s, 14));
    return kNextLine;
  }
  if (s.ObjectField(k, kObjPlace) != s.CurrentLocation) {
    // An object elsewhere can still be taken only from inside a container, which flag 2 marks.
    if (Clear(s, k, 2)) {
      AnswerAbout(g, 13, k);
      return kNextLine;
    }
    // The container is the last record with that word, wherever it lies in the list.
    const std::string_view place = s.ObjectField(k, kObjPlace);
    int container = -1;
    for (int j = Records(s) - 1; j >= 0 && container < 0; --j)
      if (s.ObjectField(j, kObjWord) == place) container = j;
    // The container must itself lie in the current location or be carried.
    if (container < 0 || (s.ObjectField(container, kObjPlace) != s.CurrentLocation &&
                          s.ObjectField(container, kObjPlace) != s.PlayerName)) {
      AnswerAbout(g, 13, k);
      return kNextLine;
    }
    // Flag 5 marks a closed container; flag 7 on the object adds the m of the plural verb.
    if (Set(s, container, 5)) {
      Answer(g, std::string("Não existe"_w) + (Set(s, k, 7) ? "m " : " ") +
                    Field(s, k, kObjDescription) + " por aqui.");
      return kNextLine;
    }
    // The object is first moved here so that the take below treats it like any object lying in the
    // room.
    SetField(s, k, kObjPlace, s.CurrentLocation);
    SetObjectFlag(s, k, 1, false);  // flag 2 stays: the object remembers where it came from
  }
  // An object in the current location with flag 1 still set is refused with message 13.
  if (!Clear(s, k, 1)) {
    AnswerAbout(g, 13, k);
    return kNextLine;
  }
  SetField(s, k, kObjPlace, s.PlayerName);
  SetObjectFlag(s, k, 1, true);
  SetObjectFlag(s, k, 8, false);
  AddCarried(s, 1);
  RedrawTrays(g);
  Answer(g, "Ok.");
  return kNextLine;
}

int CmdXPoe(Game& g, const LineCode& c) {
  std::string_view rest = c.args;
  // The argument is object,container; if either one does not resolve the answer is message 1.
  const std::optional<int> found = FindObject(g, TakeField(rest));
  const std::optional<int> box = rest.empty() ? std::nullopt : FindObject(g, rest);
  if (!found || !box) {
    Answer(g, Message(g.State(), 1));
    return kNextLine;
  }
  const int k = *found;
  const int container = *box;
  // A carried object is put down first, so its place becomes the current location and the
  // LyingHere test below accepts it.
  if (Carried(g.State(), k)) {
    PutDown(g, k);
    RedrawTrays(g);
  }
  const GameState& s = g.State();
  // Both must be at hand: the object lying here, the container here or carried. Anything else
  // would let a script put things into a chest in another room.
  if (!LyingHere(s, k)) {
    AnswerAbout(g, 13, k);
    return kNextLine;
  }
  if (!Carried(s, container) && !LyingHere(s, container)) {
    AnswerAbout(g, 13, container);
    return kNextLine;
  }
  if (Set(s, container, 5)) {
    // Flag 3 on the container chooses the feminine forms of the answer.
    const bool feminine = Set(s, container, 3);
    Answer(g, std::string("Não dá, el"_w) + (feminine ? "a" : "e") + std::string(" está fechad"_w) +
                  (feminine ? "a." : "o."));
    return kNextLine;
  }
  // The object must be strictly smaller, so sizes 3 into 3 do not fit; a size line of either that
  // is not an integer throws ScriptError.
  if (Size(s, k) >= Size(s, container)) {
    Answer(g, std::string("Não cabe dentro."_w));
    return kNextLine;
  }
  // Being inside is expressed as a place equal to the container's word plus flag 2.
  SetField(g.State(), k, kObjPlace, Field(s, container, kObjWord));
  SetObjectFlag(g.State(), k, 2, true);
  RedrawTrays(g);
  Answer(g, "Ok.");
  return kNextLine;
}

int CmdXSlt(Game& g, const LineCode& c) {
  const std::optional<int> found = FindObject(g, c.args);
  if (!found) {
    Answer(g, Message(g.State(), 1));
    return kNextLine;
  }
  if (!Carried(g.State(), *found)) {
    // Message 15 answers dropping an object that is not carried.
    AnswerAbout(g, 15, *found);
    return kNextLine;
  }
  PutDown(g, *found);
  RedrawTrays(g);
  Answer(g, "Ok.");
  return kNextLine;
}

// ---- object records ---------------------------------------------------------------------------

int CmdCrie(Game& g, const LineCode& c) {
  // An object without a word could never be named; it would only add an empty noun.
  if (c.args.empty()) return kNextLine;
  GameState& s = g.State();
  const int records = Records(s);
  // A word that already names a record creates nothing.
  for (int k = 0; k < records; ++k)
    if (s.ObjectField(k, kObjWord) == c.args) return kNextLine;
  // The new record is the word followed by fixed defaults for the remaining lines, appended at the
  // end of ObjectList.
  const std::string record[kObjLines] = {c.args, "", "", "....................", "1", "1",
                                         "", "", "", ""};
  s.ObjectList.insert(s.ObjectList.end(), std::begin(record), std::end(record));
  // The noun is added only if the noun list does not already hold it, so a word already known as a
  // noun still gets its record.
  for (const std::string& noun : s.NounList)
    if (noun == c.args) return kNextLine;
  s.NounList.push_back(c.args);
  return kNextLine;
}

int CmdDefobj(Game& g, const LineCode& c) {
  std::string_view rest = c.args;
  if (rest.empty()) return kNextLine;
  const std::string_view ref = TakeField(rest);
  if (rest.empty()) return kNextLine;
  const std::optional<int> k = FindObject(g, ref);
  if (!k) return kNextLine;
  GameState& s = g.State();
  // The argument is object,n,text; without a second comma n reads 0 and the whole remainder
  // replaces the word line.
  const std::int32_t n = EvalOperand(s.Registers, TakeField(rest));
  // A line number outside 0..9 reaches a neighbouring record, as long as it stays in the list.
  const std::int64_t at = std::int64_t(*k) * kObjLines + n;
  // For example n = -1 on record 2 writes the last line of record 1; only an index outside the
  // whole list throws.
  if (at < 0 || at >= static_cast<std::int64_t>(s.ObjectList.size()))
    throw ScriptError(std::string("Índice de lista fora dos limites ("_w) + std::to_string(at) + ").");
  s.ObjectList[static_cast<std::size_t>(at)] = std::string(rest);
  return kNextLine;
}

int CmdPosobj(Game& g, const LineCode& c) {
  std::string_view rest = c.args;
  const std::string_view ref = TakeField(rest);
  if (rest.empty()) return kNextLine;
  const std::optional<int> k = FindObject(g, ref);
  if (!k) {
    Answer(g, Message(g.State(), 1));
    return kNextLine;
  }
  GameState& s = g.State();
  // The literal loc stands for the current location; any other text is stored as the place
  // unchanged.
  SetField(s, *k, kObjPlace, rest == "loc" ? s.CurrentLocation : std::string(rest));
  // Clearing flags 1, 2 and 8 leaves the object neither carried nor inside a container.
  SetObjectFlag(s, *k, 1, false);
  SetObjectFlag(s, *k, 2, false);
  SetObjectFlag(s, *k, 8, false);
  return kNextLine;
}

int CmdSetbit(Game& g, const LineCode& c) { return FlagCommand(g, c, true); }
int CmdResbit(Game& g, const LineCode& c) { return FlagCommand(g, c, false); }

int CmdIfbit(Game& g, const LineCode& c) {
  std::string_view rest = c.args;
  if (rest.empty()) return kNextLine;
  const std::int32_t n = EvalOperand(g.State().Registers, TakeField(rest));
  if (n < 1 || n > 20 || rest.empty()) return kNextLine;
  // The jump is taken when flag n of the object is not clear.
  return TestOne(g, rest, [&g, n](int k) { return !Clear(g.State(), k, n); });
}

}  // namespace mvx

#include "parser/phrase_parser.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "game/game.h"
#include "game/world.h"
#include "parser/find_object.h"
#include "parser/messages.h"
#include "screen/trays.h"

namespace mvx {

namespace {

constexpr std::array<unsigned char, 256> MakeUpperTable() {
  std::array<unsigned char, 256> t{};
  for (int c = 0; c < 256; ++c) t[c] = static_cast<unsigned char>(c < 32 ? ' ' : c);
  for (int c = 'a'; c <= 'z'; ++c) t[c] = static_cast<unsigned char>(c - 'a' + 'A');
  // Only the letters Portuguese needs; other accented letters are left as they are.
  constexpr unsigned char kSmall[] = {231, 225, 233, 237, 243, 250, 227, 245, 226, 234, 244, 252, 224};
  constexpr unsigned char kCapital[] = {199, 193, 201, 205, 211, 218, 195, 213, 194, 202, 212, 220, 192};
  for (std::size_t i = 0; i < sizeof kSmall; ++i) t[kSmall[i]] = kCapital[i];
  return t;
}

constexpr std::array<unsigned char, 256> kUpper = MakeUpperTable();

// Registers wrap around at 32 bits rather than overflow.
void Add(std::int32_t& value, std::int32_t by) {
  value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(by));
}

std::string Hex(std::int32_t value, int width) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*X", width, static_cast<unsigned>(static_cast<std::uint32_t>(value)));
  return buf;
}

// One of the three standard replies. A message list too short to hold it leaves the message
// area as the echo left it: empty.
void Reply(Game& game, std::size_t item) {
  const auto& messages = game.State().MessageList;
  if (item < messages.size()) PutMessage(game, messages[item]);
}

void ClearMessageArea(Game& game) {
  game.MutableView().Message.clear();
  game.ViewChanged(ViewPart::Message);
}

// The direction verbs' exits: 1 north, 2 east, 3 south, 4 west; none for 0.
const std::string* ExitFor(const GameState& s, int direction) {
  switch (direction) {
    case 1: return &s.ExitNorth;
    case 2: return &s.ExitEast;
    case 3: return &s.ExitSouth;
    case 4: return &s.ExitWest;
    default: return nullptr;
  }
}

// The word steps over lists already brought up to date.
void ReadWord(ParserState& p) {
  const std::string& text = p.PhraseText;
  std::size_t i = p.ScanPos > 1 ? static_cast<std::size_t>(p.ScanPos - 1) : 0;
  i = std::min(i, text.size());
  for (;;) {
    while (i < text.size() && text[i] == ' ') ++i;
    std::size_t end = text.find_first_of(" @,-", i);
    if (end == std::string::npos) end = text.size();
    p.CurrentWord.assign(text, i, end - i);
    i = end;
    // The end mark stays where it is: reading on at the end gives empty words.
    if (i < text.size() && text[i] != '@') ++i;
    p.ScanPos = static_cast<std::int32_t>(i + 1);
    if (p.CurrentWord.empty() || !p.IgnoreText.Contains(p.CurrentWord)) return;
    p.Echo += ' ';
    p.Echo += p.CurrentWord;
  }
}

std::int32_t LookUpVerb(ParserState& p) {
  const WordText::Hit hit = p.VerbText.FindAnywhere(p.CurrentWord);
  if (hit.line < 0) return -1;
  const std::string_view rest = p.VerbText.Line(static_cast<std::size_t>(hit.line)).substr(hit.pos);
  p.CurrentWord.assign(rest.substr(0, rest.find(':')));
  return hit.line + 1;
}

std::int32_t LookUpNoun(ParserState& p) {
  const WordText::Hit hit = p.NounText.FindSynonymPrefix(p.CurrentWord);
  if (hit.line < 0) return -1;
  const std::string_view rest = p.NounText.Line(static_cast<std::size_t>(hit.line)).substr(hit.pos);
  p.CurrentWord.assign(rest.substr(0, rest.find(':')));
  p.LastNounLine = hit.line;
  return hit.line + 1;
}

// The nouns after the verb, into registers 32 to 38. False when "-" names a noun line that
// does not exist (an empty or shortened noun list): the phrase then ends without a word.
bool ReadNouns(Game& game) {
  ParserState& p = game.Parser;
  RegisterFile& r = game.State().Registers;
  ReadWord(p);
  if (p.HyphenSeen) {
    r[32] = p.LastNoun;
    const auto& nouns = game.State().NounList;
    if (p.LastNounLine < 0 || static_cast<std::size_t>(p.LastNounLine) >= nouns.size()) return false;
    p.Echo += ' ';
    p.Echo += nouns[static_cast<std::size_t>(p.LastNounLine)];
    const std::int32_t n = LookUpNoun(p);
    if (n != -1) {
      r[33] = n;
      p.Echo += ' ';
      p.Echo += p.CurrentWord;
    }
    return true;
  }
  std::int32_t n = LookUpNoun(p);
  if (n == -1) return true;
  r[32] = n;
  p.Echo += ' ';
  p.Echo += p.CurrentWord;
  if (p.ListSeen) {
    for (int reg = 34; reg <= 38; ++reg) {
      ReadWord(p);
      n = LookUpNoun(p);
      if (n == -1) break;
      r[reg] = n;
      p.Echo += ' ';
      p.Echo += p.CurrentWord;
    }
  } else {
    ReadWord(p);
    n = LookUpNoun(p);
    if (n != -1) {
      r[33] = n;
      p.Echo += ' ';
      p.Echo += p.CurrentWord;
    }
  }
  return true;
}

// Finds the script for the verb and noun 1 in the registers: the full command, then the verb
// alone when noun 1 is an object or there is none. Otherwise gives the reply. True when
// CommandCode names a script to run.
bool ChooseScript(Game& game) {
  ParserState& p = game.Parser;
  RegisterFile& r = game.State().Registers;
  p.CommandCode = CommandCodeFor(r[31], r[32], r[33]);
  if (game.ScriptAvailable(p.CommandCode)) return true;
  bool isObject = true;
  if (r[32] != 0) {
    FindObjectOfNoun(game, r[32]);
    isObject = r[30] != 0;
  }
  if (isObject) {
    p.CommandCode = Hex(r[31], 2) + "000000";
    if (game.ScriptAvailable(p.CommandCode)) return true;
  }
  Reply(game, r[32] != 0 ? 2 : 1);
  return false;
}

// Runs the chosen script; in a list phrase, moves noun 1 on to the next object. True when
// there is another object to handle.
bool RunAndAdvance(Game& game, int& k) {
  ParserState& p = game.Parser;
  // A copy: a phrase typed while the script lets events run reuses the parser state.
  const std::string code = p.CommandCode;
  game.RunScript(code);
  if (!p.ListSeen) return false;
  RegisterFile& r = game.State().Registers;
  if (r[31 + k] == 0 || k == 8) return false;
  ++k;
  r[32] = r[30 + k];
  p.LastNoun = r[32];
  ClearMessageArea(game);
  return true;
}

}  // namespace

std::string NormalisePhrase(std::string_view text) {
  std::string out(text.size(), ' ');
  for (std::size_t i = 0; i < text.size(); ++i)
    out[i] = static_cast<char>(kUpper[static_cast<unsigned char>(text[i])]);
  return out;
}

std::string CommandCodeFor(std::int32_t verb, std::int32_t noun1, std::int32_t noun2) {
  return Hex(verb, 2) + Hex(noun1, 3) + Hex(noun2, 3);
}

void NextWord(Game& game) {
  game.Parser.IgnoreText.Sync(game.State().IgnoreList);
  ReadWord(game.Parser);
}

std::int32_t FindVerb(Game& game) {
  game.Parser.VerbText.Sync(game.State().VerbList);
  return LookUpVerb(game.Parser);
}

std::int32_t FindNoun(Game& game) {
  game.Parser.NounText.Sync(game.State().NounList);
  return LookUpNoun(game.Parser);
}

void ShowEcho(Game& game) {
  ClearMessageArea(game);
  game.MutableView().Status = game.Parser.Echo;
  game.ViewChanged(ViewPart::Status);
}

void ProcessAction(Game& game, const std::function<void()>& showVisor) {
  GameState& s = game.State();
  RegisterFile& r = s.Registers;
  ParserState& p = game.Parser;

  Add(r[16], 1);
  Add(r[19], 1);
  if (r[7] != 0) Add(r[7], 1);

  if (r[8] != 0) {
    Add(r[8], -1);
    if (r[8] == 0) {
      const std::string slot = s.FunctionSlots[2];
      if (!slot.empty()) game.RunScript(slot);
      return;
    }
  }

  p.Echo = "] ";
  p.ScanPos = 1;
  p.PhraseText = NormalisePhrase(game.View().Frase + "@");
  game.MutableView().Frase.clear();
  game.ViewChanged(ViewPart::Phrase);

  if (p.PhraseText.front() == '@') {
    ShowEcho(game);
    if (showVisor) showVisor();
    // The location's script runs again as it stands: exits and links are not cleared first.
    if (!s.CurrentLocation.empty()) game.RunScript(std::string(s.CurrentLocation));
    DrawLocationTray(game);
    DrawPlayerTray(game);
    return;
  }

  p.HyphenSeen = p.PhraseText.find('-') != std::string::npos;
  p.ListSeen = p.PhraseText.find(" E ") != std::string::npos ||
               p.PhraseText.find(',') != std::string::npos;
  for (int reg = 34; reg <= 38; ++reg) r[reg] = 0;

  // Once for all the phrase's words: nothing runs between its lookups that could change a list.
  p.IgnoreText.Sync(s.IgnoreList);
  p.VerbText.Sync(s.VerbList);
  p.NounText.Sync(s.NounList);

  ReadWord(p);
  const std::int32_t verb = LookUpVerb(p);
  if (verb == -1) {
    ShowEcho(game);
    Reply(game, 1);
    return;
  }
  p.Echo += p.CurrentWord;
  r[31] = verb;
  r[32] = 0;
  r[33] = 0;

  // k numbers the register after the noun in hand: 31 + k holds the next object of a list.
  int k = 3;
  const int direction = verb % 128;
  if (direction <= 4) {
    ShowEcho(game);
    if (const std::string* exit = ExitFor(s, direction); exit && !exit->empty()) {
      // A copy: leaving the location empties the exits.
      const std::string target = *exit;
      GoToLocation(game, target);
    }
    p.CommandCode = Hex(direction, 2) + "000000";
    if (!game.ScriptAvailable(p.CommandCode)) {
      Reply(game, 3);
      return;
    }
    if (!RunAndAdvance(game, k)) return;
  } else {
    if (!ReadNouns(game)) return;
    ShowEcho(game);
    p.LastNoun = r[32];
  }

  while (ChooseScript(game) && RunAndAdvance(game, k)) {
  }
}

}  // namespace mvx

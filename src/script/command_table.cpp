/*
 * Declares every command word of the script language once, as a constant array of entries. Each
 * entry pairs a word with its part of the language, a help summary, whether it can answer a jump
 * target, an optional prepare function and an optional run function. CommandTable hands out the
 * whole array in its listed order. FindCommand looks a word up through a hash index that is built
 * from the same array on the first lookup. Several words share one run function, so aliases such
 * as the three take words behave alike. The array has static storage, so spans and pointers taken
 * from it stay valid for the whole program.
 */
#include "script/command_table.h"

#include <array>
#include <unordered_map>

#include "script/commands.h"

namespace mvx {

namespace {

// Every command word, in the order the language lists them. Entries without a run function
// belong to parts of the language that are not built yet: their lines do nothing.
constexpr Command kCommands[] = {
    {"refresh", "2.3", "copy the composed picture to the screen", false, nullptr, CmdRefresh},
    {"efeito", "2.3", "apply an image effect (sub-word first)", false, nullptr, CmdEfeito},
    {"clear", "2.3", "fill the back buffer with a colour", false, nullptr, CmdClear},
    {"tela", "2.3", "load a screen picture into the back buffer", false, nullptr, CmdTela},
    {"msg=", "2.3", "show a text as the only line of the message area", false, nullptr, CmdMsgSet},
    {"msg#", "2.3", "add a text as a new line of the message area", false, nullptr, CmdMsgAddLine},
    {"msg+", "2.3", "append to the current message line", false, nullptr, CmdMsgAppend},
    {"link", "2.3", "define, switch on or switch off a screen link", false, nullptr, CmdLink},
    {"zeralinks", "2.3", "switch off all links", false, nullptr, CmdZeralinks},
    {"tfont=", "2.3", "set the font for print: tfont= size,styles,colour,name", false, nullptr, CmdTfont},
    {"mfont=", "2.3", "set the font of the message area: mfont= size,styles,colour,name", false, nullptr, CmdMfont},
    {"print", "2.3", "write a text on the back buffer: print x,y,text", false, nullptr, CmdPrint},
    {"display", "2.3", "write a text directly on the screen: display x,y,text", false, nullptr, CmdDisplay},
    {"sombra", "2.3", "set the text shadow of print and display: sombra dx,dy,colour", false, nullptr, CmdSombra},
    {"shape", "2.3", "draw a shape picture on the back buffer", false, nullptr, CmdShape},
    {"frame", "2.3", "draw one frame of a frame strip on the back buffer", false, nullptr, CmdFrame},
    {"reg", "2.2", "set a register: reg r,v", false, PrepareRegisterValue, CmdReg},
    {"rnd", "2.2", "set a register to a random number from 0 to n-1: rnd r,n", false, PrepareRegisterValue, CmdRnd},
    {"add", "2.2", "add to a register: add r,v", false, PrepareRegisterValue, CmdAdd},
    {"sub", "2.2", "subtract from a register: sub r,v", false, PrepareRegisterValue, CmdSub},
    {"mul", "2.2", "multiply a register: mul r,v", false, PrepareRegisterValue, CmdMul},
    {"div", "2.2", "divide a register, truncating: div r,v", false, PrepareRegisterValue, CmdDiv},
    {"inc", "2.2", "add 1 to a register: inc r", false, PrepareRegisterOnly, CmdInc},
    {"dec", "2.2", "subtract 1 from a register: dec r", false, PrepareRegisterOnly, CmdDec},
    {"def", "2.2", "name a register: def r,name", false, PrepareRegisterValue, CmdDef},
    {"se=", "2.2", "jump when a register equals a value: se= r,v,label", true, PrepareCompare, CmdSeEqual},
    {"se#", "2.2", "jump when a register differs from a value: se# r,v,label", true, PrepareCompare, CmdSeDiffer},
    {"se>", "2.2", "jump when a register is greater: se> r,v,label", true, PrepareCompare, CmdSeGreater},
    {"se<", "2.2", "jump when a register is less: se< r,v,label", true, PrepareCompare, CmdSeLess},
    {"loop", "2.2", "count a register down and jump while it was positive: loop r,label", true, PrepareLoop, CmdLoop},
    {"ifloc=", "2.4", "jump when the current location is the given one", true, nullptr, CmdIflocEqual},
    {"ifloc#", "2.4", "jump when the current location is not the given one", true, nullptr, CmdIflocDiffer},
    {"url", "2.5", "set the content server's base address", false, nullptr, nullptr},
    {"web", "2.5", "show a web page", false, nullptr, nullptr},
    {"download", "2.5", "fetch a file from the content server", false, nullptr, nullptr},
    {"ifarq", "2.5", "jump if a file or script is available", true, nullptr, nullptr},
    {"verifica", "2.5", "make sure a script is available", false, nullptr, nullptr},
    {"irpara", "2.4", "go to a location; ends the run", false, nullptr, CmdIrpara},
    {"ifgo", "2.4", "go to a location if the player is at a given one; ends the run", false, nullptr, CmdIfgo},
    {"script", "2.2", "run another script; ends the run: script name", false, nullptr, CmdScript},
    {"norte=", "2.4", "set the north exit", false, nullptr, CmdNorth},
    {"sul=", "2.4", "set the south exit", false, nullptr, CmdSouth},
    {"leste=", "2.4", "set the east exit", false, nullptr, CmdEast},
    {"oeste=", "2.4", "set the west exit", false, nullptr, CmdWest},
    {"local=", "2.4", "set the name of the current location", false, nullptr, CmdLocal},
    {"fncdef", "2.5", "set a function slot: fncdef n,name", false, nullptr, CmdFncdef},
    {"timer=", "2.5", "switch the game clock timer on or off: timer= on", false, nullptr, CmdTimer},
    {"hud=", "2.3", "show, hide or load the hud picture", false, nullptr, CmdHud},
    {"fim", "2.2", "end the run", false, nullptr, CmdFim},
    {"runtime", "2.5", "set or stop the runtime script: runtime ms,target or runtime off", false, nullptr, CmdRuntime},
    {"defmsg", "2.3", "replace or add a line of the message list: defmsg n,text (n -1 adds)", false, nullptr, CmdDefmsg},
    {"str=", "2.2", "set the text buffer: str= text", false, nullptr, CmdStrSet},
    {"str+", "2.2", "append a word or a named register to the text buffer: str+ word", false, nullptr, CmdStrAdd},
    {"str#", "2.2", "show the text buffer as the message and empty it", false, nullptr, CmdStrShow},
    {"reload", "2.5", "reload the current location's script", false, nullptr, nullptr},
    {"conta", "2.4", "count objects into a register", false, nullptr, CmdConta},
    {"objs", "2.4", "redraw an object tray", false, nullptr, CmdObjs},
    {"list", "2.4", "list the objects here or carried", false, nullptr, CmdList},
    {"ifoloc", "2.4", "object test; jump", true, nullptr, CmdIfoloc},
    {"ifodnt", "2.4", "object test; jump", true, nullptr, CmdIfodnt},
    {"ifojog", "2.4", "object test; jump", true, nullptr, CmdIfojog},
    {"ifoext", "2.4", "object test; jump", true, nullptr, CmdIfoext},
    {"ifobj1", "2.4", "object test; jump", true, nullptr, CmdIfobj1},
    {"ifobj2", "2.4", "object test; jump", true, nullptr, CmdIfobj2},
    {"pega", "2.4", "put an object into the player's hands", false, nullptr, CmdPega},
    {"pegue", "2.4", "put an object into the player's hands", false, nullptr, CmdPega},
    {"pegar", "2.4", "put an object into the player's hands", false, nullptr, CmdPega},
    {"solta", "2.4", "put an object down here", false, nullptr, CmdSolta},
    {"soltar", "2.4", "put an object down here", false, nullptr, CmdSolta},
    {"solte", "2.4", "put an object down here", false, nullptr, CmdSolta},
    {"x_peg", "2.4", "take an object, with checks and answers", false, nullptr, CmdXPeg},
    {"x_poe", "2.4", "put an object into a container, with checks and answers", false, nullptr, CmdXPoe},
    {"x_slt", "2.4", "drop a carried object, with an answer", false, nullptr, CmdXSlt},
    {"crie", "2.4", "create an object", false, nullptr, CmdCrie},
    {"criar", "2.4", "create an object", false, nullptr, CmdCrie},
    {"defobj", "2.4", "set a line of an object's record", false, nullptr, CmdDefobj},
    {"posobj", "2.4", "move an object to a location", false, nullptr, CmdPosobj},
    {"setbit", "2.4", "set an object flag", false, nullptr, CmdSetbit},
    {"resbit", "2.4", "clear an object flag", false, nullptr, CmdResbit},
    {"ifbit", "2.4", "jump when an object flag is set", true, nullptr, CmdIfbit},
    {"play", "2.5", "play a sound or a video", false, nullptr, nullptr},
    {"stop", "2.5", "stop a sound or a video", false, nullptr, nullptr},
    {"restart", "2.5", "reset the game state", false, nullptr, nullptr},
    {"bufx", "2.3", "operations on the spare picture buffer X", false, nullptr, CmdBufX},
    {"bufy", "2.3", "operations on the spare picture buffer Y", false, nullptr, CmdBufY},
    {"sgt=", "2.5", "set a suggestion caption: sgt= n,text", false, nullptr, CmdSgtCaption},
    {"sgt#", "2.5", "set a suggestion script: sgt# n,script", false, nullptr, CmdSgtScript},
    {"sgt$", "2.5", "clear one suggestion line, or all with 0: sgt$ n", false, nullptr, CmdSgtClear},
    {"pausa", "2.5", "wait, without handling events", false, nullptr, nullptr},
    {"delay", "2.5", "wait, handling events", false, nullptr, nullptr},
    {"telmod", "2.3", "set the screen mode", false, nullptr, CmdTelmod},
    {"goto", "2.2", "jump to a label: goto label", true, PrepareGoto, CmdGoto},
};

// Hash index over the table: each key is a view of an entry's own word text and each value points
// at that entry. Neither text nor entries are copied, and both stay valid because the array is
// static.
struct Index {
  // Lookup cost does not depend on where a word sits in the array, unlike a linear scan over it.
  std::unordered_map<std::string_view, const Command*> byWord;
  Index() {
    // Entries are added in table order, and emplace never replaces an existing key. If a word were
    // listed twice, the first entry would win and lookup could never reach the later one, though
    // CommandTable would still return it.
    for (const Command& c : kCommands) byWord.emplace(c.word, &c);
  }
};

}  // namespace

// The span covers every entry, including those whose run function is null, so anything reading the
// list also sees words that are recognised but do nothing yet. The order is the array order, not a
// sorted one.
std::span<const Command> CommandTable() { return kCommands; }

// Matching is exact on bytes: "Reg", "reg " or a word with a leading space all miss and answer
// null, so callers must split and trim the word before asking. Words that end in a sign, such as
// "se=" or "msg+", must be passed with the sign.
const Command* FindCommand(std::string_view word) {
  // A function-local static is built on the first call, and the language guards its construction
  // against concurrent first calls. After that the map is only read.
  static const Index index;  // built once, never changed
  auto it = index.byWord.find(word);
  // The pointer addresses the array entry itself, so it stays valid for the program's lifetime.
  // Comparing two such pointers tells whether two words share one entry.
  return it == index.byWord.end() ? nullptr : it->second;
}

}  // namespace mvx

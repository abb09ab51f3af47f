// The commands' prepare and run functions, referenced by the command table.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mvx {

class Game;
struct LineCode;

// Registers, text buffer and control flow.
void PrepareRegisterValue(LineCode& code);  // r,v
void PrepareRegisterOnly(LineCode& code);   // r (the whole argument)
void PrepareCompare(LineCode& code);        // r,v,label
void PrepareLoop(LineCode& code);           // r,label
void PrepareGoto(LineCode& code);           // label
int CmdReg(Game& g, const LineCode& c);
int CmdRnd(Game& g, const LineCode& c);
int CmdAdd(Game& g, const LineCode& c);
int CmdSub(Game& g, const LineCode& c);
int CmdMul(Game& g, const LineCode& c);
int CmdDiv(Game& g, const LineCode& c);
int CmdInc(Game& g, const LineCode& c);
int CmdDec(Game& g, const LineCode& c);
int CmdDef(Game& g, const LineCode& c);
int CmdSeEqual(Game& g, const LineCode& c);
int CmdSeDiffer(Game& g, const LineCode& c);
int CmdSeGreater(Game& g, const LineCode& c);
int CmdSeLess(Game& g, const LineCode& c);
int CmdLoop(Game& g, const LineCode& c);
int CmdGoto(Game& g, const LineCode& c);
int CmdFim(Game& g, const LineCode& c);
int CmdScript(Game& g, const LineCode& c);
int CmdStrSet(Game& g, const LineCode& c);
int CmdStrAdd(Game& g, const LineCode& c);
int CmdStrShow(Game& g, const LineCode& c);

// Timers, runtime script and function slots.
int CmdTimer(Game& g, const LineCode& c);
int CmdRuntime(Game& g, const LineCode& c);
int CmdFncdef(Game& g, const LineCode& c);

// Pictures on the screen: refresh, screen picture, shapes, frames, hud, spare buffers, screen
// mode and image effects.
int CmdRefresh(Game& g, const LineCode& c);
int CmdClear(Game& g, const LineCode& c);
int CmdTela(Game& g, const LineCode& c);
int CmdShape(Game& g, const LineCode& c);
int CmdFrame(Game& g, const LineCode& c);
int CmdHud(Game& g, const LineCode& c);
int CmdBufX(Game& g, const LineCode& c);
int CmdBufY(Game& g, const LineCode& c);
int CmdTelmod(Game& g, const LineCode& c);
int CmdEfeito(Game& g, const LineCode& c);

// The expansion of a "str+" word.
std::string ExpandWord(Game& g, std::string_view word);

// Text on the screen, fonts, the message area, links and suggestions.
int CmdPrint(Game& g, const LineCode& c);
int CmdDisplay(Game& g, const LineCode& c);
int CmdSombra(Game& g, const LineCode& c);
int CmdTfont(Game& g, const LineCode& c);
int CmdMfont(Game& g, const LineCode& c);
int CmdMsgSet(Game& g, const LineCode& c);
int CmdMsgAddLine(Game& g, const LineCode& c);
int CmdMsgAppend(Game& g, const LineCode& c);
int CmdDefmsg(Game& g, const LineCode& c);
int CmdLink(Game& g, const LineCode& c);
int CmdZeralinks(Game& g, const LineCode& c);
int CmdSgtCaption(Game& g, const LineCode& c);
int CmdSgtScript(Game& g, const LineCode& c);
int CmdSgtClear(Game& g, const LineCode& c);

// The text a "msg+" reference appends; nothing (not even a failure for a missing line) when an
// "obj1" or "obj2" reference finds no object. Throws ScriptError for a reference to nothing.
std::optional<std::string> ExpandMessageReference(Game& g, std::string_view reference);

// The world: exits and locations, object tests, moving objects, object records and flags.
int CmdNorth(Game& g, const LineCode& c);
int CmdSouth(Game& g, const LineCode& c);
int CmdEast(Game& g, const LineCode& c);
int CmdWest(Game& g, const LineCode& c);
int CmdLocal(Game& g, const LineCode& c);
int CmdIflocEqual(Game& g, const LineCode& c);
int CmdIflocDiffer(Game& g, const LineCode& c);
int CmdIrpara(Game& g, const LineCode& c);
int CmdIfgo(Game& g, const LineCode& c);
int CmdConta(Game& g, const LineCode& c);
int CmdObjs(Game& g, const LineCode& c);
int CmdList(Game& g, const LineCode& c);
int CmdIfoloc(Game& g, const LineCode& c);
int CmdIfodnt(Game& g, const LineCode& c);
int CmdIfojog(Game& g, const LineCode& c);
int CmdIfoext(Game& g, const LineCode& c);
int CmdIfobj1(Game& g, const LineCode& c);
int CmdIfobj2(Game& g, const LineCode& c);
int CmdPega(Game& g, const LineCode& c);
int CmdSolta(Game& g, const LineCode& c);
int CmdXPeg(Game& g, const LineCode& c);
int CmdXPoe(Game& g, const LineCode& c);
int CmdXSlt(Game& g, const LineCode& c);
int CmdCrie(Game& g, const LineCode& c);
int CmdDefobj(Game& g, const LineCode& c);
int CmdPosobj(Game& g, const LineCode& c);
int CmdSetbit(Game& g, const LineCode& c);
int CmdResbit(Game& g, const LineCode& c);
int CmdIfbit(Game& g, const LineCode& c);

}  // namespace mvx

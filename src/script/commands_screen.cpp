// The picture commands: the screen picture, shapes, frame strips, the hud, the spare buffers,
// the screen mode, the refresh and the image effects.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "game/cp1252.h"
#include "game/game.h"
#include "game/text_lines.h"
#include "screen/image_sources.h"
#include "screen/quepefeitos.h"
#include "screen/screen.h"
#include "script/commands.h"
#include "script/execute_line.h"
#include "script/line_code.h"

namespace mvx {

namespace {

constexpr int kW = Surfaces::kScreenWidth;
constexpr int kH = Surfaces::kScreenHeight;
constexpr Rgb kWhite{255, 255, 255};

// Evaluates operand text against the current registers.
std::int32_t Eval(Game& g, std::string_view text) { return EvalOperand(g.State().Registers, text); }

// Loads a picture into its buffer unless it is the one recorded there; answers whether the
// buffer now holds it. A failed load keeps both the buffer and the name.
bool LoadUnlessRecorded(Game& g, Bitmap& buffer, std::string& recorded, const std::string& name) {
  // Names are compared first, so a repeated shape or frame line with the same picture skips
  // loading and draws from the buffer as it is.
  if (name == recorded) return true;
  if (!LoadImage(g, buffer, name)) return false;
  recorded = name;
  return true;
}

void DrawWhole(Game& g, const Bitmap& picture, int x, int y) {
  DrawTransparent(g.GetSurfaces().BackBuffer, picture, x, y, 0, 0, picture.Width(),
                  picture.Height(), picture.Width(), picture.Height());
}

// The argument is "op,x,y" or "load,name". load takes all the text after the first comma as the
// file name, and the other ops read two operand fields. getbuf and putbuf call CopyRect with the
// two bitmaps and their offsets swapped. drawbuf and draw place the buffer on the back buffer at
// x,y over a screen-sized area.
int BufferCommand(Game& g, Bitmap& buffer, const LineCode& c) {
  std::string_view rest = c.args;
  if (rest.empty()) return kNextLine;
  const std::string_view op = TakeField(rest);
  // An op with nothing after it does nothing, so even setbuf needs some trailing text.
  if (rest.empty()) return kNextLine;
  if (op == "load") {
    LoadImage(g, buffer, std::string(rest));
    return kNextLine;
  }
  const std::int32_t x = Eval(g, TakeField(rest));
  const std::int32_t y = Eval(g, TakeField(rest));
  Bitmap& back = g.GetSurfaces().BackBuffer;
  if (op == "getbuf") {
    CopyRect(buffer, x, y, back, 0, 0, kW, kH);
  } else if (op == "putbuf") {
    CopyRect(back, 0, 0, buffer, x, y, kW, kH);
  } else if (op == "drawbuf" || op == "draw") {
    DrawTransparent(back, buffer, x, y, 0, 0, kW, kH, kW, kH);
  } else if (op == "setbuf") {
    buffer.Resize(kW, kH);
    buffer.Fill(kWhite);
  }
  return kNextLine;
}

// A colour of "efeito": hexadecimal behind "$", where a bad number fails the line; otherwise an
// operand.
std::uint32_t EffectColour(Game& g, std::string_view text) {
  // Only the "$" form is strict: a "$" text that fails to parse stops the run, while any other
  // text follows the operand rules.
  if (!text.empty() && text.front() == '$') {
    const std::optional<std::int32_t> v = ParseNumber(text);
    if (!v)
      throw ScriptError("'" + std::string(text) + std::string("' não é um valor inteiro válido"_w));
    return static_cast<std::uint32_t>(*v);
  }
  return static_cast<std::uint32_t>(Eval(g, text));
}

// Keeps the value modulo 256: 300 gives 44 and -1 gives 255.
std::uint8_t LowByte(std::int32_t v) { return static_cast<std::uint8_t>(v & 0xFF); }

}  // namespace

int CmdRefresh(Game& g, const LineCode&) {
  RefreshScreen(g);
  return kNextLine;
}

int CmdClear(Game& g, const LineCode& c) {
  // No argument means "FFFFFF". A "$" is put in front unless the text already holds one anywhere,
  // so "FF0000" and "$FF0000" read the same. Text that does not parse gives colour 0.
  std::string text(TrimControls(c.args.empty() ? std::string_view("FFFFFF") : c.args));
  if (text.find('$') == std::string::npos) text.insert(0, 1, '$');
  const auto colour = static_cast<std::uint32_t>(ParseNumber(text).value_or(0));
  Bitmap& back = g.GetSurfaces().BackBuffer;
  const Rgb fill = ColourToRgb(colour);
  // The fill stops at whichever is smaller, the screen size or the back buffer, so a smaller
  // buffer is not written beyond its edges.
  for (int y = 0; y < std::min(kH, back.Height()); ++y)
    for (int x = 0; x < std::min(kW, back.Width()); ++x) back.SetPixel(x, y, fill);
  return kNextLine;
}

int CmdTela(Game& g, const LineCode& c) {
  if (c.args.empty()) return kNextLine;
  LoadScreenImage(g, c.args);
  return kNextLine;
}

int CmdShape(Game& g, const LineCode& c) {
  GameState& s = g.State();
  std::string_view rest = c.args;
  if (rest.empty()) return kNextLine;
  // x and y are stored in the game state as soon as each is read, even when the line stops before
  // the picture name.
  s.ShapeX = Eval(g, TakeField(rest));
  if (rest.empty()) return kNextLine;
  s.ShapeY = Eval(g, TakeField(rest));
  if (rest.empty()) return kNextLine;
  Surfaces& surfaces = g.GetSurfaces();
  if (!LoadUnlessRecorded(g, surfaces.ShapeBuffer, s.ShapePicture, std::string(rest)))
    return kNextLine;
  DrawWhole(g, surfaces.ShapeBuffer, s.ShapeX, s.ShapeY);
  return kNextLine;
}

int CmdFrame(Game& g, const LineCode& c) {
  GameState& s = g.State();
  std::string_view rest = c.args;
  if (rest.empty()) return kNextLine;
  s.FrameIndex = Eval(g, TakeField(rest));
  if (rest.empty()) return kNextLine;
  s.FrameX = Eval(g, TakeField(rest));
  s.FrameY = Eval(g, TakeField(rest));
  if (rest.empty()) return kNextLine;
  // The fields are index, x, y, frame count and picture. A strip 400 pixels wide with count 8
  // gives frames 50 wide, and index 3 draws from pixel 150.
  const std::int32_t count = Eval(g, TakeField(rest));
  if (rest.empty()) return kNextLine;
  Surfaces& surfaces = g.GetSurfaces();
  if (!LoadUnlessRecorded(g, surfaces.FrameBuffer, s.FramePicture, std::string(rest)))
    return kNextLine;
  // This check runs after loading, so a count below 1 still loads and records the picture but
  // draws nothing and never divides by zero.
  if (count < 1) return kNextLine;
  const Bitmap& strip = surfaces.FrameBuffer;
  const int fw = strip.Width() / count;
  s.FrameWidth = fw;
  // The offset is computed in 64 bits, so a large index times the frame width is skipped rather
  // than overflowing int.
  const std::int64_t left = std::int64_t{s.FrameIndex} * fw;
  if (left < std::numeric_limits<int>::min() || left > std::numeric_limits<int>::max())
    return kNextLine;
  DrawTransparent(surfaces.BackBuffer, strip, s.FrameX, s.FrameY, static_cast<int>(left), 0, fw,
                  strip.Height(), fw, strip.Height());
  return kNextLine;
}

int CmdHud(Game& g, const LineCode& c) {
  GameState& s = g.State();
  ScreenState& screen = g.GetSurfaces().Screen;
  const std::string& a = c.args;
  // The argument is one of four forms: empty or "off" hides the hud; "#-" or "#+" sets HudRestore;
  // "on" shows an already recorded picture; otherwise it is "x,y,picture".
  if (a.empty() || a == "off") {
    s.HudOn = false;
    return kNextLine;
  }
  if (a == "#-" || a == "#+") {
    screen.HudRestore = a == "#+";
    return kNextLine;
  }
  if (a == "on" && !s.HudPicture.empty()) {
    s.HudOn = true;
    return kNextLine;
  }
  std::string_view rest = a;
  screen.HudX = Eval(g, TakeField(rest));
  screen.HudY = Eval(g, TakeField(rest));
  const std::string picture(rest);
  // The new position is already applied, so repeating the same picture only moves the hud and
  // shows it.
  if (picture == s.HudPicture) {
    s.HudOn = true;
    return kNextLine;
  }
  // The hud is hidden before the load, so a failed load leaves it off while HudPicture keeps the
  // previous name.
  s.HudOn = false;
  if (!LoadImage(g, g.GetSurfaces().HudBuffer, picture)) return kNextLine;
  s.HudPicture = picture;
  s.HudOn = true;
  return kNextLine;
}

int CmdBufX(Game& g, const LineCode& c) { return BufferCommand(g, g.GetSurfaces().BufferX, c); }
int CmdBufY(Game& g, const LineCode& c) { return BufferCommand(g, g.GetSurfaces().BufferY, c); }

int CmdTelmod(Game& g, const LineCode& c) {
  if (c.args.empty()) return kNextLine;
  // Only the exact texts "0", "1" and "2" pick a mode; any other text, including "3" or " 1",
  // resets the view instead.
  if (c.args == "0" || c.args == "1" || c.args == "2")
    SetScreenMode(g, c.args[0] - '0');
  else
    ResetView(g);
  return kNextLine;
}

int CmdEfeito(Game& g, const LineCode& c) {
  const std::string_view a = c.args;
  if (a.empty()) return kNextLine;
  const std::size_t comma = a.find(',');
  // Without a comma, both the word and the value are the whole argument. So "cinza" and "blur"
  // work alone, while "espelho" needs ",vert" or ",horz", and any other value leaves the picture
  // as it is.
  const std::string_view word = comma == std::string_view::npos ? a : a.substr(0, comma);
  const std::string_view value = comma == std::string_view::npos ? a : a.substr(comma + 1);

  Surfaces& s = g.GetSurfaces();
  Bitmap& back = s.BackBuffer;
  ScreenEffectSteps steps(g);
  if (word == "brilho") {
    // One byte is used for all three channels, so "brilho,128" filters with a mid grey.
    const std::uint8_t b = LowByte(Eval(g, value));
    ColorFilter(back, Rgb{b, b, b});
  } else if (word == "alfa") {
    BlendAlpha(back, s.BufferX, LowByte(Eval(g, value)));
  } else if (word == "persiana") {
    Persiana(back, s.BufferX, Eval(g, value), steps);
  } else if (word == "filtro") {
    ColorFilter(back, ColourToRgb(EffectColour(g, value)));
  } else if (word == "scanline") {
    Scanline(back, ColourToRgb(EffectColour(g, value)));
  } else if (word == "fadeoff") {
    FadeOff(back, ColourToRgb(EffectColour(g, value)), steps);
  } else if (word == "fadeon") {
    FadeOn(back, s.BufferX, ColourToRgb(EffectColour(g, value)), steps);
  } else if (word == "espelho") {
    if (value == "vert") Mirror(back, MirrorAxis::kVert);
    if (value == "horz") Mirror(back, MirrorAxis::kHorz);
  } else if (word == "blur") {
    Convolve3x3(back, kBlurKernel);
  } else if (word == "emboss") {
    Convolve3x3(back, kEmbossKernel);
  } else if (word == "cinza") {
    GreyScale(back);
  } else if (word == "scrollup") {
    ScrollUp(back, s.BufferX, steps);
  } else if (word == "scrolldown") {
    ScrollDown(back, s.BufferX, steps);
  } else if (word == "scrolldir") {
    ScrollDir(back, s.BufferX, steps);
  } else if (word == "scrollesq") {
    ScrollEsq(back, s.BufferX, steps);
  }
  return kNextLine;
}

}  // namespace mvx

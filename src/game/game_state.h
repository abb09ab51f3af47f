// Everything a running game remembers: registers and their names, the text buffer, the screen
// links, the word lists, the location, the function slots, the picture names and the script
// run state. One GameState lives for the whole program; nothing of it is ever saved.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/script_list.h"

namespace mvx {

inline constexpr int RegisterCount = 250;
inline constexpr const char* ScriptExtension = ".scpt";
inline constexpr const char* DefaultIgnoreList = "A:O:UM:UMA";
inline constexpr const char* DefaultPlayerName = "jog1";
inline constexpr const char* DefaultStartScript = "inicio";

struct TLink {
  std::uint8_t active = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t height = 0;  // stored before the width, although every text form gives width first
  std::int32_t width = 0;
  std::uint8_t cursorKind = 0;
  std::uint8_t action = 0;
  std::string parameter;
};

// Lines of an object record, ten per object.
enum ObjectLine : int {
  kObjWord = 0, kObjDescription, kObjPlace, kObjFlags, kObjNumber, kObjSize,
  kObjPicture, kObjProgram, kObjPort, kObjExtra, kObjLines
};

// Registers 0..250 with their names. Register 0 takes writes through invalid references and its
// name is never searched. Names change only through SetName, which bumps a generation number
// that lets parsed lines cache a name's register.
class RegisterFile {
 public:
  std::int32_t& operator[](int i) { return values_[static_cast<std::size_t>(i)]; }
  std::int32_t operator[](int i) const { return values_[static_cast<std::size_t>(i)]; }
  const std::string& Name(int i) const { return names_[static_cast<std::size_t>(i)]; }
  void SetName(int i, std::string name);
  // The first register 1..250 whose name equals text, or 0.
  int FindByName(std::string_view text) const;
  // The last (highest) register 1..250 whose name equals text, or 0.
  int FindLastByName(std::string_view text) const;
  std::uint64_t NamesGeneration() const { return generation_; }
  // Registers and names 1..250 := 0 and empty; register 0 keeps its value.
  void ResetNumbered();

 private:
  std::array<std::int32_t, RegisterCount + 1> values_{};
  std::array<std::string, RegisterCount + 1> names_{};
  std::uint64_t generation_ = NextGeneration();
  // One counter for all register files, so a cached lookup can never match another game's.
  static std::uint64_t NextGeneration();
};

struct GameState {
  RegisterFile Registers;
  std::int32_t LastRegister = 0;

  std::string TextBuffer;
  std::int32_t MessageLine = 0;

  std::array<TLink, 10> Links{};
  int HoverLink = -1;
  int EditLink = -1;

  std::vector<std::string> ObjectList;
  std::vector<std::string> IgnoreList;
  std::vector<std::string> NounList;
  std::vector<std::string> VerbList;
  std::vector<std::string> MessageList;
  std::string PlayerName = DefaultPlayerName;

  std::string CurrentLocation;
  std::string ExitNorth, ExitSouth, ExitEast, ExitWest;

  std::array<std::string, 11> FunctionSlots{};  // 1..10; index 0 unused

  std::string ScreenPicture, ShapePicture, FramePicture, HudPicture;
  std::int32_t ShapeX = 0, ShapeY = 0;
  std::int32_t FrameIndex = 0, FrameX = 0, FrameY = 0, FrameWidth = 0;
  std::int32_t ShadowDx = 0, ShadowDy = 0;
  std::uint32_t ShadowColour = 0xFFFFFF;
  bool HudOn = false;

  std::array<std::string, 3> SuggestionScripts{};

  // What the two object trays show: cell index -> object record index + 1 (0: empty cell).
  std::array<std::int32_t, 12> LocationTraySlots{};
  std::array<std::int32_t, 12> PlayerTraySlots{};

  ScriptList CurrentScript;
  std::string CurrentScriptName;
  std::int32_t LineCounter = -1;
  ScriptList RuntimeScript;
  std::string RuntimeTarget;
  std::int32_t TimerLineCounter = -1;
  bool RuntimeMark = false;

  GameState();

  void ClearLinks();
  // "loc": objects lying visibly at the current location; "jog": objects carried; else 0.
  int CountObjects(std::string_view where) const;

  // Number of complete object records (the lookup scans these).
  int ObjectCount() const { return static_cast<int>(ObjectList.size() / kObjLines); }
  // Number of records, counting a last one the list holds only part of.
  int RecordCount() const {
    return static_cast<int>((ObjectList.size() + kObjLines - 1) / kObjLines);
  }
  // Line `line` of record `index` (from 0); empty when the list is too short.
  std::string_view ObjectField(int index, int line) const;
  // Flag 1..20 of record `index`: a missing position reads as clear.
  bool ObjectFlag(int index, int flag) const;
  // Flag 1..20 of record `index` is clear: "." or no character at all. Any other character is
  // neither set nor clear.
  bool ObjectFlagClear(int index, int flag) const;
};

}  // namespace mvx

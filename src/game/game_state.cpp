/*
 * Keeps the values and names of the register file and answers questions about the object list, a
 * flat vector holding ten lines for each object record. Name lookups skip register 0. Each name
 * change or reset takes a new generation from one static counter shared by all register files.
 * Object queries read through ObjectField, so a short or partial list reads as empty text instead
 * of past its end.
 */
#include "game/game_state.h"

namespace mvx {

std::uint64_t RegisterFile::NextGeneration() {
  static std::uint64_t counter = 0;
  return ++counter;
}

void RegisterFile::SetName(int i, std::string name) {
  names_[static_cast<std::size_t>(i)] = std::move(name);
  generation_ = NextGeneration();
}

int RegisterFile::FindByName(std::string_view text) const {
  if (text.empty()) return 0;  // an unnamed register is not named ""
  for (int i = 1; i <= RegisterCount; ++i)
    if (names_[static_cast<std::size_t>(i)] == text) return i;
  return 0;
}

int RegisterFile::FindLastByName(std::string_view text) const {
  if (text.empty()) return 0;
  for (int i = RegisterCount; i >= 1; --i)
    if (names_[static_cast<std::size_t>(i)] == text) return i;
  return 0;
}

void RegisterFile::ResetNumbered() {
  for (int i = 1; i <= RegisterCount; ++i) {
    values_[static_cast<std::size_t>(i)] = 0;
    names_[static_cast<std::size_t>(i)].clear();
  }
  generation_ = NextGeneration();
}

GameState::GameState() { FunctionSlots[1] = DefaultStartScript; }

void GameState::ClearLinks() {
  for (auto& l : Links) l.active = 0;
}

std::string_view GameState::ObjectField(int index, int line) const {
  if (index < 0) return {};
  // Record 2, line kObjFlags (3) sits at 2*10+3 = 23; an index past the list answers an empty
  // view.
  std::size_t at = static_cast<std::size_t>(index) * kObjLines + static_cast<std::size_t>(line);
  if (at >= ObjectList.size()) return {};
  return ObjectList[at];
}

bool GameState::ObjectFlag(int index, int flag) const {
  std::string_view flags = ObjectField(index, kObjFlags);
  // For flag 0 pos wraps to a huge value, but the flag >= 1 test comes first in the return.
  std::size_t pos = static_cast<std::size_t>(flag - 1);
  return flag >= 1 && pos < flags.size() && flags[pos] == 'X';
}

bool GameState::ObjectFlagClear(int index, int flag) const {
  const std::string_view flags = ObjectField(index, kObjFlags);
  const std::size_t pos = static_cast<std::size_t>(flag - 1);
  // A flags line shorter than the flag's position counts as clear here, while ObjectFlag reads the
  // same position as not set.
  return flag >= 1 && (pos >= flags.size() || flags[pos] == '.');
}

int GameState::CountObjects(std::string_view where) const {
  if (ObjectList.empty()) return 0;
  // Clear is "." or no character, as "list" and the trays read it: what "conta" counts is what
  // they show, even for a flags line holding other characters.
  const int records = RecordCount();
  int n = 0;
  if (where == "loc") {
    for (int k = 0; k < records; ++k)
      if (ObjectFlagClear(k, 1) && ObjectField(k, kObjPlace) == CurrentLocation &&
          ObjectFlagClear(k, 8))
        ++n;
  } else if (where == "jog") {
    for (int k = 0; k < records; ++k)
      if (ObjectFlag(k, 1) && ObjectField(k, kObjPlace) == PlayerName) ++n;
  }
  return n;
}

}  // namespace mvx

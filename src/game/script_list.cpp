/*
 * Keeps the version and caches of a ScriptList: every change takes a new version from a shared
 * counter and drops the parsed lines and the label index, which FindLine rebuilds on its next
 * call.
 */
#include "game/script_list.h"

namespace mvx {

std::uint64_t ScriptList::NextVersion() {
  static std::uint64_t counter = 0;  // only ever increases; shared so versions never repeat
  return ++counter;
}

void ScriptList::Changed() {
  version_ = NextVersion();
  // While a Busy guard is held, parsed lines move to retired_ instead of being freed, because an
  // executing line may still point into one.
  if (busy_ > 0) {
    for (auto& c : codes_)
      if (c) retired_.push_back(std::move(c));
  }
  codes_.clear();
  firstIndex_.clear();
  indexed_ = false;
}

void ScriptList::clear() {
  lines_.clear();
  Changed();
}

void ScriptList::push_back(std::string line) {
  lines_.push_back(std::move(line));
  Changed();
}

void ScriptList::assign(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  Changed();
}

void ScriptList::set(std::size_t i, std::string line) {
  if (i >= lines_.size()) return;
  lines_[i] = std::move(line);
  Changed();
}

int ScriptList::FindLine(std::string_view text) const {
  if (!indexed_) {
    firstIndex_.reserve(lines_.size());
    for (std::size_t i = 0; i < lines_.size(); ++i)
      firstIndex_.emplace(std::string_view(lines_[i]), static_cast<int>(i));  // keeps the first
    indexed_ = true;
  }
  auto it = firstIndex_.find(text);
  return it == firstIndex_.end() ? -1 : it->second;
}

const LineCode* ScriptList::StoreCode(std::size_t i, std::shared_ptr<const LineCode> code) const {
  const LineCode* raw = code.get();
  if (i >= lines_.size()) {
    retired_.push_back(std::move(code));  // keep it alive for the caller's execution
    return raw;
  }
  if (codes_.size() != lines_.size()) codes_.resize(lines_.size());
  codes_[i] = std::move(code);
  return raw;
}

}  // namespace mvx

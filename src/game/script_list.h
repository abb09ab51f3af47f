// A list of script lines (CurrentScript, RuntimeScript) with the caches that keep a line's
// parsing and a label's search from being paid again on every execution.
//
// Every change to the list gives it a new version, taken from one counter shared by all lists,
// so a (version, index) pair names one line text for the whole run and caches keyed by version
// can never confuse two lists or two contents of one list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mvx {

struct LineCode;  // the parsed form of a line, defined by the interpreter

class ScriptList {
 public:
  ScriptList() = default;
  ScriptList(const ScriptList&) = delete;
  ScriptList& operator=(const ScriptList&) = delete;

  std::size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  const std::string& operator[](std::size_t i) const { return lines_[i]; }
  const std::vector<std::string>& lines() const { return lines_; }

  void clear();
  void push_back(std::string line);
  void assign(std::vector<std::string> lines);
  void set(std::size_t i, std::string line);

  std::uint64_t version() const { return version_; }

  // Index of the first line equal to text, or -1.
  int FindLine(std::string_view text) const;

  // Cached parsed form of line i; nullptr when not parsed yet for this version.
  const LineCode* CachedCode(std::size_t i) const {
    return i < codes_.size() ? codes_[i].get() : nullptr;
  }
  const LineCode* StoreCode(std::size_t i, std::shared_ptr<const LineCode> code) const;

  // Held while a line of this list executes. A change of the list meanwhile keeps the parsed
  // lines alive until the last execution ends, so the executing line stays valid.
  class Busy {
   public:
    explicit Busy(const ScriptList& l) : list_(l) { ++list_.busy_; }
    ~Busy() {
      if (--list_.busy_ == 0 && !list_.retired_.empty()) list_.retired_.clear();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

   private:
    const ScriptList& list_;
  };

 private:
  void Changed();

  std::vector<std::string> lines_;
  std::uint64_t version_ = NextVersion();
  mutable std::vector<std::shared_ptr<const LineCode>> codes_;
  mutable std::unordered_map<std::string_view, int> firstIndex_;
  mutable bool indexed_ = false;
  mutable int busy_ = 0;
  mutable std::vector<std::shared_ptr<const LineCode>> retired_;

  static std::uint64_t NextVersion();
};

}  // namespace mvx

// A small streaming JSON writer with two-space indentation, or all on one line. Strings given to
// it are UTF-8; game text (Windows-1252) goes through GameText, which converts it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mvx::tool {

class JsonWriter {
 public:
  // A compact writer puts each document on a single line (one document per line of output).
  explicit JsonWriter(bool compact = false) : compact_(compact) {}

  // A one-line object or array keeps all its contents on its first line.
  void BeginObject(bool oneLine = false) { Open('{', oneLine); }
  void EndObject() { Close('}'); }
  void BeginArray(bool oneLine = false) { Open('[', oneLine); }
  void EndArray() { Close(']'); }

  // The key of the next value inside an object.
  void Key(std::string_view utf8);

  void String(std::string_view utf8);
  void GameText(std::string_view cp1252);
  void Int(std::int64_t v);
  void Bool(bool v);

  // The document so far, ending in a newline once the outermost value is closed.
  const std::string& Text() const { return out_; }

 private:
  struct Level {
    bool empty = true;
    bool oneLine = false;
  };
  void BeforeValue();
  void Open(char c, bool oneLine);
  void Close(char c);
  void Indent();
  void Quoted(std::string_view utf8);

  std::string out_;
  std::vector<Level> levels_;
  bool afterKey_ = false;
  bool compact_ = false;
};

}  // namespace mvx::tool

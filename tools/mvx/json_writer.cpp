/*
 * Builds one JSON document in a single string. Each value call first runs BeforeValue, which
 * writes the comma and the newline and indentation that the enclosing level needs, unless a key
 * was just written. A stack of Levels records, for each open container, whether it has content yet
 * and whether it stays on one line. One-line passes down to nested containers, and a compact
 * writer makes every level one-line. Close indents only before the bracket of a non-empty
 * multi-line container, and it ends the document with a newline.
 */
#include "json_writer.h"

#include "game/cp1252.h"

namespace mvx::tool {

void JsonWriter::Indent() {
  out_ += '\n';
  // Two spaces per open level. Close pops its level before calling this, so the closing bracket
  // lines up with its opener.
  out_.append(levels_.size() * 2, ' ');
}

void JsonWriter::BeforeValue() {
  // A value after a key goes on the key's line, after ": ", with no comma.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  // The outermost value needs no separator.
  if (levels_.empty()) return;
  Level& level = levels_.back();
  if (level.oneLine) {
    if (!level.empty) out_ += ", ";
  } else {
    if (!level.empty) out_ += ',';
    Indent();
  }
  level.empty = false;
}

void JsonWriter::Key(std::string_view utf8) {
  BeforeValue();
  Quoted(utf8);
  out_ += ": ";
  afterKey_ = true;
}

void JsonWriter::Open(char c, bool oneLine) {
  BeforeValue();
  out_ += c;
  levels_.push_back({true, compact_ || oneLine || (!levels_.empty() && levels_.back().oneLine)});
}

void JsonWriter::Close(char c) {
  // Copied, because back() no longer refers to it once the level is popped.
  const Level level = levels_.back();
  levels_.pop_back();
  // Multi-line example: BeginObject, Key("a"), Int(1), EndObject gives "{\n  \"a\": 1\n}\n". An
  // empty container gives "{}".
  if (!level.empty && !level.oneLine) Indent();
  out_ += c;
  if (levels_.empty()) out_ += '\n';
}

void JsonWriter::String(std::string_view utf8) {
  BeforeValue();
  Quoted(utf8);
}

void JsonWriter::GameText(std::string_view cp1252) { String(Cp1252ToUtf8(cp1252)); }

void JsonWriter::Int(std::int64_t v) {
  BeforeValue();
  out_ += std::to_string(v);
}

void JsonWriter::Bool(bool v) {
  BeforeValue();
  out_ += v ? "true" : "false";
}

void JsonWriter::Quoted(std::string_view utf8) {
  static constexpr char kHex[] = "0123456789abcdef";
  out_ += '"';
  for (char ch : utf8) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out_ += "\\\""; break;
      case '\\': out_ += "\\\\"; break;
      case '\n': out_ += "\\n"; break;
      case '\r': out_ += "\\r"; break;
      case '\t': out_ += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          out_ += "\\u00";
          out_ += kHex[c >> 4];
          out_ += kHex[c & 15];
        } else {
          out_ += ch;
        }
    }
  }
  out_ += '"';
}

}  // namespace mvx::tool

// Just enough JSON to read what mvx prints: objects, arrays, strings (with \u escapes),
// integers, booleans and null. Malformed input throws std::runtime_error.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mvx::test {

// One struct holds every JSON type, and only the fields that match type carry meaning. Object
// members stay in input order and duplicate keys are kept, so each lookup finds the first match.
struct Json {
  enum class Type { Null, Bool, Number, String, Array, Object } type = Type::Null;
  bool boolean = false;
  std::int64_t number = 0;
  std::string string;
  std::vector<Json> items;
  std::vector<std::pair<std::string, Json>> members;

  // This is a linear scan. It tells a missing key apart from one whose value is null, which
  // operator[] cannot do because it returns null in both cases.
  bool Has(std::string_view key) const {
    for (const auto& [k, v] : members)
      if (k == key) return true;
    return false;
  }
  // The member, or a null value when there is none.
  const Json& operator[](std::string_view key) const {
    // kNull is static, so the returned reference stays valid after the call.
    static const Json kNull;
    for (const auto& [k, v] : members)
      if (k == key) return v;
    return kNull;
  }
  // at() throws std::out_of_range on a bad index. For anything that is not an array, items is
  // empty, so every index throws.
  const Json& operator[](std::size_t i) const { return items.at(i); }
  // Scalars have no members, so their size is 0.
  std::size_t size() const { return type == Type::Array ? items.size() : members.size(); }

  // The whole text must be a single value, with only blanks allowed after it.
  static Json Parse(std::string_view text) {
    std::size_t at = 0;
    Json v = ParseValue(text, at);
    SkipBlanks(text, at);
    if (at != text.size()) throw std::runtime_error("trailing text after JSON");
    return v;
  }

 private:
  static void SkipBlanks(std::string_view t, std::size_t& at) {
    while (at < t.size() && (t[at] == ' ' || t[at] == '\n' || t[at] == '\r' || t[at] == '\t')) ++at;
  }
  static void Expect(std::string_view t, std::size_t& at, std::string_view word) {
    if (t.substr(at, word.size()) != word) throw std::runtime_error("bad JSON at " + std::to_string(at));
    at += word.size();
  }
  static void AppendUtf8(std::string& s, std::uint32_t u) {
    if (u < 0x80) {
      s += static_cast<char>(u);
    } else if (u < 0x800) {
      s += static_cast<char>(0xC0 | (u >> 6));
      s += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      s += static_cast<char>(0xE0 | (u >> 12));
      s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  // This expects at to point at the opening quote and leaves it just past the closing one.
  static std::string ParseString(std::string_view t, std::size_t& at) {
    Expect(t, at, "\"");
    std::string s;
    while (true) {
      if (at >= t.size()) throw std::runtime_error("unterminated string");
      const char c = t[at++];
      if (c == '"') return s;
      // Unescaped control bytes below 0x20 are rejected, as JSON requires.
      if (static_cast<unsigned char>(c) < 0x20) throw std::runtime_error("raw control in string");
      if (c != '\\') {
        s += c;
        continue;
      }
      if (at >= t.size()) throw std::runtime_error("bad escape");
      const char e = t[at++];
      switch (e) {
        case '"': s += '"'; break;
        case '\\': s += '\\'; break;
        case '/': s += '/'; break;
        case 'n': s += '\n'; break;
        case 'r': s += '\r'; break;
        case 't': s += '\t'; break;
        case 'b': s += '\b'; break;
        case 'f': s += '\f'; break;
        case 'u': {
          if (at + 4 > t.size()) throw std::runtime_error("bad \\u escape");
          AppendUtf8(s, static_cast<std::uint32_t>(std::stoul(std::string(t.substr(at, 4)), nullptr, 16)));
          at += 4;
          break;
        }
        default: throw std::runtime_error("bad escape");
      }
    }
  }
  // The first character after any blanks decides the kind of value. Anything that is not a brace,
  // a bracket, a quote, t, f or n is taken as a number.
  static Json ParseValue(std::string_view t, std::size_t& at) {
    SkipBlanks(t, at);
    if (at >= t.size()) throw std::runtime_error("unexpected end of JSON");
    Json v;
    const char c = t[at];
    if (c == '{') {
      v.type = Type::Object;
      ++at;
      SkipBlanks(t, at);
      if (at < t.size() && t[at] == '}') {
        ++at;
        return v;
      }
      // After each member, a comma continues the loop and anything else must be "}". A trailing
      // comma therefore fails in ParseString when it meets the '}'.
      while (true) {
        SkipBlanks(t, at);
        std::string key = ParseString(t, at);
        SkipBlanks(t, at);
        Expect(t, at, ":");
        v.members.emplace_back(std::move(key), ParseValue(t, at));
        SkipBlanks(t, at);
        if (at < t.size() && t[at] == ',') { ++at; continue; }
        Expect(t, at, "}");
        return v;
      }
    }
    if (c == '[') {
      v.type = Type::Array;
      ++at;
      SkipBlanks(t, at);
      if (at < t.size() && t[at] == ']') {
        ++at;
        return v;
      }
      while (true) {
        v.items.push_back(ParseValue(t, at));
        SkipBlanks(t, at);
        if (at < t.size() && t[at] == ',') { ++at; continue; }
        Expect(t, at, "]");
        return v;
      }
    }
    if (c == '"') {
      v.type = Type::String;
      v.string = ParseString(t, at);
      return v;
    }
    if (c == 't' || c == 'f') {
      v.type = Type::Bool;
      v.boolean = c == 't';
      // Only the first letter was checked, so the whole word must match here: "tru" throws.
      Expect(t, at, v.boolean ? "true" : "false");
      return v;
    }
    if (c == 'n') {
      Expect(t, at, "null");
      return v;
    }
    // A number is an optional minus sign followed by digits. A fraction or exponent stops the
    // scan, so "1.5" reads as 1, and the '.' then fails as trailing text or a missing separator.
    std::size_t end = at;
    if (end < t.size() && t[end] == '-') ++end;
    while (end < t.size() && t[end] >= '0' && t[end] <= '9') ++end;
    if (end == at) throw std::runtime_error("bad JSON value at " + std::to_string(at));
    v.type = Type::Number;
    v.number = std::stoll(std::string(t.substr(at, end - at)));
    at = end;
    return v;
  }
};

}  // namespace mvx::test

/*
 * Checks which content names IsSafeContentName accepts and how ContentUrl turns a name into a URL
 * under the game's base address. Each test walks a table of cases and reports the failing name.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/cp1252.h"
#include "online/content_names.h"

namespace mvx {
namespace {

TEST(ContentNames, OnlyNamesInsideTheGameFolderMayBeFetched) {
  struct Case {
    std::string name;
    bool safe;
  };
  // Rejected are empty names, a ".." component under either slash, a leading slash or backslash,
  // and a drive-letter prefix. Dots inside or at the start of a longer component are allowed.
  const Case cases[] = {
      {"sala.jpg", true},
      {"fotos/sala.jpg", true},
      {"minha foto.jpg", true},
      {"..sala.jpg", true},      // a name that merely starts with dots
      {"a..b/c", true},
      {"", false},
      {"..", false},
      {"../vendaro.mvx", false},
      {"fotos/../../x", false},
      {"fotos/..", false},
      {"fotos\\..\\..\\x", false},
      {"/etc/passwd", false},
      {"\\server\\x", false},
      {"C:x.jpg", false},
      {"c:\\x.jpg", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSafeContentName(c.name), c.safe) << c.name;
}

TEST(ContentNames, UrlsEncodeWhatAUrlCannotHoldAndKeepFolders) {
  struct Case {
    std::string name;
    std::string url;
  };
  // Characters a URL cannot hold are percent-encoded byte by byte, so a space gives %20 and ç in
  // CP1252 gives %E7. Slashes stay so folders remain, and ~ _ - . pass through unchanged.
  const Case cases[] = {
      {"inicio.scpt", "http://h/adv/vendaro/inicio.scpt"},
      {"minha foto.jpg", "http://h/adv/vendaro/minha%20foto.jpg"},
      {"fotos/sala.jpg", "http://h/adv/vendaro/fotos/sala.jpg"},
      {std::string("praça.jpg"_w), "http://h/adv/vendaro/pra%E7a.jpg"},
      {"a?b#c%d+e&f", "http://h/adv/vendaro/a%3Fb%23c%25d%2Be%26f"},
      {"~x_y-z.0", "http://h/adv/vendaro/~x_y-z.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(ContentUrl("http://h/adv/vendaro/", c.name), c.url);
}

}  // namespace
}  // namespace mvx

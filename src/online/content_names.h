// File names on their way to the content server: which names may be fetched at all, and the
// URL a name is fetched from.
#pragma once

#include <string>
#include <string_view>

namespace mvx {

// True when `name` stays inside the game folder: not empty, not absolute (no leading separator,
// no drive letter) and without a ".." component, "/" and "\" both counting as separators.
bool IsSafeContentName(std::string_view name);

// base + name, with every byte of name outside the unreserved URL characters percent-encoded
// ("/" is kept: it separates folders on the server too).
std::string ContentUrl(std::string_view base, std::string_view name);

}  // namespace mvx

/*
 * Records what the core shows in HeadlessView, lends the host's members out as a Host, and keeps
 * credentials in a plain list.
 */
#include "platform/headless/headless_host.h"

#include <algorithm>

namespace mvx {

void HeadlessView::Changed(const ViewState& state, ViewPart part) {
  if (part == ViewPart::Status) ++statusRepaints;
  // Each Status or Transfer repaint adds a frame, so a test can replay the indicators in order.
  if (part == ViewPart::Status || part == ViewPart::Transfer)
    indicators.push_back({part, state.Led, state.G1Max, state.G1Position, state.Status});
}

HeadlessHost::HeadlessHost() = default;

Host HeadlessHost::AsHost() {
  // The Host points into this object and is valid only while it lives.
  Host h;
  h.files = &files;
  h.view = &view;
  h.events = &events;
  h.timers = &timers;
  h.credentials = &credentials;
  h.editor = &editor;
  h.http = http;
  h.images = images;
  h.archives = archives;
  h.text = text;
  return h;
}

std::optional<std::string> MemoryCredentialStore::Fetch(const std::string& key) {
  for (auto& [k, v] : items_)
    if (k == key) return v;
  return std::nullopt;
}

bool MemoryCredentialStore::Store(const std::string& key, const std::string& secret) {
  // A linear search; storing an existing key replaces its secret instead of adding a second pair.
  for (auto& [k, v] : items_)
    if (k == key) {
      v = secret;
      return true;
    }
  items_.emplace_back(key, secret);
  return true;
}

bool MemoryCredentialStore::Erase(const std::string& key) {
  // Removes every pair with the key and reports whether any existed.
  auto it = std::remove_if(items_.begin(), items_.end(), [&](auto& kv) { return kv.first == key; });
  const bool found = it != items_.end();
  items_.erase(it, items_.end());
  return found;
}

}  // namespace mvx

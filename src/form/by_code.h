#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "form/guarded.h"

namespace form {

// One entry per stock code, each stored under an id of its own (`Entry::id`), so that whoever
// acted on an entry takes it out only while it is still the one it saw: an entry stored again
// meanwhile stays.
template <typename Entry>
class ByCode {
 public:
  // Stores the code's entry under a new id, which it returns: `change(entry, fresh)` writes it,
  // `fresh` telling whether the code had none.
  template <typename Change>
  std::uint64_t put(const std::string& code, Change&& change) {
    const std::uint64_t id = next_id_++;
    entries_.update([&](std::map<std::string, Entry>& entries) {
      const auto [it, fresh] = entries.try_emplace(code);
      change(it->second, fresh);
      it->second.id = id;
    });
    return id;
  }
  // Changes the code's entry in place, keeping its id; nothing when the code has none.
  template <typename Change>
  void amend(const std::string& code, Change&& change) {
    entries_.update([&](std::map<std::string, Entry>& entries) {
      const auto it = entries.find(code);
      if (it != entries.end()) change(it->second);
    });
  }
  std::optional<Entry> of(const std::string& code) const {
    const auto entries = entries_.get();
    const auto it = entries.find(code);
    if (it == entries.end()) return std::nullopt;
    return it->second;
  }
  // Takes the code's entry out if it is still the one with that id.
  bool take_out(const std::string& code, std::uint64_t id) {
    return entries_.update([&](std::map<std::string, Entry>& entries) {
      const auto it = entries.find(code);
      if (it == entries.end() || it->second.id != id) return false;
      entries.erase(it);
      return true;
    });
  }
  void clear() { entries_.set({}); }

 private:
  Guarded<std::map<std::string, Entry>> entries_;
  std::atomic<std::uint64_t> next_id_{1};
};

}  // namespace form

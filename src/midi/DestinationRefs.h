#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velqora {

// The references a MIDI service hands out for its destinations. A reference stands for a
// destination name and is handed out the first time that name is seen, so the same name always
// gets the same reference and a reference never points at whatever port later takes the old
// one's place in the list. References are never 0.
class DestinationRefs {
  public:
    std::uint32_t refFor(const std::string& name) {
        if (const auto found = refs_.find(name); found != refs_.end()) {
            return found->second;
        }
        names_.push_back(name);
        const auto ref = static_cast<std::uint32_t>(names_.size());
        refs_.emplace(name, ref);
        return ref;
    }
    bool known(std::uint32_t ref) const { return ref != 0 && ref <= names_.size(); }
    // The name a known reference stands for.
    const std::string& nameOf(std::uint32_t ref) const { return names_[ref - 1]; }
    std::optional<std::string> displayName(std::uint32_t ref) const {
        return known(ref) ? std::optional<std::string>(nameOf(ref)) : std::nullopt;
    }

    // The last count, in the service's order; 0 stands for a position without a destination.
    void startListing() { listed_.clear(); }
    void list(std::uint32_t ref) { listed_.push_back(ref); }
    int count() const { return static_cast<int>(listed_.size()); }
    std::uint32_t at(int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < listed_.size()
                   ? listed_[static_cast<std::size_t>(index)]
                   : 0;
    }

  private:
    std::vector<std::string> names_;  // reference r is names_[r - 1]
    std::map<std::string, std::uint32_t> refs_;
    std::vector<std::uint32_t> listed_;
};

}  // namespace velqora

#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velqora {

// A KORG instrument has sixteen user scales, "Scale 00" ... "Scale 15".
inline constexpr std::size_t userScaleCount = 16;

// What one user scale holds as far as this program knows: the name and root of the tuning
// written there, and each pitch class's cents (nullopt for a note never written from here, as
// after a live edit of one note into a scale that was unknown before).
struct UserScale {
    std::string name;  // UTF-8
    int root = 0;      // pitch class, 0 = C ... 11 = B
    std::array<std::optional<int>, 12> cents{};

    // True when every pitch class is known.
    bool isComplete() const;
    // The twelve values, unknown ones as 0.
    std::vector<int> values() const;
    static UserScale whole(std::string name, int root, const std::vector<int>& cents);

    friend bool operator==(const UserScale&, const UserScale&) = default;
};

// The sixteen user scales of one instrument on one Global MIDI Channel.
using UserScaleBank = std::array<std::optional<UserScale>, userScaleCount>;

// A bank file of ours: the bank with its name and the instrument and channel it was made for.
struct BankFile {
    std::string name;
    std::string instrument;
    int channel = 1;
    UserScaleBank scales;
};

// The largest bank or bank store file read: far beyond what sixteen scales (or every model on
// every channel) take.
inline constexpr std::size_t largestBankFile = 4u << 20;

// {"name", "instrument", "channel", "slots": [16 × null or {"name", "root", "cents"}]}; a note
// never written is null in "cents".
std::string encodeBankFile(const BankFile& bank);
// nullopt with `error` set when the text is not such a file: wrong types, cents out of
// -99..+99, a root outside 0..11, a channel outside 1..16, or not exactly sixteen slots.
std::optional<BankFile> decodeBankFile(std::string_view text, std::string& error);

// The remembered banks, one for each instrument and channel written to from here.
struct BankKey {
    std::string instrument;
    int channel = 1;
    friend auto operator<=>(const BankKey&, const BankKey&) = default;
};
struct RememberedBank {
    BankKey key;
    UserScaleBank scales;
};
std::string encodeBankStore(const std::vector<RememberedBank>& banks);
std::optional<std::vector<RememberedBank>> decodeBankStore(std::string_view text);

// The remembered banks' file in the data folder: .../user-scales.json.
std::filesystem::path bankStoreFilePath(const std::filesystem::path& dataFolder);

// Reads a whole small file. Absent: nothing at the path; Failed: there but unreadable, not a
// regular file, or larger than `largest`.
enum class SmallFileRead { Absent, Read, Failed };
SmallFileRead readSmallFile(const std::filesystem::path& file, std::size_t largest, std::string& text);

}  // namespace velqora

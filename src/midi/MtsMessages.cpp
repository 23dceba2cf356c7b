#include "midi/MtsMessages.h"

#include <algorithm>
#include <cmath>

#include "midi/TuningMessage.h"

namespace velqora {

namespace {

constexpr std::uint8_t startOfExclusive = 0xF0;
constexpr std::uint8_t endOfExclusive = 0xF7;
constexpr std::uint8_t universalRealTime = 0x7F;
constexpr std::uint8_t universalNonRealTime = 0x7E;
constexpr std::uint8_t midiTuning = 0x08;
constexpr std::uint8_t bulkDump = 0x01;
constexpr std::uint8_t singleNoteChange = 0x02;
constexpr std::uint8_t octave1Byte = 0x08;
// Channels 16-15, 14-8 and 7-1: every channel takes the octave tuning.
constexpr std::array<std::uint8_t, 3> allChannels = {0x03, 0x7F, 0x7F};

constexpr int keys = 128;
constexpr int fractionSteps = 16384;                // 14 bits for 100 cents
constexpr int highestFraction = fractionSteps - 2;  // 7F 7F 7F is "no change"
constexpr std::size_t nameLength = 16;
constexpr int largestCount = 127;

std::uint8_t dataByte(int value) { return static_cast<std::uint8_t>(value & 0x7F); }

std::uint8_t deviceByte(int device) {
    return device >= 0 && device <= mtsLargestDevice ? static_cast<std::uint8_t>(device) : mtsAllDevices;
}

std::uint8_t programByte(int program) {
    return static_cast<std::uint8_t>(std::clamp(program, 0, mtsLargestProgram));
}

double referenceOf(double a4) {
    return std::isfinite(a4) ? std::clamp(a4, mtsLowestA4, mtsHighestA4) : mtsDefaultA4;
}

void putFrequency(std::vector<std::uint8_t>& bytes, double pitch) {
    for (const std::uint8_t byte : mtsFrequencyData(pitch)) {
        bytes.push_back(byte);
    }
}

int centsOf(std::span<const int, 12> cents, int key) {
    // Offsets come from files too: clamped first, so no sum below can overflow or leave
    // the range a note can be moved by.
    return std::clamp(cents[static_cast<std::size_t>(key % 12)], -1200, 1200);
}

}  // namespace

std::string_view mtsFormatName(MtsFormat format) {
    switch (format) {
        case MtsFormat::octave2Byte:
            return "scale2";
        case MtsFormat::octave1Byte:
            return "scale1";
        case MtsFormat::singleNote:
            return "note";
        case MtsFormat::bulkDump:
            return "bulk";
    }
    return "scale2";
}

bool mtsFormatNamed(std::string_view name, MtsFormat& format) {
    for (const MtsFormat candidate :
         {MtsFormat::octave2Byte, MtsFormat::octave1Byte, MtsFormat::singleNote, MtsFormat::bulkDump}) {
        if (name == mtsFormatName(candidate)) {
            format = candidate;
            return true;
        }
    }
    return false;
}

std::array<std::uint8_t, 3> mtsFrequencyData(double centsAboveNote0) {
    if (!(centsAboveNote0 > 0.0)) {  // below note 0, and NaN
        return {0, 0, 0};
    }
    const double steps = std::round(centsAboveNote0 / 100.0 * fractionSteps);
    const double highest = 127.0 * fractionSteps + highestFraction;
    const auto value = static_cast<long>(std::min(steps, highest));
    const int semitone = static_cast<int>(value / fractionSteps);
    const int fraction = static_cast<int>(value % fractionSteps);
    return {dataByte(semitone), dataByte(fraction >> 7), dataByte(fraction)};
}

double mtsKeyPitch(int key, int cents, double a4) {
    return 100.0 * key + cents + 1200.0 * std::log2(referenceOf(a4) / mtsDefaultA4);
}

std::vector<std::uint8_t> buildOctave1ByteMessage(std::span<const int, 12> cents, int device) {
    std::vector<std::uint8_t> bytes = {startOfExclusive, universalRealTime, deviceByte(device), midiTuning,
                                       octave1Byte};
    for (const std::uint8_t byte : allChannels) {
        bytes.push_back(byte);
    }
    for (const int offset : cents) {
        bytes.push_back(static_cast<std::uint8_t>(0x40 + std::clamp(offset, -64, 63)));
    }
    bytes.push_back(endOfExclusive);
    return bytes;
}

std::vector<std::uint8_t> buildSingleNoteMessage(std::span<const int, 12> cents, std::span<const int> keyList,
                                                 int device, int program, double a4) {
    std::vector<std::uint8_t> bytes = {startOfExclusive, universalRealTime, deviceByte(device),
                                       midiTuning,       singleNoteChange,  programByte(program)};
    std::vector<int> listed;
    for (const int key : keyList) {
        if (key >= 0 && key < keys && static_cast<int>(listed.size()) < largestCount) {
            listed.push_back(key);
        }
    }
    bytes.push_back(static_cast<std::uint8_t>(listed.size()));
    for (const int key : listed) {
        bytes.push_back(static_cast<std::uint8_t>(key));
        putFrequency(bytes, mtsKeyPitch(key, centsOf(cents, key), a4));
    }
    bytes.push_back(endOfExclusive);
    return bytes;
}

std::vector<std::uint8_t> buildBulkDumpMessage(std::span<const int, 12> cents, std::string_view name,
                                               int device, int program, double a4) {
    std::vector<std::uint8_t> bytes = {startOfExclusive, universalNonRealTime, deviceByte(device), midiTuning,
                                       bulkDump,         programByte(program)};
    bytes.reserve(6 + nameLength + std::size_t{3} * keys + 2);
    // The name is ASCII: a byte beyond it (any part of a UTF-8 sequence) shows as "?", and
    // the control characters as blanks.
    std::size_t written = 0;
    for (std::size_t at = 0; at < name.size() && written < nameLength; ++at) {
        const auto c = static_cast<unsigned char>(name[at]);
        if (c >= 0x80) {
            // One "?" per character: continuation bytes of the same sequence add nothing.
            if ((c & 0xC0) == 0x80) {
                continue;
            }
            bytes.push_back('?');
        } else {
            bytes.push_back(c < 0x20 || c == 0x7F ? ' ' : c);
        }
        ++written;
    }
    for (; written < nameLength; ++written) {
        bytes.push_back(' ');
    }
    for (int key = 0; key < keys; ++key) {
        putFrequency(bytes, mtsKeyPitch(key, centsOf(cents, key), a4));
    }
    std::uint8_t checksum = 0;
    for (std::size_t at = 1; at < bytes.size(); ++at) {  // from 7E to the last data byte
        checksum ^= bytes[at];
    }
    bytes.push_back(checksum & 0x7F);
    bytes.push_back(endOfExclusive);
    return bytes;
}

std::vector<std::vector<std::uint8_t>> buildSelectTuningProgram(int channel, int program) {
    constexpr std::uint8_t controlChange = 0xB0;
    constexpr std::uint8_t parameterHigh = 101;
    constexpr std::uint8_t parameterLow = 100;
    constexpr std::uint8_t dataEntry = 6;
    constexpr std::uint8_t tuningProgram = 3;
    constexpr std::uint8_t noParameter = 127;
    const auto status = static_cast<std::uint8_t>(controlChange | ((std::clamp(channel, 1, 16) - 1) & 0x0F));
    const auto value = static_cast<std::uint8_t>(std::clamp(program, 0, mtsLargestProgram));
    return {{status, parameterHigh, 0},
            {status, parameterLow, tuningProgram},
            {status, dataEntry, value},
            {status, parameterHigh, noParameter},
            {status, parameterLow, noParameter}};
}

namespace {

// What the forms with a program number are followed by when the program is to be chosen.
std::vector<std::vector<std::uint8_t>> withProgramChosen(const MtsSettings& settings,
                                                         std::vector<std::vector<std::uint8_t>> messages) {
    if (settings.selectProgramChannel >= 1 && settings.selectProgramChannel <= 16 &&
        (settings.format == MtsFormat::singleNote || settings.format == MtsFormat::bulkDump)) {
        for (auto& message : buildSelectTuningProgram(settings.selectProgramChannel, settings.program)) {
            messages.push_back(std::move(message));
        }
    }
    return messages;
}

std::vector<std::vector<std::uint8_t>> wholeTuningMessages(const MtsSettings& settings,
                                                           std::span<const int, 12> cents,
                                                           std::string_view name) {
    switch (settings.format) {
        case MtsFormat::octave1Byte:
            return {buildOctave1ByteMessage(cents, settings.device)};
        case MtsFormat::singleNote: {
            std::vector<int> low(keys / 2);
            std::vector<int> high(keys / 2);
            for (int key = 0; key < keys / 2; ++key) {
                low[static_cast<std::size_t>(key)] = key;
                high[static_cast<std::size_t>(key)] = key + keys / 2;
            }
            return {buildSingleNoteMessage(cents, low, settings.device, settings.program, settings.a4),
                    buildSingleNoteMessage(cents, high, settings.device, settings.program, settings.a4)};
        }
        case MtsFormat::bulkDump:
            return {buildBulkDumpMessage(cents, name, settings.device, settings.program, settings.a4)};
        case MtsFormat::octave2Byte:
            break;
    }
    const TuningMessage message = buildOctaveTuningMessage(cents, settings.device);
    const auto view = message.view();
    return {std::vector<std::uint8_t>(view.begin(), view.end())};
}

}  // namespace

std::vector<std::vector<std::uint8_t>> mtsTuningMessages(const MtsSettings& settings,
                                                         std::span<const int, 12> cents,
                                                         std::string_view name) {
    return withProgramChosen(settings, wholeTuningMessages(settings, cents, name));
}

bool mtsLiveEditSendsWholeTuning(const MtsSettings& settings) {
    return settings.format != MtsFormat::singleNote &&
           !(settings.format == MtsFormat::bulkDump && settings.liveEditsAsSingleNote);
}

std::vector<std::vector<std::uint8_t>> mtsLiveEditMessages(const MtsSettings& settings,
                                                           std::span<const int, 12> cents, int note,
                                                           std::string_view name) {
    if (mtsLiveEditSendsWholeTuning(settings)) {
        return mtsTuningMessages(settings, cents, name);
    }
    std::vector<int> keyList;
    for (int key = note; key < keys; key += 12) {
        keyList.push_back(key);
    }
    return withProgramChosen(
        settings, {buildSingleNoteMessage(cents, keyList, settings.device, settings.program, settings.a4)});
}

}  // namespace velqora

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace velqora {

// The forms of the MIDI Tuning Standard the program sends. Synthesizers differ in which
// they take: many soft synths take the octave forms, much hardware only the bulk dump or
// the single-note change.
enum class MtsFormat {
    octave2Byte,  // real-time scale/octave tuning, 2-byte form (08 09)
    octave1Byte,  // real-time scale/octave tuning, 1-byte form (08 08): whole cents −64…+63
    singleNote,   // real-time single-note tuning change (08 02): absolute pitches per key
    bulkDump,     // non-real-time bulk tuning dump (08 01): all 128 keys, named, checksummed
};

inline constexpr int mtsAllDevices = 0x7F;
inline constexpr int mtsLargestDevice = 126;
inline constexpr int mtsLargestProgram = 127;
inline constexpr double mtsDefaultA4 = 440.0;
inline constexpr double mtsLowestA4 = 400.0;
inline constexpr double mtsHighestA4 = 480.0;

// How tunings go out in the MIDI Tuning Standard. The program number and A4 apply to the
// forms with absolute pitches (single note, bulk dump); the octave forms are relative to
// whatever reference the receiver has.
struct MtsSettings {
    MtsFormat format = MtsFormat::octave2Byte;
    int device = mtsAllDevices;  // 0…126, or 7F for every device
    int program = 0;             // the tuning program written, 0…127
    double a4 = mtsDefaultA4;    // Hz, 400…480
    // With the bulk dump: a live edit of one pitch class goes out as a single-note change of
    // its keys instead of the whole dump again.
    bool liveEditsAsSingleNote = true;
    // The channel (1…16) on which a single-note change or a bulk dump is followed by the
    // choice of its tuning program (RPN 3), for receivers that use a program only once it is
    // chosen; 0 sends no choice.
    int selectProgramChannel = 0;

    friend bool operator==(const MtsSettings&, const MtsSettings&) = default;
};

// The names the command line and the saved settings use: "scale2", "scale1", "note", "bulk".
std::string_view mtsFormatName(MtsFormat format);
// The form named so, or false when `name` names none.
bool mtsFormatNamed(std::string_view name, MtsFormat& format);

// Frequency data of the tuning standard: the equal-tempered semitone at or below the pitch
// and the rest as a 14-bit fraction of 100 cents, three data bytes. `centsAboveNote0` is the
// pitch in cents above MIDI note 0 at 440 Hz tuning (8.1757989156 Hz). Pitches below note 0
// give note 0; above the highest the format can say (note 127 and 16382/16384), the highest:
// 7F 7F 7F means "no change" and is never written for a pitch.
std::array<std::uint8_t, 3> mtsFrequencyData(double centsAboveNote0);

// Where key `key` (0…127) sounds in cents above note 0 when its pitch class is `cents` off
// equal temperament and A4 is `a4` Hz.
double mtsKeyPitch(int key, int cents, double a4);

// One message each. `cents` are offsets from equal temperament by pitch class, 0 = C.
std::vector<std::uint8_t> buildOctave1ByteMessage(std::span<const int, 12> cents, int device);
// A single-note tuning change of the listed keys (at most 127, as its count byte allows).
std::vector<std::uint8_t> buildSingleNoteMessage(std::span<const int, 12> cents, std::span<const int> keys,
                                                 int device, int program, double a4);
// The bulk dump: `name` becomes 16 ASCII characters (others as "?", padded with blanks).
std::vector<std::uint8_t> buildBulkDumpMessage(std::span<const int, 12> cents, std::string_view name,
                                               int device, int program, double a4);

inline constexpr int mtsSelectProgramOff = 0;

// The choice of tuning program `program` on `channel` (1…16): registered parameter 3 (CC 101 0,
// CC 100 3), its value (CC 6), then the parameter closed again (CC 101 127, CC 100 127), so a
// later data entry changes nothing. Five control changes of three bytes each.
std::vector<std::vector<std::uint8_t>> buildSelectTuningProgram(int channel, int program);

// Every message one send of the whole tuning consists of in `settings`' form (the 128 keys
// of the single-note form take two messages, the count byte holding at most 127).
std::vector<std::vector<std::uint8_t>> mtsTuningMessages(const MtsSettings& settings,
                                                         std::span<const int, 12> cents,
                                                         std::string_view name);
// What a live edit of pitch class `note` sends: the octave forms and the bulk dump (unless
// `liveEditsAsSingleNote`) send the whole tuning; the single-note form retunes the keys of
// that pitch class alone, in one message.
std::vector<std::vector<std::uint8_t>> mtsLiveEditMessages(const MtsSettings& settings,
                                                           std::span<const int, 12> cents, int note,
                                                           std::string_view name);
// True when a live edit of one note sends the whole tuning in `settings`' form.
bool mtsLiveEditSendsWholeTuning(const MtsSettings& settings);

}  // namespace velqora

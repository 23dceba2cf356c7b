// Every form of the MIDI Tuning Standard the program sends, byte for byte: frequency data,
// clamping at both ends of the keyboard, device and program bytes, the bulk dump's name and
// checksum, and which messages a whole send and a live edit make.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "JackMessages.h"
#include "midi/MtsMessages.h"
#include "midi/TuningMessage.h"

namespace velqora {
namespace {

using test::Bytes;

Bytes bytesOf(const std::array<std::uint8_t, 3>& data) { return Bytes(data.begin(), data.end()); }

TEST(MtsFrequencyData, SemitoneAndFourteenBitFractionWithinWhatTheFormatCanSay) {
    struct Case {
        const char* what;
        double cents;  // above MIDI note 0
        Bytes data;
    };
    const Case cases[] = {
        {"A4", 6900.0, {0x45, 0x00, 0x00}},
        {"a quarter tone above A4", 6950.0, {0x45, 0x40, 0x00}},
        {"half a cent: 81.92 steps, rounded", 6900.5, {0x45, 0x00, 0x52}},
        {"a fraction that rounds up to the next semitone", 99.999999, {0x01, 0x00, 0x00}},
        {"note 0", 0.0, {0x00, 0x00, 0x00}},
        {"below note 0: the lowest", -1.0, {0x00, 0x00, 0x00}},
        {"note 127 + 99 cents", 12799.0, {0x7F, 0x7E, 0x5C}},
        {"just below the top: the highest, never 7F 7F 7F", 12799.99, {0x7F, 0x7F, 0x7E}},
        {"beyond the top", 12800.0, {0x7F, 0x7F, 0x7E}},
        {"far beyond", 1e12, {0x7F, 0x7F, 0x7E}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bytesOf(mtsFrequencyData(c.cents)), c.data) << c.what;
    }
    EXPECT_EQ(bytesOf(mtsFrequencyData(std::nan(""))), (Bytes{0, 0, 0}));
}

TEST(MtsKeyPitch, KeyOffsetAndReference) {
    struct Case {
        int key;
        int cents;
        double a4;
        Bytes data;
    };
    const Case cases[] = {
        {69, 0, 440.0, {0x45, 0x00, 0x00}},   {69, 0, 442.0, {0x45, 0x0A, 0x06}},    // +7.85 cents
        {60, -14, 440.0, {0x3B, 0x6E, 0x0A}},                                        // 5986 cents
        {127, 99, 440.0, {0x7F, 0x7E, 0x5C}}, {127, 99, 480.0, {0x7F, 0x7F, 0x7E}},  // clamped: the top
        {127, 1, 440.0, {0x7F, 0x01, 0x24}},  {0, -99, 400.0, {0x00, 0x00, 0x00}},   // clamped: the bottom
        {69, 0, 1000.0, {0x46, 0x40, 0x68}},                                         // an A4 past 480 is 480
        {69, 0, 10.0, {0x43, 0x2C, 0x66}},  // and one below 400 is 400
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key) + ", " + std::to_string(c.cents) + " cents, A4 " +
                     std::to_string(c.a4));
        EXPECT_EQ(bytesOf(mtsFrequencyData(mtsKeyPitch(c.key, c.cents, c.a4))), c.data);
    }
}

std::span<const int, 12> twelve(const std::array<int, 12>& cents) { return cents; }

TEST(MtsMessages, EachFormByteForByte) {
    const std::array<int, 12> flatA = {0, 0, 0, 0, 0, 0, 0, 0, 0, -14, 0, 0};
    const std::array<int, 12> edges = {-64, 63, -65, 100, 5, -5, 0, 0, 0, 0, 0, 0};
    struct Case {
        const char* what;
        Bytes built;
        Bytes expected;
    };
    const Case cases[] = {
        {"2-byte octave form to device 16",
         [&] {
             const auto message = buildOctaveTuningMessage(twelve(flatA), 0x10);
             return Bytes(message.view().begin(), message.view().end());
         }(),
         {0xF0, 0x7F, 0x10, 0x08, 0x09, 0x03, 0x7F, 0x7F, 0x40, 0x00, 0x40,
          0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00,
          0x40, 0x00, 0x40, 0x00, 0x37, 0x05, 0x40, 0x00, 0x40, 0x00, 0xF7}},
        {"1-byte octave form, clamped to -64...+63, device 0",
         buildOctave1ByteMessage(twelve(edges), 0),
         {0xF0, 0x7F, 0x00, 0x08, 0x08, 0x03, 0x7F, 0x7F, 0x00, 0x7F, 0x00,
          0x7F, 0x45, 0x3B, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0xF7}},
        {"1-byte octave form, a device out of range is every device",
         buildOctave1ByteMessage(twelve(flatA), 127),
         {0xF0, 0x7F, 0x7F, 0x08, 0x08, 0x03, 0x7F, 0x7F, 0x40, 0x40, 0x40,
          0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x32, 0x40, 0x40, 0xF7}},
        {"single-note change: the ten keys of A, program 3, device 5",
         mtsLiveEditMessages({MtsFormat::singleNote, 5, 3, 440.0, true}, twelve(flatA), 9, "x").at(0),
         {0xF0, 0x7F, 0x05, 0x08, 0x02, 0x03, 0x0A, 0x09, 0x08, 0x6E, 0x0A, 0x15, 0x14, 0x6E, 0x0A, 0x21,
          0x20, 0x6E, 0x0A, 0x2D, 0x2C, 0x6E, 0x0A, 0x39, 0x38, 0x6E, 0x0A, 0x45, 0x44, 0x6E, 0x0A, 0x51,
          0x50, 0x6E, 0x0A, 0x5D, 0x5C, 0x6E, 0x0A, 0x69, 0x68, 0x6E, 0x0A, 0x75, 0x74, 0x6E, 0x0A, 0xF7}},
        {"single-note change: keys out of range left out, the program clamped",
         buildSingleNoteMessage(twelve(flatA), std::array<int, 4>{-1, 127, 128, 0}, 200, 300, 440.0),
         {0xF0, 0x7F, 0x7F, 0x08, 0x02, 0x7F, 0x02, 0x7F, 0x7F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.built, c.expected) << c.what;
    }
}

TEST(MtsBulkDump, NameFrequenciesAndChecksum) {
    struct Case {
        const char* what;
        std::array<int, 12> cents;
        std::string name;
        int device;
        int program;
        double a4;
        std::string nameBytes;  // the 16 characters written
        std::uint8_t checksum;  // XOR of 7E ... last data byte, & 7F
        Bytes key60;
        Bytes key127;
    };
    const std::array<int, 12> bayati = {0, -50, -50, 0, -25, 0, -50, 0, -50, -50, -50, -25};
    const Case cases[] = {
        {"equal temperament",
         {},
         "12-TET",
         0x7F,
         0,
         440.0,
         "12-TET          ",
         0x63,
         {0x3C, 0, 0},
         {0x7F, 0, 0}},
        {"Bayati at A4 = 442 Hz to device 16, program 33",
         bayati,
         "Bayati",
         0x10,
         0x21,
         442.0,
         "Bayati          ",
         0x16,
         {0x3C, 0x0A, 0x06},
         {0x7F, 0x0A, 0x06}},
        {"a name beyond ASCII and beyond 16 characters",
         {},
         "R\u0101st \u266F\tquarter-tones",
         0x7F,
         0,
         440.0,
         "R?st ? quarter-t",
         0,
         {0x3C, 0, 0},
         {0x7F, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes dump = buildBulkDumpMessage(twelve(c.cents), c.name, c.device, c.program, c.a4);
        ASSERT_EQ(dump.size(), 408u);
        EXPECT_EQ(Bytes(dump.begin(), dump.begin() + 6),
                  (Bytes{0xF0, 0x7E, static_cast<std::uint8_t>(c.device), 0x08, 0x01,
                         static_cast<std::uint8_t>(c.program)}));
        EXPECT_EQ(std::string(dump.begin() + 6, dump.begin() + 22), c.nameBytes);
        EXPECT_EQ(Bytes(dump.begin() + 22 + 60 * 3, dump.begin() + 25 + 60 * 3), c.key60);
        EXPECT_EQ(Bytes(dump.begin() + 22 + 127 * 3, dump.begin() + 25 + 127 * 3), c.key127);
        if (c.checksum != 0) {
            EXPECT_EQ(dump[406], c.checksum);
        }
        EXPECT_EQ(dump[407], 0xF7);
        for (std::size_t at = 1; at < 407; ++at) {
            ASSERT_LT(dump[at], 0x80) << "byte " << at;
        }
    }
}

TEST(MtsMessages, WhatAWholeSendAndALiveEditMake) {
    const std::array<int, 12> cents = {0, 10, -20, 30, 0, 0, 0, 0, 0, 0, 0, 0};
    struct Case {
        MtsFormat format;
        bool liveAsSingleNote;
        std::vector<std::size_t> wholeSizes;
        std::vector<std::size_t> liveSizes;  // a live edit of C♯: 11 keys, 1…121
    };
    const Case cases[] = {
        {MtsFormat::octave2Byte, true, {33}, {33}},
        {MtsFormat::octave1Byte, true, {21}, {21}},
        {MtsFormat::singleNote, true, {264, 264}, {7 + 11 * 4 + 1}},
        {MtsFormat::bulkDump, true, {408}, {7 + 11 * 4 + 1}},
        {MtsFormat::bulkDump, false, {408}, {408}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(mtsFormatName(c.format)) +
                     (c.liveAsSingleNote ? ", live as single notes" : ""));
        const MtsSettings settings{c.format, 0x7F, 0, 440.0, c.liveAsSingleNote};
        std::vector<std::size_t> whole;
        for (const auto& message : mtsTuningMessages(settings, twelve(cents), "t")) {
            whole.push_back(message.size());
        }
        EXPECT_EQ(whole, c.wholeSizes);
        std::vector<std::size_t> live;
        for (const auto& message : mtsLiveEditMessages(settings, twelve(cents), 1, "t")) {
            live.push_back(message.size());
        }
        EXPECT_EQ(live, c.liveSizes);
        EXPECT_EQ(mtsLiveEditSendsWholeTuning(settings), c.liveSizes == c.wholeSizes);
    }
    // The single-note form's whole send covers every key once, in order.
    const auto halves = mtsTuningMessages({MtsFormat::singleNote}, twelve(cents), "t");
    int next = 0;
    for (const auto& half : halves) {
        ASSERT_EQ(half[6], 64);
        for (std::size_t at = 7; at + 1 < half.size(); at += 4) {
            EXPECT_EQ(half[at], next++);
        }
    }
    EXPECT_EQ(next, 128);
}

// With a channel to select the tuning program on, the forms that write a program end with
// its choice there: RPN 3 with the program number, then the parameter closed; the octave
// forms, which write none, do not.
TEST(MtsMessages, TheProgramIsChosenAfterTheFormsThatWriteOne) {
    const std::array<int, 12> cents{};
    using Bytes = std::vector<std::uint8_t>;
    const std::vector<Bytes> onChannel10 = {
        {0xB9, 101, 0}, {0xB9, 100, 3}, {0xB9, 6, 42}, {0xB9, 101, 127}, {0xB9, 100, 127}};
    EXPECT_EQ(buildSelectTuningProgram(10, 42), onChannel10);
    EXPECT_EQ(buildSelectTuningProgram(1, 0)[0], (Bytes{0xB0, 101, 0}));
    EXPECT_EQ(buildSelectTuningProgram(16, 127)[2], (Bytes{0xBF, 6, 127}));
    struct Case {
        MtsFormat format;
        bool live;  // a live edit rather than the whole tuning
        std::size_t messages;
        bool chosen;
    };
    const Case cases[] = {
        {MtsFormat::singleNote, false, 2, true},   {MtsFormat::singleNote, true, 1, true},
        {MtsFormat::bulkDump, false, 1, true},     {MtsFormat::bulkDump, true, 1, true},
        {MtsFormat::octave2Byte, false, 1, false}, {MtsFormat::octave1Byte, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(mtsFormatName(c.format)) + (c.live ? ", live" : ""));
        MtsSettings settings{c.format, 0x7F, 42, 440.0, true};
        for (const int channel : {mtsSelectProgramOff, 10}) {
            settings.selectProgramChannel = channel;
            const auto sent = c.live ? mtsLiveEditMessages(settings, twelve(cents), 4, "t")
                                     : mtsTuningMessages(settings, twelve(cents), "t");
            const bool choosing = c.chosen && channel != mtsSelectProgramOff;
            ASSERT_EQ(sent.size(), c.messages + (choosing ? 5 : 0));
            EXPECT_EQ(sent.front().front(), 0xF0);
            if (choosing) {
                EXPECT_EQ(std::vector<Bytes>(sent.end() - 5, sent.end()), onChannel10);
            }
        }
    }
}

TEST(MtsFormatNames, EachFormHasTheNameTheCommandLineTakes) {
    const std::pair<const char*, MtsFormat> names[] = {{"scale2", MtsFormat::octave2Byte},
                                                       {"scale1", MtsFormat::octave1Byte},
                                                       {"note", MtsFormat::singleNote},
                                                       {"bulk", MtsFormat::bulkDump}};
    for (const auto& [name, format] : names) {
        EXPECT_EQ(mtsFormatName(format), name);
        MtsFormat read = MtsFormat::octave2Byte;
        EXPECT_TRUE(mtsFormatNamed(name, read));
        EXPECT_EQ(read, format);
    }
    MtsFormat unchanged = MtsFormat::bulkDump;
    for (const char* other : {"", "Bulk", "scale", "scale3"}) {
        EXPECT_FALSE(mtsFormatNamed(other, unchanged)) << other;
        EXPECT_EQ(unchanged, MtsFormat::bulkDump);
    }
}

}  // namespace
}  // namespace velqora

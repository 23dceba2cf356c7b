// The MIDI Tuning Standard message, byte for byte, for the cents the editor can hold and for
// values from files beyond them.
#include <gtest/gtest.h>

#include <array>

#include "JackMessages.h"
#include "midi/TuningMessage.h"

namespace velqora {
namespace {

TEST(OctaveTuningMessage, EachPitchClassCarriesItsFourteenBitValue) {
    struct Case {
        int cents;
        int value;  // round(8192 + cents * 81.92), clamped to 0 ... 16383
    };
    const Case cases[] = {
        {0, 8192}, {-50, 4096},  {99, 16302}, {14, 9339},          {-99, 82},
        {1, 8274}, {-1, 8110},   {50, 12288}, {-14, 7045},         {100, 16383},
        {-100, 0}, {150, 16383}, {-150, 0},   {2000000000, 16383}, {-2000000000, 0},
    };
    for (const Case& c : cases) {
        for (const int note : {0, 6, 11}) {
            SCOPED_TRACE(std::to_string(c.cents) + " cents on pitch class " + std::to_string(note));
            std::array<int, 12> cents{};
            cents[static_cast<std::size_t>(note)] = c.cents;
            std::vector<int> values(12, 8192);
            values[static_cast<std::size_t>(note)] = c.value;
            const TuningMessage message = buildOctaveTuningMessage(cents);
            const auto view = message.view();
            EXPECT_EQ(test::Bytes(view.begin(), view.end()), test::octaveTuningMessage(values));
        }
    }
}

TEST(OctaveTuningMessage, WorkedValuesInFull) {
    const std::array<int, 12> cents = {-50, 99, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const test::Bytes expected = {0xF0, 0x7F, 0x7F, 0x08, 0x09, 0x03, 0x7F, 0x7F, 0x20, 0x00, 0x7F,
                                  0x2E, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00,
                                  0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0xF7};
    const TuningMessage message = buildOctaveTuningMessage(cents);
    const auto view = message.view();
    EXPECT_EQ(view.size(), 33u);
    EXPECT_EQ(test::Bytes(view.begin(), view.end()), expected);
}

TEST(OctaveTuningMessage, OnlyTheTuningStandardTakesAllNotesAtOnce) {
    EXPECT_TRUE(isSupportedInstrument("MIDI Tuning Standard"));
    EXPECT_TRUE(tunesAllNotesAtOnce("MIDI Tuning Standard"));
    for (const char* name : {"Kronos", "Kronos 2", "Kronos 3", "Nautilus", "midi tuning standard", "MTS"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(tunesAllNotesAtOnce(name));
    }
    EXPECT_FALSE(isSupportedInstrument("MTS"));
}

}  // namespace
}  // namespace velqora

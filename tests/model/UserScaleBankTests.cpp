// The bank file: what is saved comes back whole, and what is not a bank is refused with a reason.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "model/TuningFiles.h"
#include "model/UserScaleBank.h"

namespace velqora {
namespace {

BankFile sampleBank() {
    BankFile bank{
        .name = "Gig \u0645\u0642\u0627\u0645", .instrument = "Nautilus", .channel = 16, .scales = {}};
    bank.scales[0] = UserScale::whole("Rast", 0, {0, 0, 0, 0, -50, 0, 0, 0, 0, 0, 0, -50});
    bank.scales[15] = UserScale::whole("Extremes", 11, {-99, 99, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    UserScale partial{.name = "Half known", .root = 4, .cents = {}};
    partial.cents[3] = -14;
    bank.scales[7] = partial;
    return bank;
}

TEST(BankFile, ComesBackWholeFromItsFile) {
    QTemporaryDir temp;
    const auto file = std::filesystem::path(temp.path().toStdString()) / "set.json";
    const BankFile bank = sampleBank();
    ASSERT_FALSE(writeFileAtomically(file, encodeBankFile(bank)).has_value());
    std::string text;
    ASSERT_EQ(readSmallFile(file, largestBankFile, text), SmallFileRead::Read);
    std::string error;
    const auto read = decodeBankFile(text, error);
    ASSERT_TRUE(read.has_value()) << error;
    EXPECT_EQ(read->name, bank.name);
    EXPECT_EQ(read->instrument, bank.instrument);
    EXPECT_EQ(read->channel, bank.channel);
    EXPECT_EQ(read->scales, bank.scales);
}

TEST(BankFile, RefusesWhatIsNotABankAndSaysWhy) {
    const std::string slot = R"({"name": "A", "root": 0, "cents": [0,0,0,0,0,0,0,0,0,0,0,0]})";
    const auto withSlots = [](const std::string& slotList, const std::string& channel = "1") {
        return R"({"name": "x", "instrument": "Kronos 3", "channel": )" + channel + R"(, "slots": )" +
               slotList + "}";
    };
    std::string sixteen = "[" + slot;
    for (int i = 1; i < 16; ++i) {
        sixteen += ", null";
    }
    sixteen += "]";
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = withSlots(sixteen);
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {"not JSON", "{\"name\": ", "not a bank file"},
        {"an array", "[]", "not a bank file"},
        {"nested 200 000 levels deep",
         R"({"name": "x", "later": )" + std::string(200000, '[') + std::string(200000, ']') + "}",
         "not a bank file"},
        {"no slots", R"({"name": "x", "instrument": "Kronos 3", "channel": 1})", "lacks"},
        {"channel 0", withSlots(sixteen, "0"), "channel"},
        {"channel as text", withSlots(sixteen, "\"1\""), "channel"},
        {"fifteen slots",
         withSlots("[null,null,null,null,null,null,null,null,null,null,null,null,null,null,null]"), "slots"},
        {"cents beyond 99", replaced("[0,0,0,0,0,0,0,0,0,0,0,0]", "[0,0,0,0,0,0,0,0,0,0,0,100]"), "slots"},
        {"eleven cents", replaced("[0,0,0,0,0,0,0,0,0,0,0,0]", "[0,0,0,0,0,0,0,0,0,0,0]"), "slots"},
        {"a root of 12", replaced("\"root\": 0", "\"root\": 12"), "slots"},
        {"a fractional cent", replaced("[0,0,0,0,0,0,0,0,0,0,0,0]", "[0.5,0,0,0,0,0,0,0,0,0,0,0]"), "slots"},
    };
    std::string error;
    ASSERT_TRUE(decodeBankFile(withSlots(sixteen), error).has_value()) << error;
    for (const Case& c : cases) {
        error.clear();
        EXPECT_FALSE(decodeBankFile(c.text, error).has_value()) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST(BankFile, ADamagedFileOnDiskIsReadAsFailedNotAsEmpty) {
    QTemporaryDir temp;
    const auto folder = std::filesystem::path(temp.path().toStdString());
    std::string text;
    EXPECT_EQ(readSmallFile(folder / "none.json", largestBankFile, text), SmallFileRead::Absent);
    EXPECT_EQ(readSmallFile(folder, largestBankFile, text), SmallFileRead::Failed);  // a folder
    ASSERT_FALSE(writeFileAtomically(folder / "big.json", std::string(64, ' ')).has_value());
    EXPECT_EQ(readSmallFile(folder / "big.json", 63, text), SmallFileRead::Failed);
    EXPECT_FALSE(decodeBankStore(R"([{"instrument": "Kronos 3", "channel": 1, "slots": {}}])").has_value());
    EXPECT_TRUE(decodeBankStore("[]").has_value());
}

}  // namespace
}  // namespace velqora

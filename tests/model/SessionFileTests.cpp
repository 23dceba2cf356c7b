// Reading a session file that another version, a hand or an attacker wrote: nesting, bytes
// that are not UTF-8, members given twice, and members kept as they came.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "model/JsonNesting.h"
#include "model/SessionFile.h"

namespace velqora {
namespace {

using nlohmann::json;
using namespace std::string_literals;

std::string nested(int depth, const std::string& inside = "") {
    return std::string(static_cast<std::size_t>(depth), '[') + inside +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonNesting, CountsBracketsOutsideTextsOnly) {
    struct Case {
        std::string text;
        int deepest;
        bool within;
    };
    const Case cases[] = {
        {"", 1, true},
        {"{}", 1, true},
        {"{\"a\":[]}", 1, false},
        {"{\"a\":[]}", 2, true},
        {"[\"[[[[\"]", 1, true},            // brackets inside a text
        {"[\"\\\"[[[[\"]", 1, true},        // after an escaped quote, still inside the text
        {"[\"\\\\\",[[]]]", 2, false},      // an escaped backslash ends before the quote
        {"[\"unterminated [[[[", 1, true},  // no JSON, but no deeper nesting either
        {nested(64), deepestJsonNesting, true},
        {nested(65), deepestJsonNesting, false},
        {nested(200000), deepestJsonNesting, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(jsonNestingWithin(c.text, c.deepest), c.within);
    }
}

TEST(SessionFile, AFileItCannotTakeIsDamagedWithItsReason) {
    struct Case {
        std::string bytes;
        SessionDamage damage;
    };
    const Case cases[] = {
        {"{\"a\":" + nested(200000) + "}", SessionDamage::TooDeep},
        {"{\"a\":" + nested(64) + "}", SessionDamage::TooDeep},  // 65 with the session's own object
        {"{\"slot\": 3,", SessionDamage::NotJson},
        {"{\"slot\": 1e999}", SessionDamage::NotJson},
        {"[1, 2]", SessionDamage::NotAnObject},
        {"\xff\xfe", SessionDamage::NotJson},
        {"{\"slot\": 3}\0{\"slot\": 4}"s, SessionDamage::NotJson},
        {std::string(largestSessionFile + 1, ' '), SessionDamage::TooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 40));
        const SessionRead read = decodeSession(c.bytes);
        EXPECT_EQ(read.state, FileState::Damaged);
        EXPECT_EQ(read.damage, c.damage);
    }
}

TEST(SessionFile, AFaultyMemberCostsThatMemberAlone) {
    struct Case {
        const char* what;
        std::string bytes;
        json value;
        std::vector<SessionFault> faults;
    };
    using Kind = SessionFault::Kind;
    const Case cases[] = {
        {"a bad byte in a name",
         "{\"tuning\": {\"root\": 2, \"customName\": \"Ev\xe9ning\"}, \"slot\": 3}",
         {{"tuning", {{"root", 2}, {"customName", nullptr}}}, {"slot", 3}},
         {{"tuning", Kind::NotUtf8}}},
        {"a bad byte in a member of its own",
         "{\"scalaFolder\": \"/home/\xff\", \"slot\": 3}",
         {{"scalaFolder", nullptr}, {"slot", 3}},
         {{"scalaFolder", Kind::NotUtf8}}},
        {"a bad byte in a member's name: kept under U+FFFD",
         "{\"x\xc0\": 1, \"slot\": 3}",
         {{"x\xEF\xBF\xBD", 1}, {"slot", 3}},
         {{"x\xEF\xBF\xBD", Kind::NotUtf8}}},
        {"a member given twice",
         "{\"slot\": 3, \"channel\": 4, \"slot\": 5}",
         {{"channel", 4}},
         {{"slot", Kind::Duplicated}}},
        {"a member given twice inside another, also spelled with an escape",
         "{\"tuning\": {\"root\": 2, \"r\\u006fot\": 3, \"customName\": \"A\"}, \"slot\": 3}",
         {{"tuning", {{"customName", "A"}}}, {"slot", 3}},
         {{"tuning", Kind::Duplicated}}},
        {"nothing wrong, deep within the limit",
         "{\"later\": " + nested(63, "1") + "}",
         json::parse("{\"later\": " + nested(63, "1") + "}"),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SessionRead read = decodeSession(c.bytes);
        ASSERT_EQ(read.state, FileState::Read);
        EXPECT_EQ(read.value, c.value);
        EXPECT_EQ(read.faults, c.faults);
        // What is kept as text is what was taken as a value.
        EXPECT_EQ(read.asRead.size(), c.value.size());
        for (const auto& [name, text] : read.asRead) {
            EXPECT_EQ(json::parse(text), c.value.at(name)) << name;
        }
    }
}

TEST(SessionFile, UnknownMembersAreWrittenBackAsCompactlyAsTheyCame) {
    const std::string file =
        "{\n  \"later\" : [ [ 1e5 , 2.50 , \"a  b\" ] , { \"k\" : -0 } ],\n  \"slot\": 3\n}\n";
    const SessionRead read = decodeSession(file);
    ASSERT_EQ(read.state, FileState::Read);
    const json known = {{"slot", 4}, {"tuning", {{"root", 1}}}};
    const std::string written = encodeSession(known, read.asRead);
    EXPECT_EQ(written,
              "{\n  \"later\": [[1e5,2.50,\"a  b\"],{\"k\":-0}],\n  \"slot\": 4,\n  \"tuning\": {\n    "
              "\"root\": 1\n  }\n}\n");
    // Read and written again, nothing changes: a file never grows by being kept.
    const SessionRead again = decodeSession(written);
    EXPECT_EQ(encodeSession(known, again.asRead), written);
    // Without members kept as text, the layout is the JSON library's own.
    const json session = {
        {"mts", {{"format", "bulk"}, {"a4", 442.5}}}, {"slot", 4}, {"empty", json::array()}};
    EXPECT_EQ(encodeSession(session), session.dump(2) + "\n");
    EXPECT_EQ(encodeSession(json::object()), "{}\n");
}

}  // namespace
}  // namespace velqora

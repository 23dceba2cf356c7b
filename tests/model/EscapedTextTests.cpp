/*
 * Feeds raw byte strings to escapedText and compares the exact text it shows, separating printable
 * UTF-8, which stays, from control characters and undecodable bytes, which turn into visible
 * escapes.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/EscapedText.h"

namespace velqora {
namespace {

TEST(EscapedText, ControlCharactersAndStrayBytesBecomeEscapesAndTheRestStays) {
    struct Case {
        std::string text;
        std::string shown;
    };
    // The \xc2\x9b literal is split before 31m because a hex escape takes in all hex digits that
    // follow it.
    const Case cases[] = {
        {"meantone.scl", "meantone.scl"},
        {"Maqām ♯ 5¢ • −1", "Maqām ♯ 5¢ • −1"},
        {"\x1b]0;owned\x07\x1b[2J", "\\x1b]0;owned\\x07\\x1b[2J"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"line\nnext\r\t", "line\\x0anext\\x0d\\x09"},
        {"\x7f", "\\x7f"},
        {"\xc2\x9b"
         "31m",
         "\\u009b31m"},                   // C1: a terminal's one-byte escape
        {"caf\xe9.scl", "caf\\xe9.scl"},  // Latin-1, not UTF-8
        {"\xe2\x99", "\\xe2\\x99"},       // cut short
        {"\xc2\xa0", "\xc2\xa0"},         // no-break space: printable
    };
    for (const Case& c : cases) {
        EXPECT_EQ(escapedText(c.text), c.shown) << c.shown;
    }
}

}  // namespace
}  // namespace velqora

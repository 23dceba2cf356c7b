#pragma once

// Scala files the tests share: quarter-comma meantone with the offsets it gives, and a
// keyboard mapping that makes D its tonic.

#include <vector>

namespace velqora::test {

inline constexpr const char* meantoneScl =
    "! meanquar.scl\n"
    "1/4-comma meantone scale. Pietro Aaron's temperament (1523)\n"
    " 12\n"
    " 76.04900\n 193.15686\n 310.26471\n 5/4\n 503.42157\n 579.46569\n"
    " 696.57843\n 25/16\n 889.73529\n 1006.84314\n 1082.89214\n 2/1\n";
inline constexpr const char* meantoneDescription =
    "1/4-comma meantone scale. Pietro Aaron's temperament (1523)";

// Its offsets from equal temperament, rounded, by pitch class: tonic C, and tonic D.
inline const std::vector<int> meantoneOnC = {0, -24, -7, 10, -14, 3, -21, -3, -27, -10, 7, -17};
inline const std::vector<int> meantoneOnD = {7, -17, 0, -24, -7, 10, -14, 3, -21, -3, -27, -10};

// The same scale as an .ascl file whose note names put degree 0 on D; its other directives
// (a range, a source) mean nothing to a twelve-note tuning.
inline constexpr const char* meantoneAscl =
    "! meanquar.ascl\n"
    "1/4-comma meantone scale. Pietro Aaron's temperament (1523)\n"
    " 12\n"
    " 76.04900\n 193.15686\n 310.26471\n 5/4\n 503.42157\n 579.46569\n"
    " 696.57843\n 25/16\n 889.73529\n 1006.84314\n 1082.89214\n 2/1\n"
    "! @ABL NOTE_NAMES D D# E F F# G G# A A# B C C#\n"
    "! @ABL NOTE_RANGE_BY_INDEX 0 0 8 11\n"
    "! @ABL SOURCE \"a collection\"\n";

// 12 keys mapped linearly, middle note D4 (62), which is also the reference at its
// equal-tempered frequency.
inline constexpr const char* mappingOnD =
    "12\n0\n127\n62\n62\n293.664768\n12\n0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n";

}  // namespace velqora::test

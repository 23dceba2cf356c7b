#pragma once

// The check every JSON file of ours passes before a parser sees it. A parser or a writer that
// follows the nesting by recursion runs out of stack on a hostile file (a few hundred
// kilobytes of "[[[[…" are enough), and a tree that deep costs far more memory than its text.
// No file of ours nests more than a few levels, so one nested deeper is damaged.

#include <string_view>

namespace velqora {

// Far beyond any file of ours (a session nests three levels, a preset file three).
inline constexpr int deepestJsonNesting = 64;

// True when no array or object in `text` lies more than `deepest` levels deep (the outermost
// is level 1). Strings are skipped with their escapes, so brackets inside them do not count.
// Only the nesting is checked, without recursion and without building anything: the text may
// still be no JSON at all.
bool jsonNestingWithin(std::string_view text, int deepest = deepestJsonNesting);

}  // namespace velqora

#include "editor/MemoryName.h"

#include <QString>
#include <QTextBoundaryFinder>

namespace velqora {

std::string memoryNameFromTyped(const std::string& typed) {
    // QString::trimmed strips exactly the characters QChar::isSpace accepts: the Unicode
    // space, line and paragraph separators plus the ASCII controls 9..13 and U+0085.
    const QString trimmed = QString::fromUtf8(typed.data(), static_cast<qsizetype>(typed.size())).trimmed();
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, trimmed);
    qsizetype end = 0;
    for (int kept = 0; kept < maxMemoryNameLength; ++kept) {
        const qsizetype next = graphemes.toNextBoundary();
        if (next < 0) {
            break;
        }
        end = next;
    }
    return trimmed.left(end).toStdString();
}

}  // namespace velqora

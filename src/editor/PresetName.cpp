#include "editor/PresetName.h"

#include <QString>
#include <QTextBoundaryFinder>

namespace velqora {

std::string presetNameFitting(const std::string& text) {
    const QString name = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (name.size() <= maxPresetNameLength) {
        return name.toStdString();
    }
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    graphemes.setPosition(maxPresetNameLength);
    const qsizetype end = graphemes.isAtBoundary() ? maxPresetNameLength : graphemes.toPreviousBoundary();
    return name.left(end < 0 ? 0 : end).toStdString();
}

}  // namespace velqora

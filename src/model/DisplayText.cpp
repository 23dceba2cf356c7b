#include "model/DisplayText.h"

#include <QCoreApplication>

namespace velqora {

namespace {

// Left-to-right isolate … pop directional isolate.
QString leftToRight(const QString& text) {
    return textIsRightToLeft() ? QChar(0x2066) + text + QChar(0x2069) : text;
}

}  // namespace

bool textIsRightToLeft() {
    // Translators: "RTL" for a language written right to left, "LTR" otherwise.
    return QCoreApplication::translate("QGuiApplication",
                                       QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION")) == u"RTL";
}

QString signedNumber(int number) { return leftToRight(QString::asprintf("%+d", number)); }

QString signedCents(int cents) { return leftToRight(QString::asprintf("%+d", cents) + QChar(0x00A2)); }

QString isolatedText(const QString& text) { return QChar(0x2068) + text + QChar(0x2069); }

}  // namespace velqora

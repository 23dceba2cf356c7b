#pragma once

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/Utf8.h"

namespace velqora {

// File names as the system gives them are bytes, not always UTF-8 (a name made under another
// encoding). Qt's own conversions replace such bytes and the file can no longer be named; these
// two keep every byte: one that is not part of UTF-8 travels as a lone surrogate U+DC80…U+DCFF
// and comes back as that byte.
inline QString nameFromSystem(std::string_view bytes) {
    QString name;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        const int length = utf8SequenceLength(p, end);
        if (length > 0) {
            name += QString::fromUtf8(reinterpret_cast<const char*>(p), length);
            p += length;
        } else {
            name += QChar(char16_t(0xDC00 + *p));
            ++p;
        }
    }
    return name;
}

inline std::string systemName(const QString& name) {
    std::string bytes;
    qsizetype start = 0;  // of the run of ordinary text not yet converted
    const auto flush = [&](qsizetype upTo) { bytes += name.mid(start, upTo - start).toUtf8().toStdString(); };
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        const bool lone = unit >= 0xDC80 && unit <= 0xDCFF && (i == 0 || !name[i - 1].isHighSurrogate());
        if (lone) {
            flush(i);
            bytes += static_cast<char>(unit - 0xDC00);
            start = i + 1;
        }
    }
    flush(name.size());
    return bytes;
}

inline std::filesystem::path pathFromName(const QString& name) {
    return std::filesystem::path(systemName(name));
}

}  // namespace velqora

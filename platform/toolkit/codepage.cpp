// codepage.cpp - CP949 <-> Unicode for Qt, over the core's iconv conversion.
#include "toolkit/codepage.h"

#include "core/cp949_utf8.h"

namespace rte {

QString fromCp949(std::string_view bytes) {
    const std::string utf8 = cp949ToUtf8(bytes);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string toCp949(QStringView text) {
    const QByteArray utf8 = text.toUtf8();
    return utf8ToCp949(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

}  // namespace rte

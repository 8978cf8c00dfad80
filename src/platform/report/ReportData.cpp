#include "platform/report/ReportData.h"

namespace report {

const Table* ReportData::find(const QString& name) const {
    for (const auto& t : tables)
        if (t.name.compare(name, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

Table* ReportData::find(const QString& name) {
    return const_cast<Table*>(static_cast<const ReportData*>(this)->find(name));
}

QString TagName(const QString& name) {
    QString out;
    out.reserve(name.size() + 1);
    for (const QChar c : name) {
        const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
        out += ok ? c : QChar(u'_');
    }
    if (!out.isEmpty() && out[0].isDigit()) out.prepend(u'_');
    return out;
}

} // namespace report

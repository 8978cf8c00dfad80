#include "store/save_log.h"

#include <QFile>
#include <QList>
#include <gtest/gtest.h>
#include <set>

namespace testing_support {

SaveLog ReadSaveLog(const QString& path) {
    SaveLog log;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    std::set<int> numbers;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 4) continue;
        const int key = parts[1].toInt();
        if (parts[0] == "new") {
            ++log.news;
            EXPECT_TRUE(numbers.insert(key).second) << "number " << key << " given twice";
            log.last[key] = {0, parts[2].toInt()};
            continue;
        }
        ++log.saves;
        const double t = parts[3].toDouble();
        if (!log.last.count(key) || log.last[key].first < t) log.last[key] = {t, parts[2].toInt()};
    }
    return log;
}

} // namespace testing_support

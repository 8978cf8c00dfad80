#include "app/setup/PracticeDetails.h"

#include "data/ClientData.h"
#include "data/schema/first_rows.h"
#include "platform/db/db.h"
#include "platform/ui/Form.h"

#include <QRegularExpression>

#include <array>
#include <optional>
#include <utility>

namespace app {

namespace {

const QString kIntermediaryTable = QStringLiteral("GDIntermediarySetup");
const QString kOptionsTable = QStringLiteral("StartupOptions");

const std::array<QString, 3> kIntermediaryColumns = {QStringLiteral("Intermediary Initials"),
                                                     QStringLiteral("Intermediary Surname"),
                                                     QStringLiteral("Intermediary Code")};

const std::array<QString, 5> kContactColumns = {QStringLiteral("AboutTelephone"), QStringLiteral("AboutCell"),
                                                QStringLiteral("AboutEmail"), QStringLiteral("AboutPostalAddress"),
                                                QStringLiteral("AboutWebAddress")};

QString textOf(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

QString columnList(const auto& columns) {
    QStringList quoted;
    for (const QString& c : columns) quoted << db::Quote(c);
    return quoted.join(QStringLiteral(", "));
}

// Writes `values` into the first row of StartupOptions (added when the table has none).
void editOptions(const QString& path, const std::vector<std::pair<QString, QString>>& values) {
    auto d = db::Database::Open(path);
    {
        db::Transaction t(*d);
        const QVariant first =
            d->Scalar(QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid LIMIT 1").arg(db::Quote(kOptionsTable)));
        QStringList cols, sets;
        QVariantList params;
        for (const auto& [column, value] : values) {
            cols << db::Quote(column);
            sets << db::Quote(column) + QStringLiteral(" = ?");
            params << value;
        }
        if (first.isNull()) {
            QStringList marks;
            for (int i = 0; i < cols.size(); ++i) marks << QStringLiteral("?");
            d->Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(db::Quote(kOptionsTable), cols.join(','), marks.join(',')),
                       params);
        } else {
            params << first;
            d->Execute(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(db::Quote(kOptionsTable), sets.join(',')),
                       params);
        }
        t.commit();
    }
    d->Close();
}

} // namespace

namespace {
std::optional<IntermediaryDetails> readIntermediary(const QString& path) {
    IntermediaryDetails out;
    try {
        // The first row, kept while the file is unchanged (first_rows.h): the start reads
        // it without opening the person database when the last clean end noted it.
        const schema::FirstRowValues row = schema::FirstRowOf(path, kIntermediaryTable);
        if (!row.empty()) {
            out.initials = textOf(row.field(kIntermediaryColumns[0]));
            out.surname = textOf(row.field(kIntermediaryColumns[1]));
            out.code = textOf(row.field(kIntermediaryColumns[2]));
        }
    } catch (const db::Error&) {
        return std::nullopt;
    }
    return out;
}
} // namespace

void StoreIntermediary(const QString& path, const IntermediaryDetails& in) {
    auto d = db::Database::Open(path);
    {
        db::Transaction t(*d);
        d->Execute(QStringLiteral("DELETE FROM %1").arg(db::Quote(kIntermediaryTable)));
        d->Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?, ?, ?)")
                       .arg(db::Quote(kIntermediaryTable), columnList(kIntermediaryColumns)),
                   {in.initials.trimmed().left(kIntermediaryInitialsWidth),
                    in.surname.trimmed().left(kIntermediarySurnameWidth),
                    in.code.trimmed().left(kIntermediaryCodeWidth)});
        t.commit();
    }
    d->Close();
}

void LoadIntermediary() {
    const QString path = data::CD().app.DbPathPersonWork;
    if (path.isEmpty()) return;
    const std::optional<IntermediaryDetails> read = readIntermediary(path);
    if (!read) return; // what is in memory stays
    const IntermediaryDetails& i = *read;
    auto& print = data::CD().print;
    print.IntermediaryText1 = i.initials;
    print.IntermediaryText2 = i.surname;
    print.IntermediaryText3 = i.code;
}

bool IsEmailAddress(const QString& text) {
    if (text.isEmpty() || text.size() > 254) return false;
    // Local part: the characters an address may hold unquoted; domain: labels of letters,
    // digits and inner hyphens, at least two of them, the last without digits only.
    static const QRegularExpression address(
        QStringLiteral(R"(\A[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*)"
                       R"(@([A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?\.)+[A-Za-z]{2,63}\z)"));
    return address.match(text).hasMatch() && text.indexOf(u'@') <= 64;
}

void StoreArchiveMailbox(const QString& path, const QString& address) {
    editOptions(path, {{QStringLiteral("ClientReportRecipient"), address.trimmed()}});
}

AboutContacts ReadAboutContacts(const QString& settingsPath) {
    AboutContacts c;
    std::array<QString*, 5> fields = {&c.telephone, &c.cell, &c.email, &c.postalAddress, &c.webAddress};
    try {
        // The first row, kept while the file is unchanged (first_rows.h): the About window
        // of a start reads it without opening the settings database when it can.
        const schema::FirstRowValues row = schema::FirstRowOf(settingsPath, kOptionsTable);
        for (size_t i = 0; i < kContactColumns.size(); ++i) {
            try {
                *fields[i] = textOf(row.field(kContactColumns[i]));
            } catch (const db::Error&) {
                // A settings database from before the contact lines, or no row: the line
                // is blank.
            }
        }
    } catch (const db::Error&) {
    }
    return c;
}

void StoreAboutContacts(const QString& settingsPath, const AboutContacts& c) {
    const std::array<const QString*, 5> fields = {&c.telephone, &c.cell, &c.email, &c.postalAddress, &c.webAddress};
    std::vector<std::pair<QString, QString>> values;
    for (size_t i = 0; i < kContactColumns.size(); ++i)
        values.emplace_back(kContactColumns[i], fields[i]->trimmed().left(kContactWidth));
    editOptions(settingsPath, values);
}

void SetupWindowKeys(int& keyCode, int shift, const std::function<void()>& ok, const std::function<void()>& cancel) {
    if (shift != 0) return;
    if (keyCode == ui::vbKeyReturn) {
        keyCode = 0;
        ok();
    } else if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        cancel();
    }
}

} // namespace app

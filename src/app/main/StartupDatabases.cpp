#include "app/main/StartupDatabases.h"

#include "app/main/ProgramVersion.h"
#include "app/main/SchemaCalls.h"
#include "data/ClientData.h"
#include "data/schema/first_rows.h"
#include "platform/db/db.h"
#include "platform/os/os.h"
#include "store/network_session.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace app::startup {

namespace {

using data::A;
data::Practice& P() { return data::CD().practice; }

QString InProgramFolder(const QString& name) { return os::FindFileNoCase(os::ProgramFolder(), name); }

// A 16-bit integer read from a stored value; a value out of range fails as the old
// conversion did (overflow), and the caller keeps what it had.
bool ToInt16(const QVariant& v, int& out) {
    if (v.isNull() || !v.isValid()) return false;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok) return false;
    const double r = std::nearbyint(d);
    if (r < -32768 || r > 32767) return false;
    out = static_cast<int>(r);
    return true;
}

bool ToDouble(const QVariant& v, double& out) {
    if (v.isNull() || !v.isValid()) return false;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok) return false;
    out = d;
    return true;
}

bool ToBool(const QVariant& v, bool& out) {
    if (v.isNull() || !v.isValid()) return false;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok) {
        out = d != 0;
        return true;
    }
    const QString s = v.toString().trimmed().toLower();
    if (s == "true" || s == "yes")
        out = true;
    else if (s == "false" || s == "no")
        out = false;
    else
        return false;
    return true;
}

// The first row of `table` as a table-type recordset reads it: read once while the file
// is unchanged (first_rows.h), so the start's five reads of the settings row open the
// person database once, and none at all when the last clean end noted the row.
struct FirstRow {
    schema::FirstRowValues values;
    FirstRow(const QString& path, const QString& table) : values(schema::FirstRowOf(path, table)) {}
    bool empty() const { return values.empty(); }
    QVariant field(const QString& column) const { return values.field(column); }
};

} // namespace

void SetWorkingPaths() {
    A().DbPathPersonWork = InProgramFolder("Kelv2026.mdb");
    A().DbPathTrustWork = InProgramFolder("KelvTrust2026.Mdb");
    A().DbPathCompanyWork = InProgramFolder("KelvCompany2026.Mdb");
    A().DbPathSettings = InProgramFolder("SETTINGS.Mdb");
}

void SetPrintPaths() {
    A().DbPathPrint = InProgramFolder("ZADARARI.mdb");
    A().DbPathFormGen = InProgramFolder("FormGen.mdb");
}

namespace {
void WriteDefaultSettingsRow(db::Database& d, bool addRow) {
    db::Recordset rs = d.OpenRecordset("DefInvOpt");
    if (addRow || (rs.AtEOF() && rs.AtBOF()))
        rs.AddNew();
    else
        rs.Edit();
    rs.SetField("UpDateDB", schema::CurrentSchemaVersion);
    rs.SetField("LoanThreshold", 3000.0);
    rs.SetField("OffIntRate", 8.25);
    rs.SetField("DisclaimerYesNo", 0);
    rs.SetField("VerNum", static_cast<double>(ProgramVersionNumber()));
    rs.Update();
}

// The person database's header and footer row and its settings row.
void WritePersonRows(db::Database& d) {
    schema::CheckHeadFootTable(d);
    WriteDefaultSettingsRow(d, true);
}

// After a build over an existing person file that completed: its rows in one
// transaction, so the file is synced once for both.
void WriteNewPersonRows() {
    auto d = db::Database::Open(A().DbPathPersonWork);
    {
        db::Transaction t(*d);
        WritePersonRows(*d);
        t.commit();
    }
    d->Close();
}

// Runs the build; a person file made now gets its rows in its own build's transaction.
// Returns the reason when it could not complete.
QString BuildDatabases(bool personMissing) {
    try {
        if (personMissing)
            schemacalls::MAKENEWDB(&WritePersonRows);
        else
            schemacalls::MAKENEWDB();
    } catch (const db::Error& e) {
        return e.description();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}
} // namespace

void WriteDefaultSettingsRow(bool addRow) {
    auto d = db::Database::Open(A().DbPathPersonWork);
    WriteDefaultSettingsRow(*d, addRow);
    d->Close();
}

namespace {

bool DefInvOptEmpty() {
    try {
        FirstRow row(A().DbPathPersonWork, "DefInvOpt");
        return row.empty();
    } catch (const db::Error&) {
        return false;
    }
}

} // namespace

ProbeResult ProbeWorkingDatabases(bool writable, const schema::CleanEnd& clean) {
    ProbeResult result;
    const std::pair<QString, schema::DatabaseKind> files[] = {
        {A().DbPathPersonWork, schema::DatabaseKind::PersonWork},
        {A().DbPathTrustWork, schema::DatabaseKind::TrustWork},
        {A().DbPathCompanyWork, schema::DatabaseKind::CompanyWork},
        {A().DbPathSettings, schema::DatabaseKind::Settings},
    };
    bool missing = false;
    bool personMissing = false;
    bool personRebuilt = false;
    for (const auto& [path, kind] : files) {
        const schema::FileState state = schema::CheckDatabaseFile(path, clean);
        if (state == schema::FileState::Missing) {
            // A missing settings database is the estate-duty step's to build.
            if (kind != schema::DatabaseKind::Settings) missing = true;
            if (kind == schema::DatabaseKind::PersonWork) personMissing = true;
        } else if (state == schema::FileState::Damaged && writable) {
            // Made anew with every table that can still be read of it, so the practice's
            // settings, header and footer lines and off-line saves survive where they can.
            result.rebuilt.push_back(schema::RebuildDamagedDatabase(path, kind));
            if (kind == schema::DatabaseKind::PersonWork && result.rebuilt.back().ok) personRebuilt = true;
        }
    }
    if (missing) {
        result.built = true;
        const QString failure = BuildDatabases(personMissing);
        if (!failure.isEmpty()) {
            // Without a complete build no settings row is written, so the stored schema
            // version never claims tables that are not there.
            result.buildFailure = failure;
            result.personMadeAnew = personRebuilt;
            return result;
        }
        result.personMadeAnew = personMissing || personRebuilt;
        if (!personMissing) {
            try {
                WriteNewPersonRows();
            } catch (const db::Error& w) {
                result.buildFailure = w.description();
            }
        }
    } else if (personRebuilt) {
        result.personMadeAnew = true;
        try {
            schemacalls::CheckHeadFootTable();
            // The settings row came back with the rest, unless its table was lost.
            if (DefInvOptEmpty()) WriteDefaultSettingsRow(true);
        } catch (const db::Error& w) {
            result.buildFailure = w.description();
        }
    }
    // A file an earlier version built (or one made anew above) gets the tables, columns and
    // indexes declared since, its rows kept, each file in one transaction. A file already
    // up to date is known by its header alone and not written.
    if (writable) {
        const schema::BuildResult upgraded =
            schema::UpgradeWorkingDatabases(schema::WorkingDatabasePaths(), A().DbPathSettings, &result.upgraded);
        if (!upgraded.ok && result.buildFailure.isEmpty()) result.buildFailure = upgraded.message;
    }
    return result;
}

std::vector<schema::RebuildResult> RebuildDamagedPrintDatabases(bool writable, const schema::CleanEnd& clean) {
    std::vector<schema::RebuildResult> rebuilt;
    if (!writable) return rebuilt;
    for (const auto& [path, kind] : {std::pair{A().DbPathPrint, schema::DatabaseKind::Print},
                                     std::pair{A().DbPathFormGen, schema::DatabaseKind::FormGen}})
        if (schema::CheckDatabaseFile(path, clean) == schema::FileState::Damaged)
            rebuilt.push_back(schema::RebuildDamagedDatabase(path, kind));
    return rebuilt;
}

void NoteCleanEnd() {
    // With the lines the start's copy left in the print database, while nothing wrote it
    // since, the stamps of the declared tables this build made or took, and the working
    // copies still as clear as the start found or left them, and the first rows read of
    // files still as they were at the read.
    schema::NoteCleanEnd(os::ProgramFolder(),
                         {A().DbPathPersonWork, A().DbPathTrustWork, A().DbPathCompanyWork, A().DbPathSettings,
                          A().DbPathPrint, A().DbPathFormGen},
                         schema::PrintLinesToNote(), {os::ProgramBuildId(), schema::KnownDeclaredStamps()},
                         schema::HeldFacts(), schema::KeptRowsToNote());
}

QString RebuiltMessage(const std::vector<schema::RebuildResult>& rebuilt) {
    if (rebuilt.empty()) return QString();
    const QString crlf = "\r\n";
    QString made, failed;
    for (const auto& r : rebuilt) {
        const QString file = QDir::toNativeSeparators(r.path);
        if (!r.ok) {
            failed += crlf + file + crlf + "    " + r.message;
            continue;
        }
        QString text = crlf + file + crlf + "    kept aside as " + QFileInfo(r.aside).fileName();
        const auto& s = r.salvage;
        if (!s.readable) {
            text += crlf + "    nothing of it could be read: every table was lost";
        } else {
            if (!s.recovered.isEmpty()) text += crlf + "    tables recovered: " + s.recovered.join(", ");
            if (s.emptyTables > 0) text += crlf + QString("    %1 empty table(s) read whole").arg(s.emptyTables);
            if (!s.partly.isEmpty()) text += crlf + "    tables recovered in part: " + s.partly.join(", ");
            if (!s.lost.isEmpty()) text += crlf + "    tables lost: " + s.lost.join(", ");
            if (s.partly.isEmpty() && s.lost.isEmpty()) text += crlf + "    nothing was lost";
        }
        made += text;
    }
    QString out;
    if (!made.isEmpty())
        out += "These database files could not be read and were made anew with what could still be read "
               "of them:" +
               crlf + made + crlf + crlf +
               "The unreadable files were kept beside them under names ending in \".damaged\" followed by "
               "the date and time.";
    if (!failed.isEmpty()) {
        if (!out.isEmpty()) out += crlf + crlf;
        out +=
            "These database files are damaged and could not be made anew; they were left as they are:" + crlf + failed;
    }
    return out;
}

bool ReadSettingsRow() {
    bool rewritten = false;
    std::unique_ptr<FirstRow> row;
    try {
        row = std::make_unique<FirstRow>(A().DbPathPersonWork, "DefInvOpt");
    } catch (const db::Error&) {
        return false;
    }
    // A read that fails because the column is missing runs the build and rewrites the
    // row with its defaults; the reads then go on after the one that failed.
    auto read = [&](const char* column, auto&& assign) {
        try {
            assign(row->field(column));
        } catch (const db::Error& e) {
            if (e.number() != db::err::IndexNotFound || rewritten) return;
            rewritten = true;
            row.reset();
            try {
                schemacalls::MAKENEWDB();
                WriteDefaultSettingsRow(false);
            } catch (const db::Error&) {
            }
            try {
                row = std::make_unique<FirstRow>(A().DbPathPersonWork, "DefInvOpt");
            } catch (const db::Error&) {
            }
        }
    };
    auto guarded = [&](const char* column, auto&& assign) {
        if (row) read(column, assign);
    };
    guarded("UpDateDB", [](const QVariant& v) { ToInt16(v, A().SchemaVersion); });
    guarded("LoanThreshold", [](const QVariant& v) { ToDouble(v, P().LoanThreshold); });
    guarded("OffIntRate", [](const QVariant& v) { ToDouble(v, P().OffIntRate); });
    guarded("DisclaimerYesNo", [](const QVariant& v) { ToBool(v, A().DisclaimerYesNo); });
    guarded("VerNum", [](const QVariant& v) { ToInt16(v, A().DisclaimerVersion); });
    return rewritten;
}

SchemaCheck CheckSchemaVersion() {
    SchemaCheck result;
    try {
        FirstRow row(A().DbPathPersonWork, "DefInvOpt");
        ToInt16(row.field("UpDateDB"), A().SchemaVersion);
    } catch (const db::Error&) {
    }
    if (A().SchemaVersion >= schema::CurrentSchemaVersion) return result;
    try {
        // Below version 1 no build ever completed: the whole build runs. A file of a later
        // version was brought up to date by the probe; what it left is done here.
        if (A().SchemaVersion < 1)
            schemacalls::MAKENEWDB();
        else if (const schema::BuildResult r =
                     schema::UpgradeWorkingDatabases(schema::WorkingDatabasePaths(), A().DbPathSettings);
                 !r.ok)
            throw db::Error(r.error ? r.error : db::err::GeneralFailure, r.message);
        schemacalls::CheckHeadFootTable();
        schemacalls::CopyHeadFootTable();
    } catch (const db::Error& e) {
        // The build did not complete: the version stays where it is and the next start
        // tries again.
        result.failure = e.description();
        return result;
    } catch (const std::exception& e) {
        result.failure = QString::fromUtf8(e.what());
        return result;
    }
    try {
        auto d = db::Database::Open(A().DbPathPersonWork);
        {
            db::Recordset rs = d->OpenRecordset("DefInvOpt");
            if (rs.AtEOF() && rs.AtBOF()) {
                rs.AddNew();
                rs.SetField("LoanThreshold", 3000.0);
                rs.SetField("OffIntRate", 8.25);
                rs.SetField("DisclaimerYesNo", 0);
                rs.SetField("VerNum", static_cast<double>(ProgramVersionNumber()));
            } else {
                rs.Edit();
            }
            rs.SetField("UpDateDB", schema::CurrentSchemaVersion);
            rs.Update();
        }
        d->Close();
    } catch (const db::Error& e) {
        result.failure = e.description();
        return result;
    }
    result.upgraded = true;
    return result;
}

QString SchemaFailureMessage(const QString& failure) {
    return "The database " + QDir::toNativeSeparators(A().DbPathPersonWork) +
           " could not be brought up to date: " + failure +
           "\r\n\r\nThe program goes on with it as it is; the next start tries again.";
}

void ReadLoanValues() {
    try {
        FirstRow row(A().DbPathPersonWork, "DefInvOpt");
        if (row.empty()) return;
        ToDouble(row.field("LoanThreshold"), P().LoanThreshold);
        ToDouble(row.field("OffIntRate"), P().OffIntRate);
    } catch (const db::Error&) {
    }
}

void ReadHeaderFooterLines() { schemacalls::ReadHeadFootLines(A().DbPathPrint); }

void EstateDutyRates(const schema::CleanEnd& clean) {
    // The settings database as a build at an earlier start left it whole, and nothing wrote
    // it since: every table, column and starting row the build would make is there.
    const QString settings = A().DbPathSettings;
    if (clean.Holds(settings, schema::Fact::Built)) {
        schema::HoldFact(settings, schema::Fact::Built);
    } else {
        try {
            schemacalls::MAKESETUPUT();
            schema::HoldFact(settings, schema::Fact::Built);
        } catch (const std::exception&) {
        }
    }
    try {
        // Read as every first row of the start is (first_rows.h); written below only when
        // the second bracket is missing.
        const FirstRow row(settings, "EstateDutyEst");
        try {
            ToDouble(row.field("EstateDutyRebate"), P().EstateDutyRebate);
        } catch (const db::Error&) {
        }
        double rate2 = 0;
        try {
            ToDouble(row.field("RateofTax2"), rate2);
        } catch (const db::Error&) {
        }
        if (rate2 == 0 && !row.empty()) {
            auto d = db::Database::Open(settings);
            {
                db::Recordset rs = d->OpenRecordset("EstateDutyEst");
                try {
                    rs.Edit();
                    rs.SetField("RateofTax2", 25.0);
                    rs.SetField("SndBracket", 30000000.0);
                    rs.Update();
                } catch (const db::Error&) {
                    try {
                        rs.CancelUpdate();
                    } catch (const db::Error&) {
                    }
                }
            }
            d->Close();
        }
    } catch (const db::Error&) {
    }
}

void ReadPractitionerDefaults() {
    try {
        FirstRow row(A().DbPathPersonWork, "DefInvOpt");
        if (row.empty()) return;
        auto text = [&](const char* column, QString& out) {
            try {
                const QVariant v = row.field(column);
                out = v.isNull() ? QString() : v.toString();
            } catch (const db::Error&) {
            }
        };
        text("PractNo", P().DefaultPractNo);
        text("PracTelNoDialCode", P().DefaultPracTelNoDialCode);
        text("txtPracTelNo", P().DefaultPracTelNo);
    } catch (const db::Error&) {
    }
}

void ReadDisplaySettings() {
    try {
        FirstRow row(A().DbPathSettings, "StartupOptions");
        if (row.empty()) return;
        try {
            bool b = false;
            if (ToBool(row.field("ViewAbout"), b))
                A().ViewAbout = b;
            else
                A().ViewAbout.reset();
        } catch (const db::Error&) {
        }
        try {
            const QVariant v = row.field("Drive");
            A().Drive = v.isNull() ? QString() : v.toString();
        } catch (const db::Error&) {
            // No drive letter stored: the video lectures come from the web.
        }
        try {
            const QVariant v = row.field("ClientReportRecipient");
            A().ClientReportRecipient = v.isNull() ? QString() : v.toString().trimmed();
        } catch (const db::Error&) {
            // A settings database from before the setting: no archive mailbox, the user
            // addresses the report in the mail program.
        }
    } catch (const db::Error&) {
    }
}

void StoreDisplaySettings() {
    if (!A().ViewAbout.has_value()) return; // an empty choice leaves the stored value alone
    try {
        auto d = db::Database::Open(A().DbPathSettings);
        {
            db::Recordset rs = d->OpenRecordset("StartupOptions");
            if (rs.AtEOF() && rs.AtBOF())
                rs.AddNew();
            else
                rs.Edit();
            rs.SetField("ViewAbout", *A().ViewAbout ? -1 : 0);
            rs.Update();
        }
        d->Close();
    } catch (const db::Error&) {
        // No settings database or no StartupOptions (the settings build makes both): the
        // choice stays in memory for this run.
    }
}

bool OfflineSaves::any() const {
    const auto& a = data::CD().app;
    return a.PersonTempSave || a.TrustTempSave || a.CompanyTempSave;
}

QString OfflineSaves::Message(const QString& userName) const {
    const QString crlf = "\r\n";
    return "There are Temporary Off-Line Saved File/s in the Local Kelvor Databases." + crlf + crlf +
           "TaxPayer Name : " + taxpayerName + crlf + "Trust Name : " + trustName + crlf +
           "Company Name : " + companyName + crlf + crlf + "Username : " + userName + crlf + crlf +
           "If these Temporary Off-Line assessment/s were saved with a valid Username please Log-on "
           "with this Username and save the Temporary Off-Line assessment/s" +
           crlf +
           "or if no username was saved Log-on as per normal and then save the Temporary Off-Line "
           "assessment/s to the Master Database.";
}

OfflineSaves FindOfflineSaves(const QStringList& vouched) {
    const store::OfflineSavesFound f =
        store::SearchOfflineSaves([&vouched](const QString& path) { return vouched.contains(path); });
    // A copy emptied at the start and found holding none, both at one stamp, is clear.
    for (const QString& path : f.without) schema::HoldNoOfflineSave(path);
    OfflineSaves found;
    found.taxpayerName = f.taxpayerName;
    found.trustName = f.trustName;
    found.companyName = f.companyName;
    found.userName = f.userName;
    return found;
}

void ReadDbVersionLocal() {
    try {
        FirstRow row(A().DbPathPersonWork, "DefInvOpt");
        if (row.empty()) return;
        ToInt16(row.field("UpDateDB"), A().SchemaVersion);
    } catch (const db::Error&) {
    }
    A().DbVersionLocal = A().SchemaVersion;
}

} // namespace app::startup

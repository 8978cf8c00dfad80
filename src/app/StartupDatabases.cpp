#include "app/StartupDatabases.h"

#include "app/ProgramVersion.h"
#include "app/SchemaCalls.h"
#include "data/ClientData.h"
#include "platform/db/db.h"
#include "platform/os/os.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace app::startup {

namespace {

data::AppState& A() { return data::CD().app; }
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
    if (s == "true" || s == "yes") out = true;
    else if (s == "false" || s == "no") out = false;
    else return false;
    return true;
}

// The first row of `table` as a table-type recordset reads it.
struct FirstRow {
    std::shared_ptr<db::Database> database;
    std::unique_ptr<db::Recordset> rs;
    FirstRow(const QString& path, const QString& table) {
        database = db::Database::Open(path);
        rs = std::make_unique<db::Recordset>(database->OpenRecordset(table));
    }
    ~FirstRow() {
        rs.reset();
        if (database) database->Close();
    }
    bool empty() const { return rs->AtEOF() && rs->AtBOF(); }
};

// Keeps an unreadable file aside under a name of its own, so nothing of it is lost.
QString KeepAside(const QString& path) {
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-hhmmss");
    QString target = path + ".damaged-" + stamp;
    for (int n = 2; QFileInfo::exists(target); ++n) target = path + ".damaged-" + stamp + "-" + QString::number(n);
    return QFile::rename(path, target) ? target : QString();
}

// Runs the build and, when it completes, gives the person database its header row.
// Returns the reason when it could not complete.
QString BuildDatabases() {
    try {
        schemacalls::MAKENEWDB();
        schemacalls::CheckHeadFootTable();
    } catch (const db::Error& e) {
        return e.description();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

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

void WriteDefaultSettingsRow(bool addRow) {
    auto d = db::Database::Open(A().DbPathPersonWork);
    {
        db::Recordset rs = d->OpenRecordset("DefInvOpt");
        if (addRow || (rs.AtEOF() && rs.AtBOF())) rs.AddNew();
        else rs.Edit();
        rs.SetField("UpDateDB", 1);
        rs.SetField("LoanThreshold", 3000.0);
        rs.SetField("OffIntRate", 8.25);
        rs.SetField("DisclaimerYesNo", 0);
        rs.SetField("VerNum", static_cast<double>(ProgramVersionNumber()));
        rs.Update();
    }
    d->Close();
}

ProbeResult ProbeWorkingDatabases() {
    ProbeResult result;
    const QString paths[3] = {A().DbPathPersonWork, A().DbPathTrustWork, A().DbPathCompanyWork};
    bool repairedAll = false;
    for (const QString& path : paths) {
        try {
            auto d = db::Database::Open(path);
            d->Close();
        } catch (const db::Error& e) {
            if (e.number() == db::err::FileNotFound) {
                result.built = true;
                const QString failure = BuildDatabases();
                if (!failure.isEmpty()) {
                    // Without a complete build no settings row is written, so the stored
                    // schema version never claims tables that are not there.
                    result.buildFailure = failure;
                    continue;
                }
                try {
                    WriteDefaultSettingsRow(true);
                } catch (const db::Error& w) {
                    result.buildFailure = w.description();
                }
            } else if (e.number() == db::err::UnrecognisedFormat && !repairedAll) {
                // Repair all three working databases, whichever failed. A file that is
                // sound stays as it is; one whose pages are damaged is compacted into a
                // fresh file; one that is no database at all is kept aside under a new
                // name and the build makes the database anew.
                repairedAll = true;
                bool rebuild = false;
                for (const QString& p : paths) {
                    if (!QFileInfo::exists(p)) continue;
                    try {
                        auto d = db::Database::Open(p);
                        if (d->IntegrityCheck()) {
                            d->Close();
                            continue;
                        }
                        const QString fresh = p + ".repair";
                        QFile::remove(fresh);
                        d->CompactInto(fresh);
                        d->Close();
                        const QString aside = KeepAside(p);
                        if (!aside.isEmpty() && QFile::rename(fresh, p)) result.repaired << p;
                    } catch (const db::Error&) {
                        if (!KeepAside(p).isEmpty()) {
                            result.replaced << p;
                            rebuild = true;
                        }
                    }
                }
                if (rebuild) {
                    const QString failure = BuildDatabases();
                    if (!failure.isEmpty()) {
                        result.buildFailure = failure;
                    } else if (result.replaced.contains(A().DbPathPersonWork)) {
                        try {
                            WriteDefaultSettingsRow(true);
                        } catch (const db::Error& w) {
                            result.buildFailure = w.description();
                        }
                    }
                }
            }
            // Any other number: nothing.
        }
    }
    return result;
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
            assign(row->rs->Field(column));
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

bool CheckSchemaVersion() {
    try {
        FirstRow row(A().DbPathPersonWork, "DefInvOpt");
        ToInt16(row.rs->Field("UpDateDB"), A().SchemaVersion);
    } catch (const db::Error&) {
    }
    if (A().SchemaVersion >= 1) return false;
    try {
        schemacalls::MAKENEWDB();
        schemacalls::CheckHeadFootTable();
        schemacalls::CopyHeadFootTable();
    } catch (const std::exception&) {
        // The build did not complete: the version stays where it is and the next start
        // tries again.
        return false;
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
            rs.SetField("UpDateDB", 1);
            rs.Update();
        }
        d->Close();
    } catch (const db::Error&) {
        return false;
    }
    return true;
}

void ReadLoanValues() {
    try {
        FirstRow row(A().DbPathPersonWork, "DefInvOpt");
        if (row.empty()) return;
        ToDouble(row.rs->Field("LoanThreshold"), P().LoanThreshold);
        ToDouble(row.rs->Field("OffIntRate"), P().OffIntRate);
    } catch (const db::Error&) {
    }
}

void ReadHeaderFooterLines() {
    auto& print = data::CD().print;
    FirstRow row(A().DbPathPrint, "HEADFOOT");
    if (row.empty()) return;
    // As stored: a missing line stays missing (a null text).
    auto text = [](const QVariant& v) { return v.isNull() ? QString() : v.toString(); };
    for (int i = 0; i < 4; ++i) {
        print.HeaderLines[i] = text(row.rs->Field(QString("HEADERV%1").arg(i)));
        print.FooterLines[i] = text(row.rs->Field(QString("footv%1").arg(i)));
    }
}

void EstateDutyRates() {
    try {
        schemacalls::MAKESETUPUT();
    } catch (const std::exception&) {
    }
    try {
        auto d = db::Database::Open(A().DbPathSettings);
        {
            db::Recordset rs = d->OpenRecordset("EstateDutyEst");
            try {
                ToDouble(rs.Field("EstateDutyRebate"), P().EstateDutyRebate);
            } catch (const db::Error&) {
            }
            double rate2 = 0;
            try {
                ToDouble(rs.Field("RateofTax2"), rate2);
            } catch (const db::Error&) {
            }
            if (rate2 == 0 && !(rs.AtEOF() && rs.AtBOF())) {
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
        }
        d->Close();
    } catch (const db::Error&) {
    }
}

void ReadPractitionerDefaults() {
    try {
        FirstRow row(A().DbPathPersonWork, "DefInvOpt");
        if (row.empty()) return;
        auto text = [&](const char* column, QString& out) {
            try {
                const QVariant v = row.rs->Field(column);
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
            if (ToBool(row.rs->Field("ViewAbout"), b)) A().ViewAbout = b;
            else A().ViewAbout.reset();
        } catch (const db::Error&) {
        }
        try {
            const QVariant v = row.rs->Field("Drive");
            A().Drive = v.isNull() ? QString() : v.toString();
        } catch (const db::Error&) {
            // No drive letter stored: the video lectures come from the web.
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
            if (rs.AtEOF() && rs.AtBOF()) rs.AddNew();
            else rs.Edit();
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

OfflineSaves FindOfflineSaves() {
    OfflineSaves found;
    // A name is its parts joined; a missing part leaves the whole name empty.
    auto join = [](const QVariant& a, const QVariant& b) {
        if (a.isNull() || b.isNull()) return QString();
        return a.toString() + " " + b.toString();
    };
    auto probe = [&](const QString& path, const char* table, bool& flag, auto&& name) {
        try {
            FirstRow row(path, table);
            if (row.empty()) return;
            bool temp = false;
            if (!ToBool(row.rs->Field("TempSave"), temp) || !temp) return;
            flag = true;
            const QVariant user = row.rs->Field("UserName");
            A().CurrentUserName = user.isNull() ? QString() : user.toString();
            name(*row.rs);
        } catch (const db::Error&) {
        }
    };
    probe(A().DbPathPersonWork, "Kelv2026", A().PersonTempSave, [&](db::Recordset& rs) {
        found.taxpayerName = join(rs.Field("PERS2"), rs.Field("Surname"));
    });
    probe(A().DbPathTrustWork, "TRUSTDetails", A().TrustTempSave, [&](db::Recordset& rs) {
        const QVariant v = rs.Field("TrustName");
        found.trustName = v.isNull() ? QString() : v.toString();
    });
    probe(A().DbPathCompanyWork, "CompanyDetails", A().CompanyTempSave, [&](db::Recordset& rs) {
        const QVariant v = rs.Field("CompanyRegName");
        found.companyName = v.isNull() ? QString() : v.toString();
    });
    return found;
}

void ReadDbVersionLocal() {
    try {
        FirstRow row(A().DbPathPersonWork, "DefInvOpt");
        if (row.empty()) return;
        ToInt16(row.rs->Field("UpDateDB"), A().SchemaVersion);
    } catch (const db::Error&) {
    }
    A().DbVersionLocal = A().SchemaVersion;
}

} // namespace app::startup

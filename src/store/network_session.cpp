#include "store/records/file_state.h"
#include "store/network_session.h"

#include "data/ClientData.h"
#include "data/worktables/WorkTables.h"
#include "engine/Reset.h"
#include "platform/db/db.h"
#include "store/records/company_store.h"
#include "store/records/file_commands.h"
#include "store/records/person_store.h"
#include "store/server/server_master.h"
#include "store/server/server_register.h"
#include "store/sysadmin.h"
#include "store/records/trust_store.h"
#include "store/window_side.h"
#include "data/worktables/WorkingCopy.h"

#include <QFileInfo>

namespace store {

namespace {

using data::A;

// What a log-off empties in each working database, in this order; the person's working
// twins (Temp...) are emptied with them (worktables::PersonCatalogue), as an unload empties
// them, so the next new client of the next log-on files none of the last one's lines.
const char* const kPersonWorkTables[] = {
    "Kelv2026",
    "Kelv2026Cont",
    "carall",
    "IRP5CodeChecker",
    "PropRentDetails",
    "CGTDetails",
    "IRP5IncDed",
    "CMVDetails",
    "AnnualTrends",
    "DDLivAnn",
    "LocIntContrib",
    "InvestInterest",
    "SITEPAYE",
    "OMedCosts",
    "PhysDis4022",
    "HandiExp4023",
    "NotSub4034",
    "PFCC",
    "PFAC",
    "RACC",
    "RAAC",
    "ProvFund4003",
    "SubAllClaims",
    "Donation",
    "Depreciation",
    "HomeOfficeExp",
    "OtherDed",
    "ForRemune",
    "PAYE4041",
    "ForIntDiv",
    "ForBussTrade",
    "ForFarm",
    "ForIncome",
    "ForCFC",
    "ForTaxCredits",
    "ForTaxCredCGT",
    "REITS",
    "OTHINC",
    "NonTaxableInc",
    "TaxFreeDivs",
    "ForSubAllClaims",
    "PropRIMainExp",
    "CGTAcqCost",
    "CGTImproveMade",
    "CGTSaleCost",
    "CGTImproveMadeBefore",
    "CGTTrustOther",
};
const char* const kTrustWorkTables[] = {
    "TRUSTDetails",
    "TandBenDetails",
    "TRUSTIncExpend",
    "CapExempt",
    "Remuneration",
    "Annuities",
    "IntForDivInc",
    "OTInc",
    "Expenditure",
    "PAYE",
    "TaxCredit",
    "TrustDonations",
    "TrustPropRIMainExp",
    "TrustPropRentDetails",
    "TrustCGTAcqCost",
    "TrustCGTImproveMade",
    "TrustCGTImproveMadeBefore",
    "TrustCGTSaleCost",
    "TrustCGTDetails",
    "TempCapExempt",
    "TempRemuneration",
    "TempAnnuities",
    "TempIntForDivInc",
    "TempOTInc",
    "TempExpenditure",
    "TempPAYE",
    "TempTaxCredit",
    "TempTrustDonations",
    "TempTrustPropRIMainExp",
    "TempTrustCGTAcqCost",
    "TempTrustCGTImproveMade",
    "TempTrustCGTSaleCost",
    "TempTrustCGTImproveMadeBefore",
};
const char* const kCompanyWorkTables[] = {"CompanyDetails", "Adjustments", "TempAdjustments", "CompanyCapGains",
                                          "TempCompanyCapGains"};

// Empty when the tables (and the catalogue's working twins, when given) were emptied; else
// why not. A working database that is not there holds nobody's rows.
template <size_t N>
QString EmptyTables(const QString& path, const char* const (&tables)[N], const worktables::Catalogue* twins) {
    if (path.isEmpty() || !QFileInfo::exists(path)) return {};
    try {
        auto d = worktables::OpenWorkingCopy(path);
        db::Transaction t(*d);
        for (const char* table : tables)
            if (d->TableExists(table)) d->Execute(QStringLiteral("DELETE FROM %1").arg(db::Quote(table)));
        if (twins) worktables::Clear(*d, *twins);
        t.commit();
        d->Close();
        return {};
    } catch (const db::Error& e) {
        return e.description();
    }
}

KeptClients keptOf(const KeptOffline& k) {
    KeptClients c;
    for (const FlaggedRow& r : k.rows) {
        if (r.key != worktables::PlaceholderKey) c.keys.push_back(r.key);
        if (!r.stamp.isEmpty()) c.stamps << r.stamp;
    }
    return c;
}

struct Kind {
    QString master;
    QString work;
    const StoreDescriptor& d;
    bool memoryFlag;
};
std::vector<Kind> kinds() {
    const auto& app = A();
    return {{app.DbPathPersonMain, app.DbPathPersonWork, PersonDescriptor(), app.PersonTempSave},
            {app.DbPathTrustMain, app.DbPathTrustWork, TrustDescriptor(), app.TrustTempSave},
            {app.DbPathCompanyMain, app.DbPathCompanyWork, CompanyDescriptor(), app.CompanyTempSave}};
}

// One step in each master (store::Master) over the rows under the log-on's name; the
// failures are reported and the other masters still done.
ReleaseResult overMasters(const std::function<void(Master&, const Kind&, const KeptClients&)>& step) {
    ReleaseResult result;
    for (const Kind& k : kinds()) {
        const KeptClients kept = keptOf(OfflineSaveKept(k.work, k.d, false));
        const StepResult r = RunMasterStep([&] { step(*Master::At(k.master), k, kept); });
        if (r.ok()) {
            result.released << k.master;
        } else {
            result.failed << k.master;
            if (result.firstFailure.isEmpty()) {
                result.firstFailure = r.description;
                result.firstNumber = r.number;
            }
        }
    }
    return result;
}

// The log-off's release, while its log-on still holds the name: the rows of this log-on
// (with `allOfName`, every row under the name: no other log-on of it is alive), except
// those of the off-line saves this workstation keeps, whose locks stay for them.
ReleaseResult releaseForLogOff(const QString& name, const QString& token, bool allOfName) {
    return overMasters([&](Master& m, const Kind& k, const KeptClients& kept) {
        m.releaseForLogOff(k.d, name, token, allOfName, kept);
    });
}

// The windows' save of a changed client of `kind`, as the log-off weighs it: a save that
// throws is a failed save, never a log-off that goes on.
QString SaveFailure(data::Kind kind, const char* what) {
    SaveOutcome r;
    try {
        r = TheWindowSide().SaveChangedClient(kind);
    } catch (const db::Error& e) {
        return e.description();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    if (r.saved) return QString();
    return r.failure.isEmpty() ? QStringLiteral("The %1 was not saved.").arg(QString::fromUtf8(what)) : r.failure;
}

} // namespace

MasterPaths CurrentMasters() { return {A().DbPathPersonMain, A().DbPathTrustMain, A().DbPathCompanyMain}; }

StepResult CheckReach(const QString& path, const QString& table) {
    return RunMasterStep([&] { Master::At(path)->checkReach(table); });
}

VersionCheck CompareVersions(double server, double local) {
    if (server == local) return VersionCheck::Match;
    return server == 0 ? VersionCheck::ServerUnavailable : VersionCheck::Conflict;
}

QString SaveChangedClients() {
    static constexpr std::pair<data::Kind, const char*> kKinds[] = {
        {data::Kind::Person, "individual taxpayer"}, {data::Kind::Trust, "trust"}, {data::Kind::Company, "company"}};
    for (const auto& [kind, what] : kKinds) {
        if (!FileState::Of(kind).changed()) continue;
        const QString failure = SaveFailure(kind, what);
        if (!failure.isEmpty()) return failure;
    }
    return QString();
}

QString LogOffPromptText() {
    const auto& cd = data::CD();
    const QString crlf = QStringLiteral("\r\n");
    // A changed client that has no name yet still holds typed figures: it is named as such,
    // so that no empty line hides work the No below would throw away.
    auto named = [](bool changed, const QString& name, const char* unnamed) {
        if (!changed) return QString();
        return name.trimmed().isEmpty() ? QString::fromLatin1(unnamed) : name;
    };
    const QString person =
        named(PersonFile().changed(), cd.person.pers2 + " " + cd.person.Surname, "(an individual not yet named)");
    const QString trust = named(TrustFile().changed(), cd.trust.TrustName, "(a trust not yet named)");
    const QString company = named(CompanyFile().changed(), cd.company.CompanyRegName, "(a company not yet named)");
    return "Please ensure that all Unsaved DATA is saved before you Log-Off?" + crlf +
           "These assessments have unsaved changes:" + crlf + crlf + "Individual Taxpayer:" + crlf + person + crlf +
           crlf + "Trust:" + crlf + trust + crlf + crlf + "Company:" + crlf + company + crlf + crlf +
           "Do you want to SAVE your DATA and then Log-Off?" + crlf +
           "If you select NO the Log-Off Procedure will continue and all unsaved data will be lost!!!";
}

OfflineSavesFound SearchOfflineSaves(const std::function<bool(const QString& path)>& skip) {
    OfflineSavesFound found;
    auto& app = A();
    // A name is its parts joined; a missing part leaves the whole name empty.
    auto join = [](const QVariantList& parts) {
        QStringList texts;
        for (const QVariant& v : parts) {
            if (v.isNull()) return QString();
            texts << v.toString();
        }
        return texts.join(QLatin1Char(' '));
    };
    auto probe = [&](const QString& path, const StoreDescriptor& d, const QString& nameColumns, bool& flag,
                     QString& name) {
        if (skip && skip(path)) return;
        try {
            auto work = worktables::OpenWorkingCopy(path);
            const std::vector<FlaggedRow> rows = FlaggedRows(*work, d);
            const db::QueryResult r = rows.empty() ? db::QueryResult{}
                                                   : work->Query(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                                                     .arg(nameColumns, db::Quote(d.clientTable)),
                                                                 {rows[0].rowid});
            work->Close();
            if (rows.empty()) {
                found.without << path;
                return;
            }
            flag = true;
            // The name that saved it, for the message: the user logs on himself.
            found.userName = rows[0].userName;
            if (!r.rows.empty()) name = join(r.rows[0]);
        } catch (const db::Error&) {
        }
    };
    probe(app.DbPathPersonWork, PersonDescriptor(), QStringLiteral("PERS2, Surname"), app.PersonTempSave,
          found.taxpayerName);
    probe(app.DbPathTrustWork, TrustDescriptor(), QStringLiteral("TrustName"), app.TrustTempSave, found.trustName);
    probe(app.DbPathCompanyWork, CompanyDescriptor(), QStringLiteral("CompanyRegName"), app.CompanyTempSave,
          found.companyName);
    return found;
}

WorkingCopiesEmptied EmptyWorkingDatabases() {
    WorkingCopiesEmptied out;
    auto& app = A();
    // A working copy holding an off-line save in the file is kept, whatever memory says.
    auto one = [&](const QString& path, const StoreDescriptor& d, bool& flag, auto& tables,
                   const worktables::Catalogue* twins, QString& failure) {
        if (OfflineSaveKept(path, d, flag).kept) {
            out.kept << path;
            flag = true;
        } else {
            failure = EmptyTables(path, tables, twins);
        }
    };
    one(app.DbPathPersonWork, PersonDescriptor(), app.PersonTempSave, kPersonWorkTables, &worktables::PersonCatalogue(),
        out.personFailure);
    one(app.DbPathTrustWork, TrustDescriptor(), app.TrustTempSave, kTrustWorkTables, nullptr, out.trustFailure);
    one(app.DbPathCompanyWork, CompanyDescriptor(), app.CompanyTempSave, kCompanyWorkTables, nullptr,
        out.companyFailure);
    return out;
}

ReleaseResult SettleLocksAfterLogOn(const QString& name, const QString& token) {
    // Only while this log-on holds the name: then every other token of it is a log-on that
    // ended (logged off, taken over, or killed), whose rows nobody will ever save under.
    const StepResult current = RunMasterStep([&] {
        if (!LogonIsCurrent(A().DbPathSysAdmin, name, token))
            throw db::Error(db::err::LockedByOther,
                            QStringLiteral("The log-on of %1 was taken over before its files were settled.").arg(name));
    });
    if (!current.ok()) {
        ReleaseResult r;
        r.failed << A().DbPathSysAdmin;
        r.firstFailure = current.description;
        r.firstNumber = current.number;
        return r;
    }
    return overMasters(
        [&](Master& m, const Kind& k, const KeptClients& kept) { m.settleAfterLogOn(k.d, name, token, kept); });
}

LogOffResult FinishLogOff() {
    // Asked for before anything is released, so a run without the windows' side stops
    // with the name still held rather than half way through the log-off.
    WindowSide& windows = TheWindowSide();
    LogOffResult out;
    auto& app = A();
    bool current = false;
    out.step =
        RunMasterStep([&] { current = LogonIsCurrent(app.DbPathSysAdmin, app.CurrentUserName, app.LogonToken); });
    if (!out.step.ok()) return out;
    // The rows go first, while this log-on still holds the name, so a log-off killed half
    // way leaves the name shown logged on (the next log-on takes it over and settles the
    // rows) and never rows locked under a log-on that is over. Holding the name, every row
    // under it is ours or left by an earlier log-on of it: all are freed. Taken over
    // elsewhere, only this log-on's own (the new one keeps its). The clients of off-line
    // saves this workstation keeps stay held for them.
    if (app.NetworkLoggedOn && !app.LogonToken.isEmpty())
        out.release = releaseForLogOff(app.CurrentUserName, app.LogonToken, current);
    out.step = RunMasterStep(
        [&] { out.notLoggedOn = !MarkUserLoggedOff(app.DbPathSysAdmin, app.CurrentUserName, app.LogonToken); });
    if (!out.step.ok()) return out;
    app.NetworkLoggedOn = false;
    app.CurrentUserName.clear();
    app.LogonToken.clear();
    // The windows close first: a closing window writes its fields into its client, and
    // none of that may outlive the reset.
    windows.CloseClientWindows();
    out.working = EmptyWorkingDatabases();
    out.keptWorkingCopies = out.working.kept;
    // The clients are left as an unload leaves them: nothing of the last client's file (its
    // number, whether the master holds it, the lock its next save takes) passes to the next log-on's clients.
    for (data::Kind kind : {data::Kind::Person, data::Kind::Trust, data::Kind::Company}) ForgetClientFile(kind);
    return out;
}

LogOffOutcome LogOff(bool save) {
    LogOffOutcome out;
    if (save) {
        out.saveFailure = SaveChangedClients();
        if (!out.saveFailure.isEmpty()) return out;
    }
    out.finish = FinishLogOff();
    return out;
}

} // namespace store

#include "store/sysadmin.h"

#include "store/folder/master_db.h"
#include "store/folder/folder_register.h"
#include "store/register.h"
#include "store/register_rules.h"
#include "store/server/server_master.h"
#include "store/server/server_register.h"
#include "data/schema/schema.h"
#include "platform/db/db.h"
#include "platform/pg/pg.h"
#include "platform/vb/vb.h"

#include <QDateTime>
#include <QSysInfo>
#include <sodium.h>

namespace store {

namespace {

void EnsureSodium() {
    static const int ready = sodium_init();
    if (ready < 0) throw db::Error(db::err::GeneralFailure, QStringLiteral("The password library could not start."));
}

// The UTF-8 copy of a typed password, wiped when it goes (also when a step throws).
struct PasswordBytes {
    explicit PasswordBytes(const QString& password) : bytes(password.toUtf8()) {}
    ~PasswordBytes() { pg::Wipe(bytes); }
    PasswordBytes(const PasswordBytes&) = delete;
    PasswordBytes& operator=(const PasswordBytes&) = delete;
    QByteArray bytes;
};

} // namespace

std::unique_ptr<Register> Register::At(const QString& sysPath) {
    if (auto server = ServerRegister::At(sysPath)) return server;
    return std::make_unique<FolderRegister>(sysPath);
}

std::vector<NetworkUser> ReadNetworkUsers(const QString& sysPath) { return Register::At(sysPath)->readNetworkUsers(); }

QString HashPassword(const QString& password) {
    EnsureSodium();
    // The typed password's bytes are overwritten before they are let go, as the practice
    // server's password is, so no copy of it lingers in freed memory.
    PasswordBytes pw(password);
    char out[crypto_pwhash_STRBYTES];
    const int made = crypto_pwhash_str(out, pw.bytes.constData(), static_cast<unsigned long long>(pw.bytes.size()),
                                       crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE);
    if (made != 0)
        throw db::Error(db::err::OutOfMemory, QStringLiteral("The password could not be protected (out of memory)."));
    return QString::fromLatin1(out);
}

bool VerifyPassword(const QString& password, const QString& hash) {
    if (hash.isEmpty()) return false;
    EnsureSodium();
    PasswordBytes pw(password);
    const QByteArray h = hash.toLatin1();
    return crypto_pwhash_str_verify(h.constData(), pw.bytes.constData(),
                                    static_cast<unsigned long long>(pw.bytes.size())) == 0;
}

QString NewLogonToken() {
    EnsureSodium();
    unsigned char raw[16];
    randombytes_buf(raw, sizeof raw);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(raw), sizeof raw).toHex());
}

LogonOutcome MarkUserLoggedOn(const QString& sysPath, const QString& name, const QString& password, bool takeOver,
                              const std::optional<QString>& again) {
    return Register::At(sysPath)->markLoggedOn(name, password, takeOver, again);
}

bool MarkUserLoggedOff(const QString& sysPath, const QString& name, const QString& token) {
    return Register::At(sysPath)->markLoggedOff(name, token);
}

bool RecordUserLogon(const QString& sysPath, const QString& name) { return Register::At(sysPath)->recordLogon(name); }

bool LogonIsCurrent(const QString& sysPath, const QString& name, const QString& token) {
    if (token.isEmpty()) return false;
    return Register::At(sysPath)->logonIsCurrent(name, token);
}

bool TakeClientLock(db::Database& master, ClientTable t, double key, const QString& name, const QString& token,
                    const QString& schema) {
    const QString sql =
        QStringLiteral("UPDATE %1.%2 SET UserName = ?, LockToken = ? WHERE %3 = ? AND "
                       "(COALESCE(UserName, '') = '' OR (UserName = ? COLLATE NOCASE AND LockToken = ?))")
            .arg(db::Quote(schema), db::Quote(t.table), db::Quote(t.key));
    return master.Execute(sql, {name, token, key, name, token}) == 1;
}

bool HoldsClientLock(db::Database& master, ClientTable t, double key, const QString& name, const QString& token) {
    if (token.isEmpty()) return false;
    const QString sql =
        QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ? AND UserName = ? COLLATE NOCASE AND LockToken = ?")
            .arg(db::Quote(t.table), db::Quote(t.key));
    return master.Scalar(sql, {key, name, token}).toInt() == 1;
}

ReleaseResult ReleaseUserLocks(const MasterPaths& masters, const QString& name, const QString& token) {
    ReleaseResult result;
    const std::pair<QString, ClientTable> targets[] = {
        {masters.person, PersonTable}, {masters.trust, TrustTable}, {masters.company, CompanyTable}};
    for (const auto& [path, table] : targets) {
        const StepResult r = RunMasterStep([&] { Master::At(path)->releaseUserLocks(table.table, name, token); });
        if (r.ok()) {
            result.released << path;
        } else {
            result.failed << path;
            if (result.firstFailure.isEmpty()) {
                result.firstFailure = r.description;
                result.firstNumber = r.number;
            }
        }
    }
    return result;
}

} // namespace store

#pragma once
// The three kinds of client (person, trust, company) behind one face, for the tests of the
// road around a temporary off-line save: a server folder (NetworkTest) and workstations,
// each a folder with its three working databases. A client's every stored table carries
// one generation number (the stores' own fixtures), so a check can tell a whole save.

#include "store/network_fixture.h"

#include <QString>
#include <functional>
#include <vector>

namespace testing_support {

struct SaveOutcome {
    bool saved = false;
    double number = 0;
    int errorNumber = 0;
    QString failure;
};

// One kind of client, as its store and the start-up see it.
struct ClientKind {
    const char* name = "";  // "person", "trust", "company"
    const char* table = ""; // the client table of the master
    const char* key = "";   // its key column
    // The paths of this workstation (the client data module's).
    std::function<QString()> master, work;
    // Opens the stored client `key` from the master (locks it).
    std::function<bool(double key)> open;
    // Makes the open client generation `g`: a stored one `key`, or one never stored (key 0).
    std::function<void(double key, int g)> fill;
    // The saves: over the record or as new, as the log-off picks them; Save As; off-line.
    std::function<SaveOutcome()> save, saveAs, offlineSave;
    // The start-up's flag of the kind (PersonTempSave, ...): its search found an off-line save.
    std::function<bool()> offered;
    // The start-up's recovery of an off-line save (true: one was loaded).
    std::function<bool()> recover;
    // The number of the client open now.
    std::function<double()> openKey;
    // The generation `path` holds whole for `key` (-1 torn, -2 none).
    std::function<int(const QString& path, double key)> generation;
    // The unload of the open client.
    std::function<void()> unload;
};
const std::vector<ClientKind>& ClientKinds();

class OfflineTest : public NetworkTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Makes `name` the workstation in use: its folder and three working databases
    // (made from the masters' templates when missing), its memory reset as at a start.
    void UseWorkstation(const QString& name);
    // The program started afresh on the workstation in use: the client data module reset
    // (the store's own state is that of the process).
    static void FreshMemory();
    // Logs `name` on through the system database as the log-on window does (a take-over
    // when the name is shown logged on) and settles his rows; the token.
    QString LogOn(const QString& name);
    // Stores client `key` of `kind` at generation `g` in the master (through the store,
    // under a log-on of `user` that then lets it go): the starting point of a test.
    void Stored(const ClientKind& kind, double key, int g, const QString& user = "Anna");
    // The master's rows of the kind whose generation is `g`, and the number of such clients.
    int ClientsOfGeneration(const ClientKind& kind, int g);
    // Rows of the kind's master held under `token`.
    int HeldUnder(const ClientKind& kind, const QString& token);
    // The kind's working rows flagged as an off-line save.
    int Flagged(const ClientKind& kind);
    // (UserName, LockToken) of master row `key`.
    QStringList LockOfClient(const ClientKind& kind, double key);
    // Copies the server folder and the workstations to `to` (the starting state of a kill
    // loop) and back.
    void Keep(const QString& to);
    void Restore(const QString& from);

    QString workstation; // the folder of the one in use
};

// Runs SQL on a file.
void RunSql(const QString& path, const QString& sql, const QVariantList& params = {});
QVariant SqlValue(const QString& path, const QString& sql, const QVariantList& params = {});

} // namespace testing_support

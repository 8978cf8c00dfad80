#pragma once
// The three kinds of client, one class each over ClientKind: the individual (PersonClient,
// the Personal File menu), the trust (TrustClient, the Trusts menu) and the company
// (CompanyClient, the Company Tax menu). Each member is one step of its kind: the open to
// store::OpenPerson (OpenTrust, OpenCompany), the unload to its windows closed and
// store::UnloadClient (NEWUNLOAD, NEWUNLOADTRUST, NEWUNLOADCOMPANY), the typed values of
// Save As into the client. The saves are one for every kind (store::SaveOverFile,
// SaveAsNew), run by the kind's session. The captions and places of their file windows and
// their texts are one value a kind (FaceOf, ClientKindLayouts.cpp).

#include "app/files/ClientKind.h"

namespace app {

inline constexpr const char* kOfflineHeldNoInitialise =
    "There is a Temporary Off-Line Save assessment saved in the database the program cannot Initialise now.";
inline constexpr const char* kSaveFilesLogOn =
    "Please Log-on to Network before you can Save File/s. Do you want to Log-on now?";

class PersonClient final : public ClientKind {
  public:
    PersonClient() : ClientKind(data::Kind::Person) {}
    std::unique_ptr<FileCommandsShut> shutFor(FileDialog dialog) const override;
    void select(double key) const override;
    void remove(double key) const override;
    QStringList offlineFields() const override;
    QStringList saveAsFields() const override;
    bool beforeSaveAs(ui::Form& window) const override;
    void afterSaveAs() const override;
    void closeSubWindows() const override;
    QString masterPath() const override;
    bool offlineHeld() const override;
    QString name() const override;
    void formFigures() const override;
    store::OpenResult openStored(double key) const override;
    QString alreadyOpened(const QString& holder) const override;
    void showDetails() const override;
    void closeSearch() const override;
    void nameWanted() const override;
    void afterInitialise() const override;
    QString takeSaveAsTyped(const QStringList& typed) const override;
    std::function<void()> keepForSaveAs() const override;
    bool unload() const override;
};

class TrustClient final : public ClientKind {
  public:
    TrustClient() : ClientKind(data::Kind::Trust) {}
    std::unique_ptr<FileCommandsShut> shutFor(FileDialog dialog) const override;
    void select(double key) const override;
    void remove(double key) const override;
    QStringList offlineFields() const override;
    void closeSubWindows() const override;
    QString masterPath() const override;
    bool offlineHeld() const override;
    QString name() const override;
    void formFigures() const override;
    store::OpenResult openStored(double key) const override;
    QString alreadyOpened(const QString& holder) const override;
    void showDetails() const override;
    void closeSearch() const override;
    QString takeSaveAsTyped(const QStringList& typed) const override;
    std::function<void()> keepForSaveAs() const override;
    bool unload() const override;
};

class CompanyClient final : public ClientKind {
  public:
    CompanyClient() : ClientKind(data::Kind::Company) {}
    std::unique_ptr<FileCommandsShut> shutFor(FileDialog dialog) const override;
    void networkMessage() const override;
    void select(double key) const override;
    void remove(double key) const override;
    QStringList offlineFields() const override;
    void closeSubWindows() const override;
    QString masterPath() const override;
    bool offlineHeld() const override;
    QString name() const override;
    void formFigures() const override;
    store::OpenResult openStored(double key) const override;
    QString alreadyOpened(const QString& holder) const override;
    void showDetails() const override;
    void closeSearch() const override;
    QString takeSaveAsTyped(const QStringList& typed) const override;
    std::function<void()> keepForSaveAs() const override;
    bool unload() const override;
};

} // namespace app

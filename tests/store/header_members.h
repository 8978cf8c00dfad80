#pragma once
// The data members of the structs of a header as the header declares them, read from its
// text: the store's registry test compares them with what the stores keep, so a member
// added to a record and forgotten by the store is found without reflection.
//
// The reader knows the forms the data headers use: one or more declarators per
// declaration ("double a = 0, b = 0;"), brace and equals initialisers, std::array with a
// constant extent (a number or an expression over the struct's static constexpr ints),
// std::vector, member functions (skipped with their bodies), static members and aliases
// (skipped).

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace testing_support {

struct DeclaredMember {
    QString name;
    QString type;    // as written ("std::array<double, 17>")
    QString element; // std::array / std::vector: the element type, else empty
    bool isVector = false;
    std::optional<int> extent; // std::array: its number of elements
};

// Struct name -> its data members in declaration order.
using DeclaredStructs = QMap<QString, std::vector<DeclaredMember>>;

// The structs of a header's text. Throws std::runtime_error on a form it does not know
// (an array extent it cannot work out), so a header it misreads fails loudly.
DeclaredStructs ReadDeclaredStructs(const QString& text);
// The same for several files of the source tree (paths relative to it).
DeclaredStructs ReadDeclaredStructsOf(const QStringList& relativePaths);

// What a store keeps of one kind of client: member paths relative to the client struct
// ("pers2", "ASS[3]", "LumpSumHistory[16].RetireDeathAfter") and, for each of the client's
// vectors that a repeating table keeps ("Vehicles"), the paths relative to its record
// ("ta102", "CertIncomeRec[0]").
struct KeptPaths {
    QStringList client;
    QMap<QString, QStringList> records; // vector member -> its record's kept member paths
};

// What is wrong with a kind of client's registry: a member (or element) neither kept nor
// listed ("Person::TFI[6]"), a listed member that is also kept, a listed name that the
// header does not declare. Empty when every member is accounted for.
QStringList RegistryProblems(const DeclaredStructs& structs, const QString& client, const KeptPaths& kept,
                             const QStringList& notKept);

} // namespace testing_support

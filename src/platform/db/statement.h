#pragma once
// One statement prepared once and run with new values many times: the rows of a list
// written through one INSERT rather than prepared again for each row, as Execute does.

#include "platform/db/db.h"

#include <memory>
#include <string>
#include <vector>

namespace db {

// Values made ready to bind on another thread than the statement's (a search's readers make
// its rows while its own thread writes them): numbers as the engine takes them, texts as
// their UTF-8. Only what Statement::Run binds the same way from a QVariant is taken.
class BoundValues {
  public:
    // `v` appended as Run(QVariantList) binds it; false, and nothing appended, for a kind
    // only that rule binds (a flag, a date, a blob, a text holding a NUL or a character
    // beyond the basic plane).
    bool Add(const QVariant& v);
    // Every value of `from` appended, in order (rows made ready one by one, written together).
    void AddAll(const BoundValues& from);
    void Clear();
    void Reserve(size_t values, size_t textBytes);
    size_t Size() const { return values_.size(); }

  private:
    friend class Statement;
    struct Value {
        enum Kind : unsigned char { Null, Integer, Real, Text } kind = Null;
        qint64 integer = 0;
        double real = 0;
        qsizetype at = 0, bytes = 0; // a text's place in texts_
    };
    std::vector<Value> values_;
    std::string texts_;
};

// Prepares one statement on `database` (raises as Execute does for a faulty text). Run
// binds the values in order (3061 when their count does not match), steps the statement to
// its end and returns the rows changed; a failure raises as Execute does and leaves the
// statement ready for the next values. It keeps the database object alive; after Close()
// Run raises 3420.
class Statement {
  public:
    Statement(Database& database, const QString& sql);
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;
    ~Statement();
    int Run(const QVariantList& params = {});
    // The same with values made ready (3061 when their count does not match).
    int Run(const BoundValues& values);
    // The same with `count` of them from the `first` (several rows' values held in one).
    int Run(const BoundValues& values, size_t first, size_t count);

  private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace db

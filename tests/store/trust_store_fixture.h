#pragma once
// The trust store's tests: the masters of NetworkTest and a working KelvTrust2026.Mdb in its
// own folder, and a trust whose every stored table carries one generation number, so a
// reader can tell whether a file holds one save whole.

#include "store/network_fixture.h"

#include <QString>

namespace data {
struct Trust;
}

namespace testing_support {

class TrustStoreTest : public NetworkTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    QString workDir;
    QString work;
};

// Fills the open trust (number `key`) as generation `g`: its name, the income and
// expenditure row, g % 3 trustees, g % 2 + 1 rental properties and g % 4 itemised lines
// of exempt capital income (in the working twin) all carry g.
void FillTrustGeneration(data::Trust& t, double key, int g, const QString& workPath);

// The generation the file at `path` holds whole for the trust `key`; -1 when its tables
// disagree (a partial save), -2 when it holds no trust row.
int StoredTrustGeneration(const QString& path, double key, QString* why = nullptr);

// A trust never stored, as generation g (FillTrustGeneration under the placeholder number).
void NewTrust(int g, const QString& work);

// Every trust of the master above `from` is whole, stored once, and no table holds rows
// of a number without a trust row; `partial` counts the faults. Returns the highest
// number seen.
double CheckNewTrusts(const QString& master, double from, int& partial);

} // namespace testing_support

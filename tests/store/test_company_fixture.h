#pragma once
// The company store's tests: a server folder with the masters (NetworkTest), a working
// KelvCompany2026.Mdb in its own folder, and a company whose stored row and adjustment
// lines carry one generation number, so a reader can tell whether a file holds one save
// whole.

#include "store/network_fixture.h"

#include <QString>

namespace data {
struct Company;
}

namespace testing_support {

class CompanyStoreTest : public NetworkTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    // A fresh working company database at `path` (its folder is made).
    static void MakeCompanyWorking(const QString& path);
    // A company row of the master, with `lines` adjustment lines and as many capital gains
    // lines, locked by `user`/`token`.
    void AddCompany(double key, const QString& name, int lines = 0, const QString& user = {},
                    const QString& token = {});

    QString workDir;
    QString work;
};

// Fills the open company (number `key`, stored when not 0 or 999999) as generation `g`:
// the registered name, the net income, the capital gains, the foreign tax, g % 4
// adjustment lines in TempAdjustments and g % 3 capital gains lines in TempCompanyCapGains
// (under the company's itemise key) all carry g.
void FillCompanyGeneration(data::Company& c, double key, int g, const QString& workPath);

// The generation the file at `path` holds whole for company `key`; -1 when its row and
// lines disagree (a partial save), -2 when it holds no row.
int StoredCompanyGeneration(const QString& path, double key, QString* why = nullptr);

// A company never stored, as generation g, its lines under the placeholder.
void NewCompany(int g, const QString& work);

// Every company of the master above `from` is whole and held once, and no adjustment line
// has no company row; `partial` counts the faults. Returns the highest number seen.
double CheckNewCompanies(const QString& master, double from, int& partial);

} // namespace testing_support

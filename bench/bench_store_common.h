#pragma once
// The parts of the bench_store run (person saves, person open, company, trust, the person on
// PostgreSQL), each
// returning 0 when it ran through, and what they share (bench_bare.h: a client's rows
// read table by table, the same work with the SQLite library alone, the printed
// comparison).

#include "bench_bare.h"

namespace data {
struct Trust;
}

namespace bench {
// A full trust (trustees, capital-gains assets, rental properties, five lines in every
// itemise table) as the open trust `key` (0: never stored), its lines in the working file.
void FullTrust(data::Trust& t, double key, const QString& work);
} // namespace bench

int benchStoreSave();
int benchStoreOpen();
int benchStoreCompany();
int benchStoreTrust();
// The person, a trust and a company on a practice server on PostgreSQL beside bare libpq
// and the server folder.
int benchStoreServer();

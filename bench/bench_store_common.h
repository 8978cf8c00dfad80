#pragma once
// The parts of the bench_store run (person saves, person open, company, trust, the person on
// PostgreSQL), each
// returning 0 when it ran through, and what they share (bench_bare.h: a client's rows
// read table by table, the same work with the SQLite library alone, the printed
// comparison).

#include "bench_bare.h"

int benchStoreSave();
int benchStoreOpen();
int benchStoreCompany();
int benchStoreTrust();
// The person on a practice server on PostgreSQL beside bare libpq and the server folder.
int benchStoreServer();

#pragma once
// The two kinds of practice a test of the windows runs each case on: a server folder (the
// SQLite masters on a share) and a practice server on PostgreSQL; the name gtest gives
// each, and a statement run on a server master as its owner.

#include "platform/pg/pg.h"

#include <QString>
#include <QUrl>
#include <gtest/gtest.h>

#include <string>

namespace apptest {

enum class Server { Folder, PostgreSQL };

inline std::string ServerName(const testing::TestParamInfo<Server>& i) {
    return i.param == Server::Folder ? "ServerFolder" : "PostgreSQL";
}

// The schema a server location names after its '#'.
inline QString SchemaOf(const QString& location) {
    return QUrl::fromPercentEncoding(location.mid(location.indexOf('#') + 1).toUtf8());
}

// `sql` on the server master at `location`, connected as `owner`.
inline pg::Rows OnServerMaster(const pg::Address& owner, const QString& location, const QString& sql) {
    auto c = pg::Connection::Connect(owner);
    c->Exec(QStringLiteral("SELECT set_config('search_path', $1, false)"), {pg::QuoteIdentifier(SchemaOf(location))});
    return c->Exec(sql);
}

} // namespace apptest

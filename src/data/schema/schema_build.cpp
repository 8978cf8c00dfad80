#include "data/schema/schema.h"
#include "data/schema/formgen_documents.h"

#include "data/ClientData.h"
#include "platform/db/db.h"

namespace schema {

DatabasePaths WorkingDatabasePaths() {
    const auto& app = data::CD().app;
    return {app.DbPathPersonWork, app.DbPathTrustWork, app.DbPathCompanyWork};
}

void BuildTables(MDBFunction& builder, std::span<const TableDef> tables) {
    for (const auto& table : tables) {
        builder.MakeTable(QString::fromUtf8(table.name));
        for (const auto& field : table.fields)
            builder.MakeField(QString::fromUtf8(field.name), field.type, field.size, field.option);
        for (const auto& index : table.indexes)
            builder.MakeIndex(QString::fromUtf8(index.name), QString::fromUtf8(index.fields), 0, index.unique ? 1 : 0);
    }
}

void MAKENEWDB_EXTENDED(MDBFunction& builder, const DatabasePaths& paths) {
    BuildTables(builder, PersonExtensionTables());
    builder.MakeDatabase(paths.trustWork);
    BuildTables(builder, TrustTables());
    builder.MakeDatabase(paths.companyWork);
    BuildTables(builder, CompanyTables());
}

namespace {

// Runs a build and turns an error that a primitive passed on (an existing file that
// cannot be opened) into the run's outcome; the databases finished before it stay built.
template <class Steps> BuildResult Run(Steps&& steps) {
    MDBFunction builder;
    try {
        steps(builder);
    } catch (const db::Error& e) {
        builder.RecordFailure(e.number(),
                              QStringLiteral("The database ") + builder.CurrentPath() +
                                  QStringLiteral(" could not be opened: ") + e.description(),
                              builder.CurrentPath());
    }
    return builder.Finish();
}

} // namespace

BuildResult MAKENEWDB(const DatabasePaths& paths) {
    return Run([&](MDBFunction& builder) {
        builder.MakeDatabase(paths.personWork);
        BuildTables(builder, PersonTables());
        MAKENEWDB_EXTENDED(builder, paths);
    });
}

BuildResult MAKENEWDB() { return MAKENEWDB(WorkingDatabasePaths()); }

BuildResult MAKENEWDB_EXTENDED(const DatabasePaths& paths) {
    return Run([&](MDBFunction& builder) {
        builder.MakeDatabase(paths.personWork);
        MAKENEWDB_EXTENDED(builder, paths);
    });
}

void BuildSettingsTables(MDBFunction& builder) {
    const auto rows = SettingsDefaultRows();
    for (const auto& table : SettingsTables()) {
        BuildTables(builder, std::span<const TableDef>(&table, 1));
        for (const auto& row : rows) {
            if (qstrcmp(row.table, table.name) != 0)
                continue;
            QStringList columns;
            QVariantList values;
            for (const auto& value : row.values) {
                columns << QString::fromUtf8(value.column);
                values << value.value;
            }
            builder.MakeRowIfEmpty(columns, values);
        }
    }
}

BuildResult MAKESETUPUT(const QString& settingsPath) {
    return Run([&](MDBFunction& builder) {
        builder.MakeDatabase(settingsPath);
        BuildSettingsTables(builder);
    });
}

BuildResult MAKESETUPUT() { return MAKESETUPUT(data::CD().app.DbPathSettings); }

void BuildPrintTables(MDBFunction& builder, const std::vector<PrintTableDef>& tables) {
    for (const auto& table : tables) {
        builder.MakeTable(table.name);
        for (const auto& column : table.columns)
            builder.MakeField(column);
        if (table.heading)
            builder.MakeRowIfEmpty();
    }
}

BuildResult BuildPrintTables(const QString& path, const std::vector<PrintTableDef>& tables) {
    return Run([&](MDBFunction& builder) {
        builder.MakeDatabase(path);
        BuildPrintTables(builder, tables);
    });
}

BuildResult MakePrintDatabase(const QString& printPath) { return BuildPrintTables(printPath, AllPrintTables()); }
BuildResult MakePrintDatabase() { return MakePrintDatabase(data::CD().app.DbPathPrint); }
BuildResult MakeFormGenDatabase(const QString& formGenPath) {
    return Run([&](MDBFunction& builder) {
        builder.MakeDatabase(formGenPath);
        BuildPrintTables(builder, FormGenTables());
        // A new FormGen.mdb gets the standard documents' lines.
        if (db::Database* database = builder.CurrentDatabase()) FillFormGenDocuments(*database);
    });
}
BuildResult MakeFormGenDatabase() { return MakeFormGenDatabase(data::CD().app.DbPathFormGen); }

} // namespace schema

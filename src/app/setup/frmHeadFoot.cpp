#include "app/setup/frmHeadFoot.h"

#include "app/main/SchemaCalls.h"
#include "data/ClientData.h"
#include "platform/db/db.h"
#include "platform/report/PrintDatabase.h"
#include "platform/ui/Modal.h"

#include "platform/ui/Controls.h"

#include <QDir>
#include <tuple>

namespace app {

namespace {

QString headerColumn(int i) { return QStringLiteral("HEADERV%1").arg(i); }
QString footerColumn(int i) { return QStringLiteral("footv%1").arg(i); }

// Writes the eight lines into the first row of the HEADFOOT table of `path`.
void writeLines(const QString& path) {
    const auto& print = data::CD().print;
    report::Fields fields;
    for (int i = 0; i < 4; ++i) fields.emplace_back(headerColumn(i), print.HeaderLines[i]);
    for (int i = 0; i < 4; ++i) fields.emplace_back(footerColumn(i), print.FooterLines[i]);
    auto database = db::Database::Open(path);
    report::WriteHeadingRow(*database, QStringLiteral("HEADFOOT"), fields);
    database->Close();
}

QString failure(const QString& path, const db::Error& e) {
    return QStringLiteral("The header and footer lines could not be written to %1 (error %2: %3).")
        .arg(QDir::toNativeSeparators(path))
        .arg(e.number())
        .arg(e.description());
}

} // namespace

frmHeadFoot::frmHeadFoot() {
    setObjectName(QStringLiteral("frmHeadFoot"));
    setCaption(QStringLiteral("Header & Footer Setup"));
    setClientSize(7440, 4440);

    QFont courier(QStringLiteral("Courier"), 9);
    courier.setStyleHint(QFont::TypeWriter);
    courier.setFixedPitch(true);

    Label1 = new ui::Label(this, QStringLiteral("These four lines will appear on all printouts as a Header."));
    Label1->Move(240, 120, 6960, 255);
    Label2 = new ui::Label(this, QStringLiteral("These four lines will appear on all printouts as a Footer."));
    Label2->Move(240, 1980, 6960, 255);
    // Made in the order Tab runs through them: the four header lines, the four footer
    // lines, then OK.
    for (auto [edits, top, name] :
         {std::tuple{&sitxEdit1, 420, "sitxEdit1(%1)"}, std::tuple{&sitxEdit2, 2280, "sitxEdit2(%1)"}}) {
        for (int i = 0; i < 4; ++i) {
            auto* e = new ui::TextBox(this);
            e->setObjectName(QString::fromLatin1(name).arg(i));
            e->setFont(courier);
            e->setMaxLength(60);
            e->Move(240, top + i * 360, 6960, 315);
            (*edits)[i] = e;
        }
    }
    cmdOk = new ui::CommandButton(this, QStringLiteral("&OK"));
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->Move(3120, 3840, 1200, 435);
    cmdOk->setDefault(true); // Enter presses OK (Form_KeyDown)

    for (auto* e : sitxEdit1) connect(e, &ui::TextBox::Change, this, [this] { sitxEdit1_Change(); });
    for (auto* e : sitxEdit2) connect(e, &ui::TextBox::Change, this, [this] { sitxEdit2_Change(); });
    connect(cmdOk, &ui::CommandButton::Click, this, [this] { cmdOk_Click(); });
}

void frmHeadFoot::Form_Load() {
    auto& print = data::CD().print;
    const QString path = data::CD().app.DbPathPersonWork;
    try {
        // The same read as the start-up's; a table without its row opens on the lines in
        // memory, and OK writes the row.
        schemacalls::ReadHeadFootLines(path);
    } catch (const db::Error& e) {
        // The window still opens on the lines in memory, so the user can go on.
        ui::MsgBox(QStringLiteral("The stored header and footer lines could not be read from %1 (error %2: %3).")
                       .arg(QDir::toNativeSeparators(path))
                       .arg(e.number())
                       .arg(e.description()),
                   ui::vbExclamation, QStringLiteral("Header & Footer Setup"));
    }
    changed_ = 0;
    loading_ = 1;
    for (int i = 0; i < 4; ++i) {
        sitxEdit1[i]->setText(print.HeaderLines[i]);
        sitxEdit2[i]->setText(print.FooterLines[i]);
    }
    loading_ = 0;
}

void frmHeadFoot::Form_KeyDown(int& keyCode, int shift) {
    // Enter, from any line or from the button, is OK.
    if (keyCode == ui::vbKeyReturn && shift == 0) {
        keyCode = 0;
        cmdOk_Click();
    }
}

void frmHeadFoot::sitxEdit1_Change() {
    auto& lines = data::CD().print.HeaderLines;
    if (loading_ == 1) {
        for (int i = 0; i < 4; ++i) {
            const QSignalBlocker block(sitxEdit1[i]);
            sitxEdit1[i]->setText(lines[i]);
        }
        return;
    }
    for (int i = 0; i < 4; ++i) lines[i] = sitxEdit1[i]->text();
    changed_ = 1;
}

void frmHeadFoot::sitxEdit2_Change() {
    auto& lines = data::CD().print.FooterLines;
    if (loading_ == 1) {
        for (int i = 0; i < 4; ++i) {
            const QSignalBlocker block(sitxEdit2[i]);
            sitxEdit2[i]->setText(lines[i]);
        }
        return;
    }
    for (int i = 0; i < 4; ++i) lines[i] = sitxEdit2[i]->text();
    changed_ = 1;
}

void frmHeadFoot::cmdOk_Click() {
    if (changed_ != 1) {
        Unload();
        return;
    }
    const int answer =
        ui::MsgBox(QStringLiteral("Changes have been made to the Header/Footer. Do you want to save them. ?"),
                   ui::vbYesNoCancel | ui::vbQuestion, QStringLiteral("Header/Footer Changes !"));
    const QString personPath = data::CD().app.DbPathPersonWork;
    const QString printPath = report::PrintDatabasePath();
    if (answer == ui::vbYes) {
        ui::Hourglass();
        QString where;
        try {
            where = personPath;
            writeLines(personPath);
            where = printPath;
            writeLines(printPath);
        } catch (const db::Error& e) {
            // The edits stay in the window, so nothing typed is lost.
            ui::NormalPointer();
            ui::MsgBox(failure(where, e), ui::vbExclamation, QStringLiteral("Header/Footer Changes !"));
            return;
        }
        ui::NormalPointer();
        Unload();
    } else if (answer == ui::vbNo) {
        try {
            writeLines(printPath);
        } catch (const db::Error& e) {
            ui::MsgBox(failure(printPath, e), ui::vbExclamation, QStringLiteral("Header/Footer Changes !"));
            return;
        }
        ui::MsgBox(QStringLiteral("WARNING CHANGES HAVE NOT BEEN SAVED BUT WILL STILL APPEAR ON PRINTOUTS UNTIL "
                                  "PROGRAMME IS EXITED ! "),
                   ui::vbOKOnly | ui::vbCritical, QStringLiteral("WARNING CHANGES"));
        Unload();
    } else {
        sitxEdit1[0]->setFocus();
    }
}

} // namespace app

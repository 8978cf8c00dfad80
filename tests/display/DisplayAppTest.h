// The program's main window on the real display, with real message boxes, for the tests
// that work its windows there: a fixture of its own working copies, and the users' register
// of a master folder for the tests that log on.
#pragma once

#include "RealDisplay.h"
#include "app/AppFixture.h"
#include "app/network/NetworkCommands.h"
#include "data/schema/schema.h"
#include "platform/ui/FocusedEntry.h"
#include "platform/ui/Form.h"
#include "platform/ui/Modal.h"
#include "store/sysadmin.h"
#include "support/SettledClients.h"

#include <QAction>
#include <QFile>
#include <QToolBar>
#include <gtest/gtest.h>

namespace display {

// The main window shown and made the active one over three empty working copies made anew.
class WorkingCopiesTest : public apptest::AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        ui::script::End(); // real boxes from here on
        auto& app = data::CD().app;
        app.DbPathPersonWork = Path(schema::PersonWorkFile);
        app.DbPathTrustWork = Path(schema::TrustWorkFile);
        app.DbPathCompanyWork = Path(schema::CompanyWorkFile);
        for (const QString& f : {app.DbPathPersonWork, app.DbPathTrustWork, app.DbPathCompanyWork}) QFile::remove(f);
        ASSERT_TRUE(schema::MAKENEWDB({app.DbPathPersonWork, app.DbPathTrustWork, app.DbPathCompanyWork}).ok);
        testing_support::SettleClients();
        Window().resize(1400, 900);
        Window().show();
        ASSERT_TRUE(display::Activate(&Window()));
    }
    void TearDown() override {
        for (ui::Form* f : ui::LoadedForms()) f->Unload();
        AppTest::TearDown();
    }
};

// A test that logs on to a master folder: the users' register beside the masters in
// `server`, holding Anna (password "pw"), made the program's register.
class UsersRegisterTest : public apptest::AppTest {
  protected:
    bool makeUsersRegister(const QString& server) {
        const QString sys = server + "/SysAdmin2026.Mdb";
        if (!schema::MakeSysAdminDatabase(sys).ok) return false;
        Exec(sys, "INSERT INTO UserNames (UserName, LoggedOn, PasswordHash) VALUES ('Anna', 0, '" +
                      store::HashPassword("pw") + "')");
        auto& app = data::CD().app;
        app.DbPathSysAdmin = sys;
        app.MasterBusyTimeoutMs = 5000;
        return true;
    }
    // Logged on as Anna as the log-on window does it (a log-on of hers elsewhere taken over
    // with `takeOver`), the status bar saying so: her token is the program's, so a log-off
    // that runs through logs her off for real. False when the register refused her.
    static bool logOnAnna(bool takeOver = false) {
        auto& app = data::CD().app;
        const store::LogonOutcome logon = store::MarkUserLoggedOn(app.DbPathSysAdmin, "Anna", "pw", takeOver);
        if (logon.result != store::LogonResult::LoggedOn) return false;
        app.NetworkLoggedOn = true;
        app.CurrentUserName = "Anna";
        app.LogonToken = logon.token;
        app::ShowLoggedOnState("Anna");
        return true;
    }
    // The program's main window at `width` by `height`, shown and made the active one.
    bool showMainWindow(int width, int height) {
        Window().resize(width, height);
        Window().show();
        return display::Activate(&Window());
    }
    // Every window closed, a refused entry still standing given back first, before the
    // fixture's own end.
    void TearDown() override {
        ui::DropRefusedEntries();
        for (ui::Form* f : ui::LoadedForms()) f->Unload();
        AppTest::TearDown();
    }
};

// The main window's toolbar button `key` clicked.
inline void ClickToolbarButton(app::MDIForm1& main, const QString& key) {
    QAction* a = nullptr;
    for (QAction* b : main.Toolbar2()->actions())
        if (b->objectName() == key) a = b;
    ASSERT_TRUE(a) << key.toStdString();
    Click(main.Toolbar2()->widgetForAction(a));
}

} // namespace display

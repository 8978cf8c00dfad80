// A seeded random walk over what a practitioner does on a real display with refused and
// accepted entries standing in the fields of an individual's, a trust's and a company's
// windows: typing, other windows clicked and brought back, menu letters and Escapes, a
// window's Calculate, saves by every road, corrections, Esc in a field and Initialise. After
// every step one oracle: a save says saved only when no refused entry of its kind stands;
// after a save the master holds what every shown window of the kind shows; a refused entry
// is on the screen as typed until it is corrected or given back with Esc. The trust's rental
// properties, one record of many in one set of fields, are paged between the entries (Back,
// Forward, Add with the address typed at once, Delete answered Yes) and their rent typed,
// refused and accepted: a page over a refused rent is refused with the field's message, the
// property shown kept; after a save every property of the master holds what was typed and
// taken into that property and none holds another's.
//
// KELVOR_WALK_SEED and KELVOR_WALK_STEPS choose the walk (a fixed seed and a few hundred
// steps by default). A failure prints the seed and every step taken up to it, so the same
// walk can be taken again; KELVOR_WALK_GO_ON=1 goes on past each fault to find the next,
// and KELVOR_WALK_TRACE=1 prints each step as it is taken.

#include "DisplayAppTest.h"
#include "RealDisplay.h"

#include "app/AppFixture.h"
#include "app/files/ClientSession.h"
#include "app/network/NetworkCommands.h"
#include "calculators/paye_check_window.h"
#include "company/frmCompanyDetails.h"
#include "data/schema/schema.h"
#include "individual/frmIncome.h"
#include "individual/frmPersDetails.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/FocusedEntry.h"
#include "platform/ui/Form.h"
#include "platform/ui/RecordPager.h"
#include "store/records/company_open.h"
#include "store/records/file_state.h"
#include "store/records/person_open.h"
#include "store/records/trust_open.h"
#include "store/sysadmin.h"
#include "trust/frmTrustDetails.h"
#include "trust/frmTrustIncExp.h"
#include "trust/frmPRICalcTrust.h"
#include "trust/trust_records.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <gtest/gtest.h>

namespace {

using display::BoxAnswerer;

const char* const kSaved = "The File has been saved!!!";

// One kind of client: its master's row of client 1 and the names of its file commands.
struct WalkKind {
    const char* name;
    data::Kind kind;
    const char* menus; // the menus from the bar to its File menu, for the mouse
    const char* save;  // menu item, its letter, the toolbar's button
    const char* saveLetter;
    const char* saveButton;
    const char* initialiseLetter;
    const char* saveAsLetter;
    const char* offlineLetter;
    const char* table;
    const char* key;
    QStringList saveAsWindows; // the windows Save As and Off-Line Save show
};

const WalkKind kWalkKinds[] = {
    {"individual",
     data::Kind::Person,
     "FileMnu",
     "Save",
     "s",
     "save",
     "n",
     "a",
     "t",
     "Kelv2026",
     "DCLNO",
     {"frmSaveFileAs", "frmTempOfflineSaveNatPerson"}},
    {"trust",
     data::Kind::Trust,
     "mnuTrust mnuTrustFileMain",
     "mnuTrustFile(4)",
     "s",
     "savetrustfile",
     "i",
     "a",
     "t",
     "TRUSTDetails",
     "TDCLNO",
     {"frmSaveTrustAs", "frmTempOfflineSaveTrust"}},
    {"company",
     data::Kind::Company,
     "mnuCompanyTax mnuCompFileMain",
     "mnuCompFile(3)",
     "s",
     "CompanySave",
     "i",
     "a",
     "t",
     "CompanyDetails",
     "CDCLNO",
     {"frmSaveCompanyAs", "frmTempOfflineSaveCompany"}},
};

// How a field shows what the master stores.
enum class Shows { Text, Amount, Date };

// A refusing field of a window: the menu item that shows its window, what is typed into it
// (refused, accepted) and where the master keeps it.
struct WalkField {
    const char* name;
    int kind; // kWalkKinds
    const char* window;
    std::function<QWidget*()> widget;
    QStringList refused;
    QStringList accepted;
    const char* table;
    const char* key;
    const char* column;
    Shows shows;
};

const std::vector<WalkField>& walkFields() {
    static const std::vector<WalkField> fields = {
        {"tax reference's 2nd digit box",
         0,
         "Page1",
         [] { return ui::Get<individual::frmPersDetails>().txtTaxRefNew[1]; },
         {"99", "12"},
         {"999", "456"},
         "Kelv2026Cont",
         "DCLNO",
         "TaxRefNo_2",
         Shows::Text},
        {"date of birth",
         0,
         "Page1",
         [] { return ui::Get<individual::frmPersDetails>().dtDateBirth; },
         {"45/13/1967", "31/02/1980"},
         {"15/06/1967", "01/01/1970"},
         "Kelv2026",
         "DCLNO",
         "DateOfBirth",
         Shows::Date},
        {"spouse's tax reference",
         0,
         "Page1",
         [] { return ui::Get<individual::frmPersDetails>().txtSpouseTaxRefNum; },
         {"12", "98765A3210"},
         {"9876543210", "0123456789"},
         "Kelv2026",
         "DCLNO",
         "SpouseTaxRefNum",
         Shows::Text},
        {"royalties 4212",
         0,
         "Page2",
         [] { return ui::Get<individual::frmIncome>().findChild<QWidget*>(QStringLiteral("numRoyal4212")); },
         {"7OOO", "12a"},
         {"5000", "1234"},
         "Kelv2026Cont",
         "DCLNO",
         "RoyalOther",
         Shows::Amount},
        {"tax reference",
         1,
         "mnuTrustTrustDetails",
         [] { return ui::Get<trust::frmTrustDetails>().txtTrustTaxNo; },
         {"98765A3210", "12"},
         {"9876543210", "0123456789"},
         "TRUSTDetails",
         "TDCLNO",
         "TrustTaxNo",
         Shows::Text},
        {"registration date",
         1,
         "mnuTrustTrustDetails",
         [] { return ui::Get<trust::frmTrustDetails>().dtTrustRegDate; },
         {"45/13/1967"},
         {"01/03/2010", "15/06/1999"},
         "TRUSTDetails",
         "TDCLNO",
         "TrustRegDate",
         Shows::Date},
        {"local interest",
         1,
         "mnuTrustIncExp",
         [] { return ui::Get<trust::frmTrustIncExp>().numInterest; },
         {"7OOO"},
         {"1500", "250"},
         "TRUSTIncExpend",
         "TDCLNO",
         "Interest",
         Shows::Amount},
        {"tax reference",
         2,
         "mnuCompDetails",
         [] { return ui::Get<company::frmCompanyDetails>().txtCompanyRegNo; },
         {"98765A3210", "12"},
         {"9876543210", "0123456789"},
         "CompanyDetails",
         "CDCLNO",
         "CompanyRegNo",
         Shows::Text},
        {"financial year end",
         2,
         "mnuCompDetails",
         [] { return ui::Get<company::frmCompanyDetails>().dtCompFinYearEndDate; },
         {"45/13/2025"},
         {"28/02/2026", "30/06/2025"},
         "CompanyDetails",
         "CDCLNO",
         "vdtCompFinYearEndDate",
         Shows::Date},
    };
    return fields;
}

ui::Form* formOf(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (auto* f = qobject_cast<ui::Form*>(w)) return f;
    return nullptr;
}

QString textOf(const QWidget* f) {
    if (auto* box = qobject_cast<const QLineEdit*>(f)) return box->text();
    if (auto* box = f ? f->findChild<QLineEdit*>() : nullptr) return box->text();
    return QStringLiteral("[no text field]");
}

// What the field shows, as the master would hold it ("" for nothing shown).
QString asStored(const QString& shown, Shows how) {
    const QString t = shown.trimmed();
    switch (how) {
    case Shows::Text: return t;
    case Shows::Amount: {
        QString digits = t;
        digits.remove(u' ').remove(u',').remove(u'R');
        if (digits.isEmpty()) return QStringLiteral("0");
        bool ok = false;
        const double v = digits.toDouble(&ok);
        return ok ? QString::number(v, 'f', 2) : QStringLiteral("[not a figure: %1]").arg(t);
    }
    case Shows::Date: {
        QString marks = t;
        if (marks.remove(u'/').remove(u' ').remove(u'_').isEmpty()) return QString();
        const QDate d = QDate::fromString(shown.trimmed(), QStringLiteral("dd/MM/yyyy"));
        return d.isValid() ? d.toString(Qt::ISODate) : QStringLiteral("[not a date: %1]").arg(shown);
    }
    }
    return t;
}

QString storedAs(const QVariant& v, Shows how) {
    switch (how) {
    case Shows::Text: return v.toString().trimmed();
    case Shows::Amount: return QString::number(v.isNull() ? 0.0 : v.toDouble(), 'f', 2);
    case Shows::Date: {
        // A date is stored as its day count from 30 December 1899; none is 0 or nothing.
        const double days = v.isNull() ? 0 : v.toDouble();
        if (days <= 0) return QString();
        return QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(days))).toString(Qt::ISODate);
    }
    }
    return v.toString();
}

class RefusedEntryWalk : public display::UsersRegisterTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        ui::script::End(); // real boxes from here on
        const QString server = Path("server");
        masters = MakeServerMasters();
        ASSERT_EQ(masters.size(), 3);
        Exec(masters[0], "INSERT INTO Kelv2026 (DCLNO, Surname, PERS3) VALUES (1, 'Smith', '0123456789')");
        Exec(masters[0], "INSERT INTO Kelv2026Cont (DCLNO, TaxRefNo_1, TaxRefNo_2, TaxRefNo_3, TaxRefNo_4) "
                         "VALUES (1, '0123', '456', '78', '9')");
        Exec(masters[1], "INSERT INTO TRUSTDetails (TDCLNO, TrustName, TrustTaxNo) VALUES (1, 'Oak Trust', "
                         "'0123456789')");
        Exec(masters[2], "INSERT INTO CompanyDetails (CDCLNO, CompanyRegName, CompanyRegNo) VALUES (1, 'Acme', "
                         "'0123456789')");
        // Logged on as the log-on window does it, so the log-off's save and Exit are real.
        ASSERT_TRUE(makeUsersRegister(server));
        ASSERT_TRUE(logOn());
        ASSERT_TRUE(showWindow());
        for (int k = 0; k < 3; ++k) ASSERT_TRUE(open(k));
    }
    void TearDown() override {
        for (ui::Form* f : ui::LoadedForms()) f->Unload();
        AppTest::TearDown();
    }

  public:
    // The program's main window shown and made the active one; `anew` closes the one there
    // first and starts another (after an exit that ran through).
    bool showWindow(bool anew = false) {
        if (anew) EndWindow();
        return showMainWindow(1500, 950);
    }
    // Anna logged on as the log-on window does it.
    static bool logOn() { return logOnAnna(); }
    using apptest::AppTest::Value;
    using apptest::AppTest::Window;
    // Client 1 of the kind opened from the master as the program opens it.
    bool open(int k) {
        const WalkKind& kind = kWalkKinds[k];
        Exec(masters[k], QString("UPDATE %1 SET UserName = NULL, LockToken = NULL").arg(kind.table));
        const bool ok = k == 0   ? store::OpenPerson(1).ok()
                        : k == 1 ? store::OpenTrust(1).ok()
                                 : store::OpenCompany(1).ok();
        SettleClients();
        return ok;
    }
    double openNumber(int k) const { return data::FileOf(kWalkKinds[k].kind).number; }

    // Who saved the client and when: "walk|" until a save runs.
    QString saveMark(int k) const {
        return Value(masters[k], QString("SELECT COALESCE(LastUserName, '') || '|' || COALESCE(DateLastSaved, '') "
                                         "FROM %1 WHERE %2 = 1")
                                     .arg(kWalkKinds[k].table, kWalkKinds[k].key))
            .toString();
    }
    void markUnsaved(int k) {
        Exec(masters[k], QString("UPDATE %1 SET LastUserName = 'walk', DateLastSaved = NULL").arg(kWalkKinds[k].table));
    }

    QStringList masters;
    BoxAnswerer boxes;
};

// What the walk knows of each field: whether a refused entry stands in it and what was typed.
struct Entry {
    bool refused = false;
    QString typed;
};

class Walk {
  public:
    Walk(RefusedEntryWalk& t, BoxAnswerer& boxes, unsigned seed)
        : t_(t), boxes_(boxes), rng_(seed), seed_(seed), entries_(walkFields().size()) {}

    // Takes `steps` steps. At a fault the walk stops and tells it with every step taken up
    // to it; with `goOn` it notes the fault, takes what the fields then hold as the walk's
    // knowledge and goes on, and tells every fault at the end. False when any step faulted.
    bool run(int steps, bool goOn) {
        QStringList faults;
        for (step_ = 1; step_ <= steps; ++step_) {
            takeOne();
            if (fault_.isEmpty()) check();
            if (::testing::Test::HasFatalFailure()) fail(QStringLiteral("a fatal failure"));
            if (fault_.isEmpty()) continue;
            faults << QStringLiteral("step %1: %2").arg(step_).arg(fault_);
            log_.back() += QStringLiteral("   <<< FAULT: ") + fault_;
            if (trace_) std::cout << "   <<< FAULT: " << fault_.toStdString() << std::endl;
            if (!goOn) break;
            fields(&log_);
            if (trace_)
                for (int i = static_cast<int>(log_.size()) - static_cast<int>(entries_.size()); i < log_.size(); ++i)
                    std::cout << log_[i].toStdString() << std::endl;
            if (lost_ && !startAgain()) break;
            fault_.clear();
            resync();
        }
        if (faults.isEmpty() && !::testing::Test::HasFailure()) return true;
        std::ostringstream out;
        out << "the walk of seed " << seed_ << " faulted at " << faults.join(QStringLiteral("; ")).toStdString()
            << "\nits steps (KELVOR_WALK_SEED=" << seed_ << " KELVOR_WALK_STEPS=" << std::min(step_, steps)
            << " take them again):\n";
        if (!goOn) fields(&log_);
        for (const QString& s : log_) out << "  " << s.toStdString() << "\n";
        ADD_FAILURE() << out.str();
        return false;
    }

  private:
    // What every field shows, whether the program holds a refused entry in it, what the walk
    // typed and what the master holds: a line each, after the step that faulted.
    void fields(QStringList* to) const {
        for (size_t i = 0; i < entries_.size(); ++i) {
            QWidget* w = shownField(static_cast<int>(i));
            *to << QStringLiteral("     the %1's %2: %3%4%5, master \"%6\"")
                       .arg(kWalkKinds[walkFields()[i].kind].name, walkFields()[i].name,
                            w ? "\"" + textOf(w) + "\"" : QStringLiteral("[not shown]"),
                            w && ui::HoldsRefusedEntry(w) ? QStringLiteral(" refused") : QString(),
                            entries_[i].refused ? QStringLiteral(" (typed refused)") : QString(),
                            masterValue(static_cast<int>(i)));
        }
    }
    // After a log-off or an exit that ran through: every window shut, the program's shown
    // again, Anna logged on again and the three clients opened again, the walk knowing
    // nothing typed.
    bool startAgain() {
        lost_ = false;
        for (ui::Form* f : ui::LoadedForms()) f->Unload();
        quiet();
        // Exit's Yes that ran through closed the program's window: it is started again.
        if (!t_.showWindow(!t_.Window().isVisible())) return false;
        if (!RefusedEntryWalk::logOn()) return false;
        for (int k = 0; k < 3; ++k)
            if (!t_.open(k)) return false;
        for (Entry& e : entries_) e = {};
        syncProperties();
        log_ << QStringLiteral("   (logged on again, the clients opened again)");
        return true;
    }
    // After a fault: the walk knows what the program shows, to go on from there.
    void resync() {
        for (size_t i = 0; i < entries_.size(); ++i) {
            QWidget* w = shownField(static_cast<int>(i));
            // A refused entry typed and not yet told is the program's to judge: still as typed,
            // it still stands.
            const bool untold = w && entries_[i].refused && textOf(w) == entries_[i].typed;
            entries_[i] = w ? Entry{ui::HoldsRefusedEntry(w) || untold, textOf(w)} : Entry{};
        }
        syncProperties();
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    template <class T> const T& pickOf(const std::vector<T>& v) {
        return v[static_cast<size_t>(pick(static_cast<int>(v.size())))];
    }
    const QString& pickOf(const QStringList& v) { return v[pick(static_cast<int>(v.size()))]; }
    void note(const QString& what) {
        log_ << QStringLiteral("%1: %2").arg(step_).arg(what);
        if (trace_) std::cout << log_.back().toStdString() << std::endl;
    }
    void fail(const QString& what) {
        if (fault_.isEmpty()) fault_ = what;
    }
    QString boxesSaid() const { return boxes_.Texts().join(QStringLiteral(" | ")); }

    static const WalkField& field(int i) { return walkFields()[static_cast<size_t>(i)]; }
    // The field's widget when its window is shown (none else).
    static QWidget* shownField(int i) {
        for (ui::Form* f : ui::LoadedForms()) {
            if (!f->isVisible()) continue;
            QWidget* w = field(i).widget();
            if (formOf(w) == f) return w;
        }
        return nullptr;
    }
    bool refusedStands(int kind) const {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (walkFields()[i].kind == kind && entries_[i].refused && shownField(static_cast<int>(i))) return true;
        return kind == 1 && rentRefused();
    }
    bool anyRefused() const {
        for (int k = 0; k < 3; ++k)
            if (refusedStands(k)) return true;
        return false;
    }

    // Waits until every box is answered and no menu is open.
    void quiet() {
        display::WaitUntil([this] { return boxes_.Idle() && !QApplication::activePopupWidget(); },
                           "the boxes to be answered");
        display::Settle();
    }

    // The window brought to the front as a click on its title does.
    static void toFront(ui::Form* f) {
        QMdiSubWindow* sub = f->SubWindow();
        if (!sub || !sub->mdiArea()) {
            display::Activate(f);
            return;
        }
        sub->mdiArea()->setActiveSubWindow(sub);
        // A box the activation brought (a field's message) holds it until answered; the bound
        // is only so that a window that never comes to the front does not hold the walk.
        QElapsedTimer clock;
        clock.start();
        while (sub && sub->mdiArea() && sub->mdiArea()->activeSubWindow() != sub && clock.elapsed() < 60000) {
            QEventLoop loop; // what comes next, or a short while
            QTimer::singleShot(10, &loop, &QEventLoop::quit);
            loop.exec();
            if (QApplication::activeModalWidget()) clock.start();
        }
    }

    // The field's window shown (by its menu item when it is not) and in front, the tab page
    // that holds the field chosen, and the keyboard given to the field by a click.
    QWidget* reach(int i) {
        const WalkField& f = field(i);
        // A window's command over an untold refused entry tells it and stops; told, the entry
        // stands and the command goes on, as the user chooses it again (once for each such
        // entry: the one being typed and the one left for the menu bar).
        for (int tries = 0; tries < 4 && !shownField(i); ++tries) {
            t_.Window().RunItem(f.window);
            quiet();
        }
        QWidget* widget = shownField(i);
        if (!widget) {
            QAction* item = t_.Window().Item(f.window);
            fail(QStringLiteral("%1's window is not shown by %2 (%3): %4")
                     .arg(f.name, f.window,
                          item && item->isEnabled() && item->isVisible() ? QStringLiteral("live")
                                                                         : QStringLiteral("shut"),
                          boxesSaid()));
            return nullptr;
        }
        for (QWidget* p = widget; p; p = p->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
                if (tabs->indexOf(p) >= 0) tabs->setCurrentWidget(p);
        QPointer<QWidget> target = widget;
        QElapsedTimer sinceClick;
        // A click into the field; again when the window was not yet in front, or another
        // field's message took it back (answered, the click is given again).
        const bool reached = display::WaitUntil(
            [&] {
                if (!target) return true;
                if (QApplication::focusWidget() == target) return true;
                if (!boxes_.Idle()) return false;
                if (!sinceClick.isValid() || sinceClick.elapsed() > 1000) {
                    toFront(formOf(target));
                    display::Click(target);
                    sinceClick.start();
                }
                return false;
            },
            "the field to have the keyboard");
        if (!target || !reached) {
            fail(QStringLiteral("%1 could not be given the keyboard").arg(f.name));
            return nullptr;
        }
        return target;
    }

    // Text typed over what the field holds.
    void typeInto(int i, const QString& text) {
        QWidget* widget = reach(i);
        if (!widget) return;
        display::Key(QStringLiteral("ctrl+a"));
        if (text.isEmpty())
            display::Key(QStringLiteral("BackSpace"));
        else
            display::Type(text);
        QPointer<QWidget> g = widget;
        if (!display::WaitUntil([&] { return !g || textOf(g) == text || !boxes_.Idle(); }, "the typing to arrive") ||
            !g || textOf(g) != text)
            fail(QStringLiteral("typed \"%1\" into %2, which shows \"%3\"")
                     .arg(text, field(i).name, g ? textOf(g) : QStringLiteral("[closed]")));
    }

    // ---- the steps

    // The boxes' record emptied and the answers every step gives set again.
    void resetBoxes() {
        boxes_.Clear();
        boxes_.Answer(kSaved, QMessageBox::Yes); // keep working with the client
        boxes_.Answer("Do you want to Log Off now and then exit?", QMessageBox::Yes);
        boxes_.Answer("SAVE your DATA", QMessageBox::Yes);
    }

    void takeOne() {
        resetBoxes();
        const int before = static_cast<int>(log_.size());
        step();
        // What the step was told, on its line.
        if (static_cast<int>(log_.size()) > before && !boxes_.Record().empty())
            log_.back() += QStringLiteral(" [told: %1]").arg(boxes_.Titles().join(QStringLiteral(", ")).simplified());
    }

    void step() {
        if (pick(100) < 18) return propertiesStep();
        const int r = pick(100);
        if (r < 28)
            typeStep();
        else if (r < 36)
            otherWindowStep();
        else if (r < 44)
            bringBackStep();
        else if (r < 52)
            lettersStep();
        else if (r < 58)
            calculateStep();
        else if (r < 80)
            saveStep();
        else if (r < 88)
            correctStep();
        else if (r < 94)
            escStep();
        else
            initialiseStep();
    }

    void typeStep() {
        const int i = pick(static_cast<int>(walkFields().size()));
        const bool refused = pick(2) == 0;
        const QString text = pickOf(refused ? field(i).refused : field(i).accepted);
        note(QStringLiteral("type %1 \"%2\" into the %3's %4")
                 .arg(refused ? "refused" : "accepted", text, kWalkKinds[field(i).kind].name, field(i).name));
        typeInto(i, text);
        entries_[static_cast<size_t>(i)] = {refused, text};
        quiet();
    }

    std::vector<ui::Form*> shownWindows() const {
        std::vector<ui::Form*> shown;
        for (ui::Form* f : ui::LoadedForms())
            if (f->isVisible() && f->SubWindow()) shown.push_back(f);
        return shown;
    }

    // Another window made the active one: a client's window, or the monthly PAYE check,
    // which is no client's.
    void otherWindowStep() {
        QWidget* focus = QApplication::focusWidget();
        std::vector<ui::Form*> others;
        for (ui::Form* f : shownWindows())
            if (f != formOf(focus)) others.push_back(f);
        if (others.empty() || pick(3) == 0) {
            note(QStringLiteral("the monthly PAYE check made the active window"));
            t_.Window().RunItem(QStringLiteral("Monthly"));
            quiet();
            toFront(&ui::Get<paye::frmMonthly>());
        } else {
            ui::Form* f = pickOf(others);
            note(QStringLiteral("another window, %1, made the active one").arg(f->objectName()));
            toFront(f);
        }
        quiet();
    }

    // A window that holds an entry of the walk brought back to the front.
    void bringBackStep() {
        std::vector<ui::Form*> typed;
        for (size_t i = 0; i < entries_.size(); ++i)
            if (!entries_[i].typed.isEmpty())
                if (QWidget* w = shownField(static_cast<int>(i))) typed.push_back(formOf(w));
        if (typed.empty()) typed = shownWindows();
        if (typed.empty()) return typeStep();
        ui::Form* f = pickOf(typed);
        note(QStringLiteral("%1 brought back to the front").arg(f->objectName()));
        toFront(f);
        quiet();
    }

    // One or two menu letters, each followed by one or two Escapes.
    void lettersStep() {
        const QStringList letters = {"alt+f", "alt+e", "alt+r", "alt+t", "alt+c", "alt+n"};
        const int n = 1 + pick(2);
        QStringList said;
        std::vector<std::pair<QString, int>> keys;
        for (int j = 0; j < n; ++j) {
            keys.push_back({pickOf(letters), 1 + pick(2)});
            said << QStringLiteral("%1 then %2 Escape").arg(keys.back().first).arg(keys.back().second);
        }
        note(QStringLiteral("menu letters: ") + said.join(QStringLiteral(", ")));
        for (const auto& [letter, escapes] : keys) {
            display::KeyTaken(letter, letter.back().toUpper().unicode());
            // A letter a window's button has (Calculate's Alt+C) presses the button, and a
            // menu letter over an untold entry may bring its message: no menu to escape.
            if (!QApplication::activePopupWidget()) {
                log_.back() += QStringLiteral(" (%1 opened no menu)").arg(letter);
                quiet();
                continue;
            }
            for (int e = 0; e < escapes; ++e) display::KeyTaken(QStringLiteral("Escape"), Qt::Key_Escape);
            quiet();
        }
    }

    void calculateStep() {
        struct Calc {
            const char* window;
            std::function<QWidget*()> button;
            bool shown;
        };
        const std::vector<Calc> calcs = {
            {"Page2", [] { return ui::Get<individual::frmIncome>().cmdCalculate; },
             ui::IsLoaded<individual::frmIncome>() && ui::Get<individual::frmIncome>().isVisible()},
            {"mnuTrustIncExp", [] { return ui::Get<trust::frmTrustIncExp>().cmdCalculate; },
             ui::IsLoaded<trust::frmTrustIncExp>() && ui::Get<trust::frmTrustIncExp>().isVisible()},
        };
        const Calc& c = pickOf(calcs);
        note(QStringLiteral("Calculate of %1").arg(c.window));
        for (int tries = 0; tries < 4 && !c.shown && !formOf(c.button())->isVisible(); ++tries) {
            t_.Window().RunItem(c.window);
            quiet();
        }
        QPointer<QWidget> button = c.button();
        toFront(formOf(button));
        quiet();
        if (!button || !button->isVisible()) return fail(QStringLiteral("no Calculate to press"));
        // The button's own click; a field's message on the way takes it, and it is pressed
        // again once answered, as a user does.
        bool released = false;
        struct Seen : QObject {
            bool* at;
            QPointer<QWidget> b;
            bool eventFilter(QObject* o, QEvent* e) override {
                if (o == b && e->type() == QEvent::MouseButtonRelease) *at = true;
                return false;
            }
        } seen;
        seen.at = &released;
        seen.b = button;
        // Another program window over the button (the Auto Summary, the PAYE check) takes the
        // click: the user sees it is covered and presses nothing.
        if (QWidget* under = QApplication::widgetAt(button->mapToGlobal(button->rect().center()));
            under != button && !button->isAncestorOf(under)) {
            log_.back() += QStringLiteral(" (the button is covered: not pressed)");
            return;
        }
        // The press leaves the field being typed in: its message, when it refuses the entry,
        // takes the release, and the button is not pressed.
        const size_t told = boxes_.Record().size();
        qApp->installEventFilter(&seen);
        display::Click(button);
        display::WaitUntil([&] { return released || !button || boxes_.Record().size() > told; },
                           "the click to reach the program");
        qApp->removeEventFilter(&seen);
        quiet();
    }

    // A save by a road of a kind; the log-off's save and Exit's Yes only while a refused
    // entry stands somewhere, as they leave the program when they run through.
    void saveStep() {
        enum Road { Menu, Letters, CtrlS, Toolbar, SaveAs, Offline, LogOff, Exit };
        static const char* const names[] = {"its menu clicked",   "its menu letters", "Ctrl+S",
                                            "the toolbar",        "Save As",          "Off-Line Save",
                                            "the log-off's save", "Exit's Yes"};
        Road road = static_cast<Road>(pick(anyRefused() ? 8 : 6));
        int k = pick(3);
        if (road == CtrlS) {
            // Ctrl+S saves the client last worked on: the kind the program is to save.
            const QString item = t_.Window().SaveItemOfWindow(QApplication::focusWidget());
            for (int j = 0; j < 3; ++j)
                if (item == kWalkKinds[j].save) k = j;
        }
        const WalkKind& kind = kWalkKinds[k];
        const bool all = road == LogOff || road == Exit;
        note(all ? QStringLiteral("save by %1").arg(names[road])
                 : QStringLiteral("the %1's save by %2").arg(kind.name, names[road]));
        const std::vector<int> untold = untoldRefused();
        QStringList standing;
        for (int j = 0; j < 3; ++j)
            if (refusedStands(j)) standing << QStringLiteral("the %1's %2").arg(kWalkKinds[j].name, refusedOf(j));
        bool stands[3];
        for (int j = 0; j < 3; ++j) {
            stands[j] = refusedStands(j);
            t_.markUnsaved(j);
        }
        auto windowShown = [&kind] {
            for (ui::Form* f : ui::LoadedForms())
                if (kind.saveAsWindows.contains(f->objectName()) && f->isVisible()) return true;
            return false;
        };
        auto answered = [this] { return !boxes_.Record().empty() && boxes_.Idle(); };
        bool reached = true;
        switch (road) {
        case Menu: clickMenuItem(kind, kind.save); break;
        case Letters: reached = kindsFileMenuByKeys(kind, kind.saveLetter); break;
        case CtrlS: display::Key(QStringLiteral("ctrl+s")); break;
        case Toolbar: clickToolbarButton(kind.saveButton); break;
        case SaveAs: reached = kindsFileMenuByKeys(kind, kind.saveAsLetter); break;
        case Offline: reached = kindsFileMenuByKeys(kind, kind.offlineLetter); break;
        case LogOff: reached = logOffByItsButton(); break;
        case Exit: reached = menuByKeys(QStringLiteral("FileMnu"), {"x"}); break;
        }
        if (!fault_.isEmpty()) return;
        if (!reached) {
            for (int j = 0; j < 3; ++j)
                if (t_.saveMark(j) != "walk|")
                    fail(QStringLiteral("the %1 was stored with no save taken").arg(kWalkKinds[j].name));
            return;
        }
        if (road == SaveAs || road == Offline) {
            if (!display::WaitUntil([&] { return answered() || windowShown(); }, "the save's window or message"))
                return fail(QStringLiteral("the save showed nothing"));
            quiet();
            const bool shown = windowShown() || boxes_.Titles().join(' ').contains(QStringLiteral("[window]"));
            if (stands[k] && shown)
                fail(QStringLiteral("%1 went on over a refused entry of the %2: %3")
                         .arg(names[road], kind.name, refusedOf(k)));
            if (!stands[k] && !shown)
                fail(QStringLiteral("the %1's %2 stopped with nothing of its own refused%3: %4")
                         .arg(kind.name, names[road], toldNow(untold), boxesSaid()));
            closeSaveWindow(kind);
            for (int j = 0; j < 3; ++j)
                if (t_.saveMark(j) != "walk|")
                    fail(QStringLiteral("%1 stored the %2").arg(names[road], kWalkKinds[j].name));
            return;
        }
        // A log-off that runs through with nothing to ask shows no box.
        auto left = [this] { return !data::CD().app.NetworkLoggedOn || !t_.Window().isVisible(); };
        if (!display::WaitUntil([&] { return answered() || (all && left()); }, "the save's message"))
            return fail(QStringLiteral("the save said nothing"));
        quiet();
        if (all) {
            if (!data::CD().app.NetworkLoggedOn || !t_.Window().isVisible()) {
                lost_ = true;
                return fail(
                    QStringLiteral("%1 ran through over a refused entry: %2").arg(names[road], standing.join("; ")));
            }
            for (ui::Form* f : ui::LoadedForms())
                if (f->objectName() == "frmLogOff") f->Unload();
            quiet();
        }
        for (int j = 0; j < 3; ++j) {
            const bool saved = t_.saveMark(j) != "walk|";
            const bool asked = all || j == k;
            if (saved && stands[j])
                fail(QStringLiteral("the %1 was stored over its refused entry: %2")
                         .arg(kWalkKinds[j].name, refusedOf(j)));
            else if (saved && !asked)
                fail(QStringLiteral("the %1's save stored the %2").arg(kind.name, kWalkKinds[j].name));
            else if (saved)
                masterHoldsWhatIsShown(j);
            if (saved && j == 1 && !stands[j]) masterHoldsTheProperties();
            if (!all && asked && !stands[j] && !saved)
                fail(QStringLiteral("the %1's save stored nothing with nothing of its own refused%2: %3")
                         .arg(kind.name, toldNow(untold), boxesSaid()));
        }
        if (!all && stands[k] && boxes_.Showed(kSaved))
            fail(QStringLiteral("said saved over a refused entry: %1").arg(boxesSaid()));
        if (!all && !stands[k] && !boxes_.Showed(kSaved))
            fail(QStringLiteral("the save did not say saved: %1").arg(boxesSaid()));
    }

    // A refused entry corrected where it stands.
    void correctStep() {
        std::vector<int> refused;
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].refused && shownField(static_cast<int>(i))) refused.push_back(static_cast<int>(i));
        if (refused.empty()) return typeStep();
        const int i = pickOf(refused);
        const QString text = pickOf(field(i).accepted);
        note(QStringLiteral("correct the %1's %2 to \"%3\"").arg(kWalkKinds[field(i).kind].name, field(i).name, text));
        typeInto(i, text);
        entries_[static_cast<size_t>(i)] = {false, text};
        quiet();
    }

    // Esc in a field whose refused entry was told: it gives back what the client holds.
    void escStep() {
        std::vector<int> told;
        for (size_t i = 0; i < entries_.size(); ++i)
            if (QWidget* w = shownField(static_cast<int>(i)); entries_[i].refused && w && ui::HoldsRefusedEntry(w))
                told.push_back(static_cast<int>(i));
        if (told.empty()) return correctStep();
        const int i = pickOf(told);
        note(QStringLiteral("Esc in the %1's %2").arg(kWalkKinds[field(i).kind].name, field(i).name));
        QWidget* w = reach(i);
        if (!w) return;
        display::KeyTaken(QStringLiteral("Escape"), Qt::Key_Escape);
        quiet();
        if (ui::HoldsRefusedEntry(w)) return fail(QStringLiteral("Esc left the refused entry standing"));
        // Given back: the field shows what the client holds, which no refused entry is.
        if (textOf(w) == entries_[static_cast<size_t>(i)].typed)
            return fail(QStringLiteral("Esc left the refused entry \"%1\" on the screen, no longer refused").arg(textOf(w)));
        entries_[static_cast<size_t>(i)] = {false, textOf(w)};
    }

    // Initialise of a kind, its question answered Yes or No. When the client was let go, the
    // walk opens client 1 again as the file list would.
    void initialiseStep() {
        const int k = pick(3);
        const bool yes = pick(2) == 0;
        const WalkKind& kind = kWalkKinds[k];
        note(QStringLiteral("the %1's Initialise, answered %2").arg(kind.name, yes ? "Yes" : "No"));
        const bool stood = refusedStands(k);
        const QString standing = refusedOf(k);
        // What the kind's windows show before: a Yes saves what they show.
        std::vector<std::pair<int, QString>> before;
        for (size_t i = 0; i < entries_.size(); ++i)
            if (walkFields()[i].kind == k)
                if (QWidget* w = shownField(static_cast<int>(i))) before.push_back({static_cast<int>(i), textOf(w)});
        for (int j = 0; j < 3; ++j) t_.markUnsaved(j);
        boxes_.Clear();
        boxes_.Answer("have not been saved", yes ? QMessageBox::Yes : QMessageBox::No);
        boxes_.Answer(kSaved, QMessageBox::Yes);
        if (!kindsFileMenuByKeys(kind, kind.initialiseLetter)) return;
        const double was = t_.openNumber(k);
        const std::vector<int> untold = untoldRefused();
        display::WaitUntil([&] { return (!boxes_.Record().empty() && boxes_.Idle()) || t_.openNumber(k) != was; },
                           "the Initialise's question or a new client");
        quiet();
        const bool saved = t_.saveMark(k) != "walk|";
        if (saved && stood)
            return fail(QStringLiteral("Initialise's Yes stored over a refused entry: %1").arg(boxesSaid()));
        if (saved)
            for (const auto& [i, shown] : before)
                if (asStored(shown, field(i).shows) != masterValue(i, was))
                    fail(QStringLiteral("the Yes stored %1 \"%2\" while its window showed \"%3\"")
                             .arg(field(i).name, masterValue(i, was), shown));
        if (t_.openNumber(k) == 1) {
            // The typing in the field being left is judged first: refused, its message stops
            // the command, as any command given over it.
            bool toldFirst = !boxes_.Showed(QStringLiteral("have not been saved"));
            if (toldFirst) {
                toldFirst = false;
                for (int i : untold)
                    if (QWidget* w = shownField(i); w && ui::HoldsRefusedEntry(w)) toldFirst = true;
            }
            if (toldFirst)
                log_.back() += QStringLiteral(" (stopped by the first telling of the entry being left)");
            else if (!(yes && stood))
                fail(QStringLiteral("Initialise kept the client: %1").arg(boxesSaid()));
            return;
        }
        if (yes && stood)
            return fail(QStringLiteral("Initialise's Yes let the client go over a refused entry: %1").arg(standing));
        // A refused entry is typing the client does not hold: never let go without a question.
        if (stood && !boxes_.Showed(QStringLiteral("have not been saved")))
            fail(QStringLiteral("Initialise let the client go over a refused entry without a question: %1")
                     .arg(standing));
        // The new client let go again, and client 1 opened as from the file list.
        for (ui::Form* f : ui::LoadedForms())
            if (app::ClientOfWindow(f) == kind.kind) f->Unload();
        quiet();
        if (!t_.open(k)) return fail(QStringLiteral("the %1 could not be opened again").arg(kind.name));
        for (size_t i = 0; i < entries_.size(); ++i)
            if (walkFields()[i].kind == k) entries_[i] = {};
        if (k == 1) syncProperties();
    }

    // ---- the trust's rental properties

    // What the walk knows of each property: its address and the rent taken into it.
    struct Property {
        QString address;
        double rent = 0;
    };
    static trust::frmPRICalcTrust* propertiesShown() {
        if (!ui::IsLoaded<trust::frmPRICalcTrust>()) return nullptr;
        auto& w = ui::Get<trust::frmPRICalcTrust>();
        return w.isVisible() ? &w : nullptr;
    }
    bool rentRefused() const { return rent_.refused; }
    // What the trust holds, after it was opened again: no entry standing.
    void syncProperties() {
        props_.clear();
        for (const data::TrustRentalProperty& p : data::CD().trust.Properties)
            props_.push_back({p.TAddress, p.TRentIncome});
        rent_ = {};
    }
    QString propertiesSaid() const {
        QStringList list;
        for (const Property& p : props_) list << QStringLiteral("%1 %2").arg(p.address).arg(p.rent, 0, 'f', 0);
        return list.join(QStringLiteral(", "));
    }

    // Back, Forward, Add (the new address typed at once), Delete answered Yes, or a rent typed
    // (Tab: judged there) into the property shown; Esc in a refused rent.
    void propertiesStep() {
        trust::frmPRICalcTrust* w = propertiesShown();
        if (!w) {
            note(QStringLiteral("the trust's rental properties shown"));
            ui::Get<trust::frmPRICalcTrust>().Show();
            quiet();
            if (!(w = propertiesShown())) return fail(QStringLiteral("the rental properties are not shown"));
            toFront(w);
            quiet();
            return;
        }
        data::Trust& t = data::CD().trust;
        const int count = t.TMaxNum(), shown = t.TPropShown;
        enum What { Rent, Back, Forward, Add, Delete, Esc };
        std::vector<What> can;
        if (count > 0) can.insert(can.end(), {Rent, Rent, Delete});
        if (count > 1) can.insert(can.end(), {Back, Forward});
        if (count < 6) can.push_back(Add);
        if (rentRefused()) can.insert(can.end(), {Rent, Esc});
        const What what = pickOf(can);
        toFront(w);
        quiet();
        if (what == Rent) return rentStep(w);
        if (what == Esc) {
            note(QStringLiteral("Esc in the property's rent"));
            if (!display::ClickInto(w->numRentIncome))
                return fail(QStringLiteral("the rent could not be given the keyboard"));
            display::KeyTaken(QStringLiteral("Escape"), Qt::Key_Escape);
            quiet();
            if (ui::HoldsRefusedEntry(w->numRentIncome))
                return fail(QStringLiteral("Esc left the refused rent standing"));
            rent_ = {};
            return;
        }
        static const char* const names[] = {"", "Back", "Forward", "Add", "Delete"};
        note(QStringLiteral("the properties' %1 on property %2 of %3 (%4)")
                 .arg(names[what])
                 .arg(shown)
                 .arg(count)
                 .arg(propertiesSaid()));
        QWidget* button = what == Back      ? w->cmdBack
                          : what == Forward ? w->cmdForward
                          : what == Add     ? w->cmdAdd
                                            : w->cmdDelete;
        if (!button->isEnabled()) return fail(QStringLiteral("%1 is not enabled").arg(names[what]));
        boxes_.Answer(QStringLiteral("Delete"), QMessageBox::Yes);
        const bool stands = rentRefused();
        const int expected = what == Back      ? (shown <= 1 ? count : shown - 1)
                             : what == Forward ? (shown >= count ? 1 : shown + 1)
                             : what == Add     ? count + 1
                                               : ui::RecordPager::NeighbourOf(shown, count - 1);
        const int left = what == Add ? count + 1 : what == Delete ? count - 1 : count;
        display::Click(button);
        display::WaitUntil(
            [&] {
                return (!boxes_.Record().empty() && boxes_.Idle()) ||
                       (!stands && t.TPropShown == expected && t.TMaxNum() == left);
            },
            "the page or the field's message");
        quiet();
        if (stands) {
            if (boxes_.Record().empty()) fail(QStringLiteral("%1 over a refused rent told nothing").arg(names[what]));
            if (t.TPropShown != shown || t.TMaxNum() != count)
                fail(QStringLiteral("%1 over a refused rent moved to property %2 of %3")
                         .arg(names[what])
                         .arg(t.TPropShown)
                         .arg(t.TMaxNum()));
            if (textOf(w->numRentIncome) != rent_.typed || !ui::HoldsRefusedEntry(w->numRentIncome))
                fail(QStringLiteral("%1 did not keep the refused rent \"%2\": shows \"%3\"")
                         .arg(names[what], rent_.typed, textOf(w->numRentIncome)));
            return;
        }
        // Another field's message on the way (an entry left untold elsewhere) takes the click.
        if ((t.TPropShown != expected || t.TMaxNum() != left) && t.TPropShown == shown && t.TMaxNum() == count &&
            !boxes_.Record().empty() && !boxes_.Showed(QStringLiteral("Delete"))) {
            log_.back() += QStringLiteral(" (a message took the click: nothing moved)");
            return;
        }
        if (t.TPropShown != expected || t.TMaxNum() != left)
            return fail(QStringLiteral("%1 shows property %2 of %3, not %4 of %5: %6")
                            .arg(names[what])
                            .arg(t.TPropShown)
                            .arg(t.TMaxNum())
                            .arg(expected)
                            .arg(left)
                            .arg(boxesSaid()));
        if (what == Delete) props_.erase(props_.begin() + (shown - 1));
        if (what != Add) {
            if (t.TMaxNum() > 0 && w->txtAddDesc->text() != props_[static_cast<size_t>(t.TPropShown - 1)].address)
                fail(QStringLiteral("property %1 shows the address \"%2\", not \"%3\"")
                         .arg(t.TPropShown)
                         .arg(w->txtAddDesc->text(), props_[static_cast<size_t>(t.TPropShown - 1)].address));
            return;
        }
        // The new property's address typed at once: the keyboard is in it.
        const QString address = QStringLiteral("Flat %1").arg(++added_);
        if (!display::WaitUntil([w] { return QApplication::focusWidget() == w->txtAddDesc; },
                                "the focus in the address"))
            return fail(QStringLiteral("Add left the keyboard out of the new property's address"));
        display::Type(address);
        if (!display::WaitUntil([&] { return w->txtAddDesc->text() == address; }, "the address typed"))
            return fail(QStringLiteral("the address typed at once shows \"%1\"").arg(w->txtAddDesc->text()));
        display::Key(QStringLiteral("Tab"));
        quiet();
        props_.push_back({address, 0});
    }

    void rentStep(trust::frmPRICalcTrust* w) {
        data::Trust& t = data::CD().trust;
        const bool refused = !rentRefused() ? pick(2) == 0 : pick(3) == 0;
        static const QStringList kRefused = {"8OOOO", "12a"}, kAccepted = {"80000", "1500", "0"};
        const QString text = pickOf(refused ? kRefused : kAccepted);
        note(QStringLiteral("type %1 \"%2\" into the rent of property %3 (%4), then Tab")
                 .arg(refused ? "refused" : "accepted", text)
                 .arg(t.TPropShown)
                 .arg(props_[static_cast<size_t>(t.TPropShown - 1)].address));
        QPointer<QWidget> f = w->numRentIncome;
        if (!display::ClickInto(f)) return fail(QStringLiteral("the rent could not be given the keyboard"));
        display::Key(QStringLiteral("ctrl+a"));
        display::Type(text);
        if (!display::WaitUntil([&] { return !f || textOf(f) == text; }, "the typing to arrive") || textOf(f) != text)
            return fail(QStringLiteral("typed \"%1\" into the rent, which shows \"%2\"").arg(text, textOf(f)));
        display::Key(QStringLiteral("Tab"));
        quiet();
        if (refused) {
            rent_ = {true, text};
            if (!ui::HoldsRefusedEntry(f)) fail(QStringLiteral("the rent \"%1\" was not refused").arg(text));
            return;
        }
        rent_ = {};
        props_[static_cast<size_t>(t.TPropShown - 1)].rent = text.toDouble();
        if (ui::HoldsRefusedEntry(f)) fail(QStringLiteral("the rent \"%1\" was refused").arg(text));
    }

    // After the trust's save: every property of the master holds what was typed and taken
    // into that property, and none holds another's.
    void masterHoldsTheProperties() {
        const QString& m = t_.masters[1];
        const double number = t_.openNumber(1);
        const int stored = RefusedEntryWalk::Value(
                               m, QString("SELECT COUNT(*) FROM TrustPropRentDetails WHERE TDCLNO = %1").arg(number))
                               .toInt();
        if (stored != static_cast<int>(props_.size()))
            return fail(QStringLiteral("the master holds %1 properties, the walk %2 (%3)")
                            .arg(stored)
                            .arg(props_.size())
                            .arg(propertiesSaid()));
        for (size_t k = 0; k < props_.size(); ++k) {
            const QString where =
                QString("FROM TrustPropRentDetails WHERE TDCLNO = %1 AND TPropNum = %2").arg(number).arg(k + 1);
            const QString address = RefusedEntryWalk::Value(m, "SELECT COALESCE(TAddress, '') " + where).toString();
            const double rent = RefusedEntryWalk::Value(m, "SELECT COALESCE(TRentIncome, 0) " + where).toDouble();
            if (address != props_[k].address || rent != props_[k].rent)
                fail(QStringLiteral("the master's property %1 holds %2 %3, not %4 %5")
                         .arg(k + 1)
                         .arg(address)
                         .arg(rent, 0, 'f', 0)
                         .arg(props_[k].address)
                         .arg(props_[k].rent, 0, 'f', 0));
        }
    }

    // ---- the oracle

    // What the master holds for the field, of the client `number` (the open one when none).
    QString masterValue(int i, std::optional<double> number = {}) const {
        const WalkField& f = field(i);
        const int k = f.kind;
        return storedAs(RefusedEntryWalk::Value(t_.masters[k], QString("SELECT %1 FROM %2 WHERE %3 = %4")
                                                                   .arg(f.column, f.table, f.key)
                                                                   .arg(number.value_or(t_.openNumber(k)))),
                        f.shows);
    }
    // The kind's refused entries, each with whether its page is in front.
    QString refusedOf(int k) const {
        QStringList list;
        for (size_t i = 0; i < entries_.size(); ++i)
            if (QWidget* w = shownField(static_cast<int>(i)); w && walkFields()[i].kind == k && entries_[i].refused)
                list << QStringLiteral("%1 \"%2\"%3%4")
                            .arg(walkFields()[i].name, textOf(w),
                                 ui::HoldsRefusedEntry(w) ? QString() : QStringLiteral(" (not yet told)"),
                                 w->isVisible() ? QString() : QStringLiteral(" (its page behind another)"));
        return list.join(QStringLiteral(", "));
    }
    // Of the fields `untold` before a step, those the step told: " (told: ...)", or "".
    QString toldNow(const std::vector<int>& untold) const {
        QStringList list;
        for (int i : untold)
            if (QWidget* w = shownField(i); w && ui::HoldsRefusedEntry(w))
                list << QStringLiteral("the %1's %2").arg(kWalkKinds[field(i).kind].name, field(i).name);
        return list.isEmpty() ? QString() : QStringLiteral(", stopped by %1 typed, not yet told,").arg(list.join(", "));
    }
    // The fields holding a refused entry the program has not yet told.
    std::vector<int> untoldRefused() const {
        std::vector<int> untold;
        for (size_t i = 0; i < entries_.size(); ++i)
            if (QWidget* w = shownField(static_cast<int>(i)); w && entries_[i].refused && !ui::HoldsRefusedEntry(w))
                untold.push_back(static_cast<int>(i));
        return untold;
    }

    void masterHoldsWhatIsShown(int k) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (walkFields()[i].kind != k) continue;
            QWidget* w = shownField(static_cast<int>(i));
            if (!w) continue;
            const QString shown = asStored(textOf(w), walkFields()[i].shows);
            const QString stored = masterValue(static_cast<int>(i));
            if (shown != stored)
                fail(QStringLiteral("after the %1's save the master holds %2 \"%3\" while its window shows \"%4\"")
                         .arg(kWalkKinds[k].name, walkFields()[i].name, stored, textOf(w)));
        }
    }

    // A refused entry is on the screen, as typed, until corrected or given back.
    void check() {
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (!entries_[i].refused) continue;
            QWidget* w = shownField(static_cast<int>(i));
            if (!w) {
                // Its window was closed with it standing: no step of the walk closes one.
                fail(QStringLiteral("the %1's %2 holding \"%3\" is no longer shown")
                         .arg(kWalkKinds[walkFields()[i].kind].name, walkFields()[i].name, entries_[i].typed));
                continue;
            }
            if (textOf(w) != entries_[i].typed)
                fail(QStringLiteral("the %1's %2 shows \"%3\", not the refused \"%4\"")
                         .arg(kWalkKinds[walkFields()[i].kind].name, walkFields()[i].name, textOf(w),
                              entries_[i].typed));
        }
        if (rentRefused()) {
            if (!propertiesShown())
                fail(QStringLiteral("the property's rent holding \"%1\" is no longer shown").arg(rent_.typed));
            else if (textOf(propertiesShown()->numRentIncome) != rent_.typed)
                fail(QStringLiteral("the property's rent shows \"%1\", not the refused \"%2\"")
                         .arg(textOf(propertiesShown()->numRentIncome), rent_.typed));
        }
        if (!t_.Window().isVisible()) fail(QStringLiteral("the program's window is gone"));
    }

    // ---- roads

    void clickMenuItem(const WalkKind& k, const QString& item) {
        QAction* target = t_.Window().Item(item);
        std::vector<QMenu*> chain;
        for (const QString& name : QString(k.menus).split(' '))
            if (QMenu* m = t_.Window().findChild<QMenu*>(name)) chain.push_back(m);
        if (!target || chain.empty()) return fail(QStringLiteral("no menu item ") + item);
        QMenuBar* bar = t_.Window().menuBar();
        QMenu* top = chain.front();
        if (!display::ClickUntil(
                bar, [top] { return top->isVisible(); }, "the menu to open",
                bar->actionGeometry(top->menuAction()).center()))
            return fail(QStringLiteral("the menu did not open"));
        for (size_t i = 0; i < chain.size(); ++i) {
            QMenu* m = chain[i];
            if (!display::WaitUntil([m] { return m->isVisible(); }, "the menu to open"))
                return fail(QStringLiteral("the menu did not open"));
            QAction* next = i + 1 < chain.size() ? chain[i + 1]->menuAction() : target;
            display::Click(m, m->actionGeometry(next).center());
        }
    }
    // A menu item reached on the keyboard: Alt+F opens File, Right goes along the bar to the
    // menu named first in `menus` (whose own letter a window's button may take: Calculate's
    // Alt+C, Next's Alt+N), each submenu is opened by its letter, then `letter` is pressed.
    // False when the item was not reached: Alt+F over a refused entry not yet told may tell
    // it instead of opening the menu (noted on the step's line).
    bool menuByKeys(const QString& menus, const QStringList& letters) {
        std::vector<QMenu*> chain;
        for (const QString& name : menus.split(' '))
            if (QMenu* m = t_.Window().findChild<QMenu*>(name)) chain.push_back(m);
        // A window whose button has the letter F (the properties' Forward) takes Alt+F for it,
        // as a window's own letter does: the keys are given from another window.
        // (Just after a message box no field has the focus: the window in front is asked.)
        QWidget* front = QApplication::focusWidget();
        if (!front)
            if (auto* area = t_.Window().findChild<QMdiArea*>(); area && area->activeSubWindow())
                front = area->activeSubWindow()->widget();
        if (ui::Form* f = formOf(front); f && hasLetterF(f)) {
            ui::Form* other = nullptr;
            for (ui::Form* g : shownWindows())
                if (!hasLetterF(g)) other = g;
            if (!other) {
                t_.Window().RunItem(QStringLiteral("Monthly"));
                quiet();
                other = &ui::Get<paye::frmMonthly>();
            }
            log_.back() +=
                QStringLiteral(" (Alt+F is %1's button: given from %2)").arg(f->objectName(), other->objectName());
            toFront(other);
            quiet();
        }
        // A box told while the key is taken may be shown and answered inside the wait (its own
        // modal loop): the record of the boxes says it came.
        const size_t toldBefore = boxes_.Record().size();
        display::Key(QStringLiteral("alt+f"));
        auto told = [&] { return !boxes_.Idle() || boxes_.Record().size() > toldBefore; };
        if (!display::WaitUntil([&] { return QApplication::activePopupWidget() || told(); },
                                "the File menu to open")) {
            fail(QStringLiteral("Alt+F opened no menu"));
            return false;
        }
        if (told()) {
            quiet();
            if (QApplication::activePopupWidget()) display::KeyTaken(QStringLiteral("Escape"), Qt::Key_Escape);
            log_.back() += QStringLiteral(" (Alt+F told an entry; no menu)");
            return false;
        }
        QMenu* top = chain.front();
        for (int i = 0; i < 12 && QApplication::activePopupWidget() != top; ++i)
            display::KeyTaken(QStringLiteral("Right"), Qt::Key_Right);
        if (QApplication::activePopupWidget() != top) {
            fail(QStringLiteral("the arrows did not reach %1 (%2 open)")
                     .arg(menus, QApplication::activePopupWidget() ? QApplication::activePopupWidget()->objectName()
                                                                   : QStringLiteral("no menu")));
            return false;
        }
        for (size_t i = 1; i < chain.size(); ++i) {
            display::Key(letters.value(static_cast<int>(i) - 1));
            QMenu* sub = chain[i];
            if (!display::WaitUntil([sub] { return sub->isVisible(); }, "the submenu to open")) {
                fail(QStringLiteral("no submenu ") + sub->objectName());
                return false;
            }
        }
        display::Key(letters.back());
        return true;
    }
    static bool hasLetterF(const ui::Form* f) {
        for (const QAbstractButton* b : f->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled() && b->text().contains(QLatin1String("&F"), Qt::CaseInsensitive))
                return true;
        return false;
    }
    bool kindsFileMenuByKeys(const WalkKind& k, const char* letter) {
        return menuByKeys(QString::fromLatin1(k.menus),
                          QString(k.menus).contains(' ') ? QStringList{"f", letter} : QStringList{letter});
    }
    // The kind's Save As or Off-Line Save window shut by its Cancel, as the user leaves it.
    void closeSaveWindow(const WalkKind& k) {
        for (ui::Form* f : ui::LoadedForms()) {
            if (!k.saveAsWindows.contains(f->objectName()) || !f->isVisible()) continue;
            QPointer<ui::Form> window = f;
            QWidget* cancel = f->findChild<QWidget*>(QStringLiteral("cmdCancel"));
            if (!cancel) {
                fail(f->objectName() + QStringLiteral(" has no Cancel"));
                continue;
            }
            if (!display::ClickUntil(
                    cancel, [window] { return !window || !window->isVisible(); }, "the window to shut"))
                fail(f->objectName() + QStringLiteral(" did not shut on Cancel"));
            break;
        }
        quiet();
    }
    void clickToolbarButton(const QString& key) {
        QToolBar* bar = t_.Window().Toolbar2();
        for (QAction* b : bar->actions())
            if (b->objectName() == key) return display::Click(bar->widgetForAction(b));
        fail(QStringLiteral("no toolbar button ") + key);
    }
    static bool loaded(const char* name) {
        for (ui::Form* f : ui::LoadedForms())
            if (f->objectName() == QLatin1String(name) && f->isVisible()) return true;
        return false;
    }
    // Network, Log Off by its letters, and the log-off window's button pressed when it comes
    // (a refusal of the menu's command shows the field's message instead).
    bool logOffByItsButton() {
        if (!menuByKeys(QStringLiteral("mnuNetWorkUtils"), {"o"})) return false;
        if (!display::WaitUntil([this] { return loaded("frmLogOff") || !boxes_.Record().empty(); },
                                "the log-off window or the field's message")) {
            fail(QStringLiteral("Log Off showed nothing"));
            return false;
        }
        for (ui::Form* w : ui::LoadedForms())
            if (w->objectName() == "frmLogOff" && w->isVisible())
                if (auto* button = w->findChild<QWidget*>("cmdLogOff")) display::Click(button);
        return true;
    }

    RefusedEntryWalk& t_;
    BoxAnswerer& boxes_;
    std::mt19937 rng_;
    unsigned seed_;
    std::vector<Entry> entries_;
    std::vector<Property> props_; // the trust's rental properties as typed and taken
    Entry rent_;                  // the rent field's entry over the property shown
    int added_ = 0;               // properties the walk added
    int step_ = 0;
    QStringList log_;
    QString fault_;
    bool lost_ = false; // the program left the clients (a log-off ran through): no going on
    bool trace_ = qEnvironmentVariableIsSet("KELVOR_WALK_TRACE"); // each step printed as it is taken
};

int fromEnvironment(const char* name, int otherwise) {
    bool ok = false;
    const int v = qEnvironmentVariable(name).toInt(&ok);
    return ok && v > 0 ? v : otherwise;
}

TEST_F(RefusedEntryWalk, EveryStepKeepsTheRefusedEntriesAndSavesOnlyWithoutThem) {
    const unsigned seed = static_cast<unsigned>(fromEnvironment("KELVOR_WALK_SEED", 111));
    const int steps = fromEnvironment("KELVOR_WALK_STEPS", 200);
    std::cout << "the walk: seed " << seed << ", " << steps << " steps" << std::endl;
    Walk walk(*this, boxes, seed);
    EXPECT_TRUE(walk.run(steps, qEnvironmentVariableIsSet("KELVOR_WALK_GO_ON")));
}

} // namespace

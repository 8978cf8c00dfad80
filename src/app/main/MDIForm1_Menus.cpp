// The main window's menu tree and toolbar, with their states when the window is created.
#include "app/main/MDIForm1.h"

#include "app/files/ClientSession.h"
#include "app/main/MDIForm1_States.h"
#include "app/files/RefusedEntries.h"
#include "platform/ui/FocusedEntry.h"

#include <map>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>

namespace app {

QMenu* MDIForm1::AddTopMenu(const QString& name, const QString& caption, unsigned state) {
    QMenu* m = menuBar()->addMenu(caption);
    m->setObjectName(name);
    QAction* a = m->menuAction();
    a->setObjectName(name);
    items_[name] = a;
    menus_[name] = m;
    itemOrder_.push_back(name);
    designState_[name] = state | kSubmenu;
    a->setVisible(!(state & kHidden));
    return m;
}

QMenu* MDIForm1::AddSubmenu(QMenu* menu, const QString& name, const QString& caption, unsigned state) {
    QMenu* m = menu->addMenu(caption);
    m->setObjectName(name);
    QAction* a = m->menuAction();
    a->setObjectName(name);
    items_[name] = a;
    menus_[name] = m;
    itemOrder_.push_back(name);
    designState_[name] = state | kSubmenu;
    a->setVisible(!(state & kHidden));
    a->setEnabled(!(state & kDisabled));
    return m;
}

QAction* MDIForm1::AddItem(QMenu* menu, const QString& name, const QString& caption, const QString& key,
                           unsigned state) {
    QAction* a = nullptr;
    if (caption == "-") {
        a = menu->addSeparator();
    } else {
        a = menu->addAction(caption);
        if (!key.isEmpty()) a->setShortcut(QKeySequence(key));
        if (state & kTicked) {
            a->setCheckable(true);
            a->setChecked(true);
            // The command itself sets and clears the mark: undo the automatic toggle.
            connect(a, &QAction::triggered, this, [this, name, a] {
                a->setChecked(!a->isChecked());
                RunItem(name);
            });
        } else {
            connect(a, &QAction::triggered, this, [this, name] { RunItem(name); });
        }
    }
    a->setObjectName(name);
    a->setVisible(!(state & kHidden));
    items_[name] = a;
    itemOrder_.push_back(name);
    designState_[name] = state | (caption == "-" ? kSeparator : 0u);
    // Until its command is given an item is disabled (separators stay as they are).
    if (caption != "-") a->setEnabled(false);
    return a;
}

void MDIForm1::BuildMenus() {
    // File.
    QMenu* file = AddTopMenu("FileMnu", "  &File ");
    AddItem(file, "New", "I&nitialise", "Ctrl+I");
    AddItem(file, "BROWSE", "&Browse Files", "Ctrl+B");
    AddItem(file, "Retrieve", "Retr&ieve File");
    AddItem(file, "Save", "&Save File"); // Ctrl+S is the main window's (BuildSaveKey)
    AddItem(file, "SavefileAs", "S&ave File As..");
    AddItem(file, "TempOfflineSave", "&Temporary Off-Line Save");
    AddItem(file, "DelRecord", "&Delete File", "Ctrl+D");
    AddItem(file, "ResortData", "Re-s&ort Data", {}, kHidden);
    AddItem(file, "Space", "-", {}, kHidden);
    AddItem(file, "mnuDiary", "Diary", {}, kHidden);
    AddItem(file, "space0", "-");
    QMenu* setup = AddSubmenu(file, "PrintSetup", "Set&up... ");
    AddItem(setup, "Printer", "Printe&r");
    AddItem(setup, "HeadFoot", "&Header && Footer");
    AddItem(setup, "GDIntermediarySetup", "Grendale Intermediary Setup");
    AddItem(setup, "mnuAboutContacts", "&About Contact Details");
    AddItem(file, "space1", "-");
    AddItem(file, "Exit", "E&xit");

    // Network Utilities.
    QMenu* net = AddTopMenu("mnuNetWorkUtils", "   &Network Utilities");
    AddItem(net, "mnuNetWorkBDLocator", "Master &DataBase Locator");
    AddItem(net, "mnuNetworkLogin", "&Log-On to Network");
    AddItem(net, "mnuNetworkLogoff", "Log &Off");
    AddItem(net, "mnuNetworkUsers", "Network &Users");

    // Two top-level items that are commands themselves.
    {
        QAction* wizard = menuBar()->addAction("   Tax Wi&zard ");
        wizard->setObjectName("TaxWizard");
        wizard->setVisible(false);
        wizard->setEnabled(false);
        items_["TaxWizard"] = wizard;
        itemOrder_.push_back("TaxWizard");
        designState_["TaxWizard"] = kHidden;
        connect(wizard, &QAction::triggered, this, [this] { RunItem("TaxWizard"); });
        QAction* video = menuBar()->addAction("   &Video Lectures");
        video->setObjectName("VideoLectures");
        video->setEnabled(false);
        items_["VideoLectures"] = video;
        itemOrder_.push_back("VideoLectures");
        designState_["VideoLectures"] = 0;
        connect(video, &QAction::triggered, this, [this] { RunItem("VideoLectures"); });
    }

    // Edit/Input.
    QMenu* edit = AddTopMenu("EditMnu", "  &Edit/Input  ");
    AddItem(edit, "Page1", "&Personal Details");
    AddItem(edit, "Page2", "&Income Details");
    AddItem(edit, "Page3", "&Deductions && Claims Details");
    AddItem(edit, "Page4", "&Local Business && Trade", {}, kHidden);
    AddItem(edit, "ProvTaxPaid", "Pr&ovisional Tax Paid");
    AddItem(edit, "mnuCompCar", "&Company Car");
    QMenu* car12 = AddSubmenu(edit, "mnuCar12", "&Travel Allowance Menu", kHidden);
    AddItem(car12, "mnuCar1", "&1st Car Allowance");
    AddItem(car12, "mnuCar2", "&2nd Car Allowance");
    QMenu* side = AddSubmenu(edit, "mnuSideCalcs", "\"&Side\" Tax Calculations");
    AddItem(side, "mnuRATaxAdv", "R/F Advantage calculator");
    AddItem(side, "mnuDDLivAnn", "Draw Down Annuity");
    AddItem(side, "CompCar", "&Company Car", {}, kHidden | kDisabled);
    AddItem(side, "mnuCarComparison", "C&ar Comparison");
    AddItem(side, "InvestOpt", "In&vestment Options");
    AddItem(side, "LowIntLoan", "&Low Interest Loan");
    AddItem(side, "CompHouse", "Co&mpany House");
    AddItem(side, "Lumpsums", "Retirement L&umpsums");
    AddItem(side, "mnuEstateDutyEstimator", "Estate Duty Estimator");
    AddItem(side, "KwikTax", "&QuickTax");
    QMenu* fin = AddSubmenu(edit, "mnuFinTools1", "&Financial Tools");
    AddItem(fin, "UnitTrusts", "Unit Trusts");
    AddItem(fin, "mnuInflaPro1", "Inflation Projections");
    AddItem(fin, "mnuLoans1", "Loans");
    AddItem(fin, "mnuLoanBuster1", "Loan Buster");
    AddItem(fin, "mnuLoanComp1", "Loan Comparison");
    AddItem(fin, "mnuLOCap1", "Life of Capital");
    AddItem(fin, "mnuOffShore1", "Offshore Investments");
    AddItem(fin, "mnuDailyBal1", "Daily Balance");
    AddItem(fin, "mnuNomEff1", "Nominal to Effective");
    AddItem(fin, "mnuFormGen1", "Form Generator", {}, kHidden | kDisabled);
    AddItem(fin, "mnuRRR", "Real Rate of Return");

    // Trusts.
    QMenu* trust = AddTopMenu("mnuTrust", "  &Trusts ");
    QMenu* trustFile = AddSubmenu(trust, "mnuTrustFileMain", "&File");
    AddItem(trustFile, "mnuTrustFile(1)", "&Initialise All Trust Details");
    AddItem(trustFile, "mnuTrustFile(2)", "&Browse Trust Files");
    AddItem(trustFile, "mnuTrustFile(3)", "Search For Trust Ass.", {}, kHidden);
    AddItem(trustFile, "mnuTrustFile(4)", "&Save Trust File");
    AddItem(trustFile, "mnuTrustFile(5)", "Save Trust File &As");
    AddItem(trustFile, "mnuTrustFile(6)", "&Temporary Off-Line Save");
    AddItem(trustFile, "mnuTrustFile(7)", "&Delete Trust File");
    QMenu* trustRemote =
        AddSubmenu(trustFile, "mnuTrustFile(8)", "Copy Trust Assessment/s To/From Remote Media", kHidden);
    AddItem(trustRemote, "mnuTrustFileSAveToA(1)", "Save Trust TO     Remote Media");
    AddItem(trustRemote, "mnuTrustFileReadFromA(1)", "Read Trust FROM    Remote Media");
    AddItem(trustFile, "mnuTrustFile(9)", "Import Kelvor2010 Trust Data", {}, kHidden);
    QMenu* trustEdit = AddSubmenu(trust, "mnuTrustEditInput", "&Edit/Input");
    AddItem(trustEdit, "mnuTrustTrustDetails", "Trust &Details ");
    AddItem(trustEdit, "mnuTrustTrusBen", "Trustees/&Beneficiaries");
    AddItem(trustEdit, "mnuTrustIncExp", "&Income/Expenditure");
    AddItem(trustEdit, "mnuTrustProvTaxPaid", "Pr&ovisional Tax Paid ");
    QMenu* trustReport = AddSubmenu(trust, "mnuTrustReport", "&Reports");
    AddItem(trustReport, "mnuTrustReport_Prov", "&Provisional Estimate Report");
    AddItem(trustReport, "mnuTrustReport_Asses", "&Assessment Report");

    // Window: its own items, then the list of the open child windows.
    windowMenu_ = AddTopMenu("Window", "   &Window   ");
    AddItem(windowMenu_, "mnuAutoSummarySettings", "Auto Summary", {}, kTicked);
    AddItem(windowMenu_, "mnuToolBarView", "&View Toolbar", {}, kTicked);
    AddItem(windowMenu_, "mnuTWizTBView", "View Ta&x Wizard Toolbar", {}, kHidden | kTicked);
    AddItem(windowMenu_, "mnuCascade", "&Cascade");
    AddItem(windowMenu_, "mnuIcons", "Arrange &Icons");
    connect(windowMenu_, &QMenu::aboutToShow, this, [this] { UpdateWindowList(); });

    // Reports.
    QMenu* reports = AddTopMenu("Reports", "  &Reports ");
    AddItem(reports, "SSummary", "Assessment &Summary");
    AddItem(reports, "FullAsses", "&Full Assessment");
    AddItem(reports, "ITR12Report", "ITR&12 Report");
    AddItem(reports, "PerEst1", "&Provisional Estimates");
    AddItem(reports, "AnnualTrend", "&Annual Trend");
    AddItem(reports, "UnuseDed", "&Unutilised Deductions");
    AddItem(reports, "SPACE3", "-");
    AddItem(reports, "Calculator", "&Calculator");

    // EMP 10 Check.
    QMenu* irp = AddTopMenu("IrpCheck", "  EM&P 10 Check "); // Alt+E is Edit/Input's
    AddItem(irp, "Annual", "&Annual");
    AddItem(irp, "Monthly", "&Monthly");
    AddItem(irp, "Fortnightly", "&Fortnightly");
    AddItem(irp, "Weekly", "&Weekly");
    AddItem(irp, "Daily", "&Daily");

    // Admin manager.
    QMenu* kam = AddTopMenu("mnuKAM", "KA&M");
    QMenu* pers = AddSubmenu(kam, "mnuPersProv", "&Personal taxpayers");
    AddItem(pers, "mnuKAMCaptureData", "&Capture Data");
    AddItem(pers, "mnuKAMSearch", "KAM &Search");
    QMenu* kamTrusts = AddSubmenu(kam, "mnuKAMTrusts", "&Trusts");
    AddItem(kamTrusts, "mnuKAMTrustsCaptureData", "&Capture Data");
    AddItem(kamTrusts, "mnuKAMTrustsSearch", "KAM &Search");
    QMenu* kamComp = AddSubmenu(kam, "mnuKAMCompanies", "&Companies/cc's");
    AddItem(kamComp, "mnuKAMCompCaptureData", "&Capture Data");
    AddItem(kamComp, "mnuKAMCompSearch", "KAM &Search");

    // Company Tax.
    QMenu* comp = AddTopMenu("mnuCompanyTax", "   &Company Tax");
    QMenu* compFile = AddSubmenu(comp, "mnuCompFileMain", "&File");
    AddItem(compFile, "mnuCompFile(1)", "&Initialise All Company Details");
    AddItem(compFile, "mnuCompFile(2)", "&Browse Company Files");
    AddItem(compFile, "mnuCompFile(3)", "&Save Company File");
    AddItem(compFile, "mnuCompFile(4)", "Save Company File &As");
    AddItem(compFile, "mnuCompFile(5)", "&Temporary Off-Line Save");
    AddItem(compFile, "mnuCompFile(6)", "&Delete Company File");
    AddItem(compFile, "mnuCompFile(7)", "Backup Kelvor2011 Company Database", {}, kHidden);
    AddItem(compFile, "mnuCompFile(8)", "Restore Kelvor2011 Company Database", {}, kHidden);
    QMenu* compRemote =
        AddSubmenu(compFile, "mnuCompFile(9)", "Copy Company Assessment/s To/From Remote Media", kHidden);
    AddItem(compRemote, "mnuCompFileSaveRead(0)", "Save Company TO     Remote Media");
    AddItem(compRemote, "mnuCompFileSaveRead(1)", "Read Company FROM    Remote Media");
    AddItem(compFile, "mnuCompFile(10)", "Import Kelvor2010 Company Data", {}, kHidden);
    QMenu* compEdit = AddSubmenu(comp, "mnuCompEditInput", "&Edit/Input");
    AddItem(compEdit, "mnuCompDetails", "Company &Details ");
    AddItem(compEdit, "mnuCompIncExp", "&Company Financial Review");
    AddItem(compEdit, "mnuCompProvTaxPaid", "Pr&ovisional Tax Paid ");
    QMenu* compReports = AddSubmenu(comp, "mnuCompReports", "&Reports");
    AddItem(compReports, "mnuCompProvEstReport", "&Provisional Estimate Report");
    AddItem(compReports, "mnuCompAssReport", "&Assessment Report");

    // Help.
    QMenu* help = AddTopMenu("help", "   Tax&Help and Support");
    AddItem(help, "Contents", "&Contents and Support");
    AddItem(help, "VideoLectures1", "Video Lectures");
    // The lecture player, offered beside the lecture web page.
    AddItem(help, "mnuVideoPlayer", "Video Lecture &Player");
    AddItem(help, "mnuHelpSearchForHelpOn", "Search For Help On...", {}, kHidden);
    AddItem(help, "space2(2)", "-");
    AddItem(help, "About", "&About  Kelvor20?? Professional...");
    AddItem(help, "mnuKelvTrainCourse", "Kelvor Training Course", {}, kHidden);
}

std::optional<data::Kind> KindSavedBy(const QString& itemName) {
    // Save, Save As and the off-line save of each kind.
    static const std::map<QString, data::Kind> saves{
        {"Save", data::Kind::Person},           {"SavefileAs", data::Kind::Person},
        {"TempOfflineSave", data::Kind::Person}, {"mnuTrustFile(4)", data::Kind::Trust},
        {"mnuTrustFile(5)", data::Kind::Trust}, {"mnuTrustFile(6)", data::Kind::Trust},
        {"mnuCompFile(3)", data::Kind::Company}, {"mnuCompFile(4)", data::Kind::Company},
        {"mnuCompFile(5)", data::Kind::Company},
    };
    if (auto it = saves.find(itemName); it != saves.end()) return it->second;
    return std::nullopt;
}

bool TakeEntriesForItem(const QString& itemName) {
    // A save takes its own kind's entries (and stops on a refused one of its kind): another
    // kind's typing is left as it is. Any other command takes the field being typed in.
    if (const std::optional<data::Kind> kind = KindSavedBy(itemName)) return TakeEntriesForSave(*kind);
    return ui::TakeFocusedEntry();
}

namespace {

// Each kind's Save, which Ctrl+S runs in the kind's windows.
const char* SaveItemOf(data::Kind kind) {
    switch (kind) {
    case data::Kind::Trust: return "mnuTrustFile(4)";
    case data::Kind::Company: return "mnuCompFile(3)";
    case data::Kind::Person: break;
    }
    return "Save";
}

// What the user does in the client windows, for Ctrl+S: a key typed or a click inside one of
// a client's windows is work on that client, and a client's child window coming up (a
// command opened or showed it) is brought to the front by the user (MDIForm1::NoteSaveTarget).
class WorkWatch : public QObject {
  public:
    explicit WorkWatch(MDIForm1* main) : QObject(main), main_(main) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!o->isWidgetType()) return false;
        switch (e->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(e)->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) break;
            [[fallthrough]];
        case QEvent::MouseButtonPress: note(static_cast<QWidget*>(o)); break;
        case QEvent::Show:
            if (qobject_cast<QMdiSubWindow*>(o) && !e->spontaneous()) note(static_cast<QWidget*>(o));
            break;
        case QEvent::Hide:
            if (qobject_cast<QMdiSubWindow*>(o) && !e->spontaneous())
                QMetaObject::invokeMethod(main_, [m = QPointer<MDIForm1>(main_)] { if (m) m->ActivateWindowInFront(); },
                                          Qt::QueuedConnection);
            break;
        default: break;
        }
        return false;
    }

  private:
    void note(const QWidget* w) {
        if (std::optional<data::Kind> k = ClientOfWindow(w)) main_->NoteSaveTarget(*k);
    }
    MDIForm1* main_;
};

} // namespace

void MDIForm1::BuildSaveKey() {
    // Ctrl+S is one shortcut of the main window, live whatever has the keyboard (a field, the
    // menu bar after a menu letter and Escape, the toolbar). The Save item it runs shows the
    // key beside it as text only (its caption): a shortcut of its own would share the key
    // with this one, and Qt answers a key that two actions share with neither.
    auto* key = new QAction(this);
    key->setObjectName("SaveKey");
    key->setShortcut(QKeySequence("Ctrl+S"));
    key->setShortcutContext(Qt::ApplicationShortcut);
    addAction(key);
    connect(key, &QAction::triggered, this, [this] { SaveKey_Press(); });
    auto* watch = new WorkWatch(this);
    watch->setObjectName("SaveKeyWorkWatch");
    qApp->installEventFilter(watch);
    ShowSaveKeyInCaption();
}

void MDIForm1::NoteSaveTarget(data::Kind kind) {
    if (saveTarget_ == kind) return;
    saveTarget_ = kind;
    ShowSaveKeyInCaption();
}

void MDIForm1::NoteSubWindowActivated(QMdiSubWindow* sub) {
    if (!sub || sub->isHidden()) return; // the area's activation of a child not yet shown
    // The area hands the activation on when the window in use closes, hides or is made an
    // icon: the window behind it was not brought to the front by the user. (A window coming
    // up is noted as it shows: WorkWatch.)
    const bool handedOn =
        handingOn_ || (hadActive_ && (!lastActive_ || lastActive_->isHidden() || lastActive_->isMinimized()));
    lastActive_ = sub;
    hadActive_ = true;
    if (handedOn) return;
    if (std::optional<data::Kind> kind = ClientOfWindow(sub)) NoteSaveTarget(*kind);
}

void MDIForm1::ActivateWindowInFront() {
    // A child window closed or hidden: when the area handed the activation to none that is
    // shown, the window now in front is the one in use, with the keyboard where it was in
    // it (the Auto Summary, kept behind, only when no other is shown).
    if (QMdiSubWindow* active = mdi_->activeSubWindow(); active && active->isVisible() && !active->isMinimized())
        return;
    QMdiSubWindow* summary = AutoSummaryLoaded() ? AutoSummary()->SubWindow() : nullptr;
    QMdiSubWindow* front = nullptr;
    const QList<QMdiSubWindow*> order = mdi_->subWindowList(QMdiArea::StackingOrder);
    for (auto it = order.crbegin(); it != order.crend() && !front; ++it)
        if ((*it)->isVisible() && !(*it)->isMinimized() && *it != summary) front = *it;
    if (!front && summary && summary->isVisible() && !summary->isMinimized()) front = summary;
    if (!front) return;
    handingOn_ = true; // not brought to the front by the user: the Save key keeps its target
    mdi_->setActiveSubWindow(front);
    handingOn_ = false;
}

void MDIForm1::ShowSaveKeyInCaption() {
    const QString target = SaveItemOfWindow(QApplication::focusWidget());
    for (const data::Kind kind : {data::Kind::Person, data::Kind::Trust, data::Kind::Company}) {
        QAction* a = Item(SaveItemOf(kind));
        if (!a) continue;
        const QString caption = a->text().section(QLatin1Char('\t'), 0, 0);
        a->setText(target == SaveItemOf(kind) ? caption + QStringLiteral("\tCtrl+S") : caption);
    }
}

QString MDIForm1::SaveItemOfWindow(const QWidget* window) const {
    // The client last worked on or brought to the front, once there is one.
    if (saveTarget_) return SaveItemOf(*saveTarget_);
    std::optional<data::Kind> kind = ClientOfWindow(window);
    // Pressed where no window of a client has the keyboard (the toolbar, nothing at all):
    // the window in use decides.
    if (!kind && mdi_->currentSubWindow()) kind = ClientOfWindow(mdi_->currentSubWindow());
    return SaveItemOf(kind.value_or(data::Kind::Person));
}

void MDIForm1::SaveKey_Press() {
    const QString item = SaveItemOfWindow(QApplication::focusWidget());
    // As its menu item would: nothing while the item, or a menu it is in, is shut (a file
    // window or the log-on window holds the kinds' File menus shut).
    QAction* a = Item(item);
    for (QObject* in = a ? a->parent() : nullptr; auto* menu = qobject_cast<QMenu*>(in); in = menu->parent())
        if (!menu->menuAction()->isEnabled() || !menu->menuAction()->isVisible()) return;
    RunItem(item);
}

const std::vector<ToolbarItem>& ToolbarItems() {
    const QColor person(198, 222, 255), tools(255, 236, 179), reports(214, 240, 200), trust(235, 214, 255),
        company(255, 214, 214), video(220, 220, 220);
    static const std::vector<ToolbarItem> row = {
        {"new", "Initialise", "N", person},
        {"browse", "Browse Files", "B", person},
        {"save", "Save Assessment", "S", person},
        {"", "", "", {}},
        {"persdet", "Personal Details", "PD", person},
        {"income", "Income", "I", person},
        {"deduct", "Deductions && Claims ", "D", person},
        {"provtax", "Provisional Payments", "PP", person},
        {"CompCar", "Company Car", "CC", person},
        {"-", "", "", {}},
        {"sidetax", "\"Side\" Tax Calculations", "ST", tools},
        {"fintools", "Financial Tools", "FT", tools},
        {"-", "", "", {}},
        {"reports", "Reports Menu", "R", reports},
        {"-", "", "", {}},
        {"irp10", "EMP10", "E10", reports},
        {"mscalculator", "MS Calculator", "+-", reports},
        {"-", "", "", {}},
        {"browsetrustfiles", "Browse Trust Files", "BT", trust},
        {"savetrustfile", "Save Trust File", "ST", trust},
        {"taxationoftrusts", "Taxation of Trusts", "T", trust},
        {"-", "", "", {}},
        {"CompBrowse", "Browse Company Files", "BC", company},
        {"CompanySave", "Save Company File", "SC", company},
        {"CompanyTax", "Company Tax", "C", company},
        {"-", "", "", {}},
        {"Video Lectures", "Video Lectures", "VL", video},
    };
    return row;
}

// The toolbar's pictures: a small tile with a short mark, one colour per group of buttons.
QPixmap ButtonPicture(const QString& mark, QColor colour) {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(colour.darker(160));
    p.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 4, 4);
    QFont f("Liberation Sans");
    f.setPixelSize(mark.size() > 2 ? 8 : 10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, mark);
    p.end();
    return pm;
}

namespace {

// The same pictures drawn once and shipped beside the program (ToolbarPicturesFile, a row of
// 24 by 24 tiles in the buttons' order): a start reads one small picture instead of loading
// a bold font and drawing twenty marks. A picture missing, or with another number of tiles
// than there are buttons, leaves the marks to be drawn as above.
QImage ShippedButtonPictures(int buttons) {
    const QString path = os::FindResource(QString::fromLatin1(ToolbarPicturesFile));
    if (path.isEmpty()) return {};
    QImage row(path);
    if (row.size() != QSize(24 * buttons, 24)) return {};
    return row;
}

} // namespace

void MDIForm1::BuildToolbar() {
    toolbar_ = new QToolBar("Toolbar2", this);
    toolbar_->setObjectName("Toolbar2");
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setIconSize(QSize(24, 24));
    toolbar_->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, toolbar_);

    const std::vector<ToolbarItem>& row = ToolbarItems();
    int buttons = 0;
    for (const ToolbarItem& b : row) buttons += b.HasPicture() ? 1 : 0;
    const QImage shipped = ShippedButtonPictures(buttons);
    int tile = 0;
    for (const ToolbarItem& b : row) {
        const QString key = b.key;
        QAction* a = nullptr;
        if (key.isEmpty()) {
            auto* gap = new QWidget(toolbar_);
            gap->setFixedWidth(12);
            a = toolbar_->addWidget(gap);
            a->setEnabled(false);
        } else if (key == "-") {
            a = toolbar_->addSeparator();
        } else {
            const QPixmap picture = shipped.isNull() ? ButtonPicture(b.mark, b.colour)
                                                     : QPixmap::fromImage(shipped.copy(24 * tile, 0, 24, 24));
            ++tile;
            a = toolbar_->addAction(QIcon(picture), QString());
            a->setToolTip(b.tip); // as typed: a tool tip has no access keys
            a->setObjectName(key);
            // A button that pops up a menu is usable at once; one that runs a menu item is
            // enabled with that item's command (SetCommand).
            a->setEnabled(ToolbarPopups().count(key) > 0);
            connect(a, &QAction::triggered, this, [this, key] { Toolbar2_ButtonClick(key); });
        }
        tools_.push_back({key == "-" ? QString() : key, a});
    }
}

QAction* MDIForm1::ToolbarButton(int position) const {
    if (position < 1 || position > static_cast<int>(tools_.size())) return nullptr;
    return tools_[position - 1].action;
}

QString MDIForm1::ToolbarKey(int position) const {
    if (position < 1 || position > static_cast<int>(tools_.size())) return QString();
    return tools_[position - 1].key;
}

void MDIForm1::PopupMenu(const QString& menuName) {
    QMenu* m = Menu(menuName);
    if (!m) return;
    lastPopup_ = m;
    m->popup(QCursor::pos());
}

const std::map<QString, QString>& ToolbarRuns() {
    static const std::map<QString, QString> runs = {
        {"new", "New"},
        {"browse", "BROWSE"},
        {"save", "Save"},
        {"persdet", "Page1"},
        {"income", "Page2"},
        {"deduct", "Page3"},
        {"provtax", "PerEst1"},
        {"CompCar", "mnuCompCar"},
        {"mscalculator", "Calculator"},
        {"browsetrustfiles", "mnuTrustFile(2)"},
        {"savetrustfile", "mnuTrustFile(4)"},
        {"CompBrowse", "mnuCompFile(2)"},
        {"CompanySave", "mnuCompFile(3)"},
        {"Video Lectures", "VideoLectures"},
    };
    return runs;
}

const std::map<QString, QString>& ToolbarPopups() {
    static const std::map<QString, QString> popups = {
        {"sidetax", "mnuSideCalcs"}, {"fintools", "mnuFinTools1"},     {"reports", "Reports"},
        {"irp10", "IrpCheck"},       {"taxationoftrusts", "mnuTrust"}, {"CompanyTax", "mnuCompanyTax"},
    };
    return popups;
}

void MDIForm1::Toolbar2_ButtonClick(const QString& key) {
    // Keys are compared exactly, with case; a key that matches none does nothing.
    if (auto r = ToolbarRuns().find(key); r != ToolbarRuns().end()) {
        // The button runs exactly what choosing the item runs; it tests nothing first but
        // the field being typed in, left as the item's command leaves it (a toolbar button
        // takes no focus).
        if (auto c = commands_.find(r->second); c != commands_.end() && c->second) {
            if (!TakeEntriesForItem(r->second)) return;
            c->second();
        }
        return;
    }
    if (auto p = ToolbarPopups().find(key); p != ToolbarPopups().end()) PopupMenu(p->second);
}

} // namespace app

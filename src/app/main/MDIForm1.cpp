#include "app/main/MDIForm1.h"
#include "app/files/ClientKind.h"
#include "app/files/ClientSession.h"

#include "admin/frmKAMCaptureCards.h"
#include "admin/kam_search_frame.h"
#include "app/main/Calculator.h"
#include "app/files/CompanyFileCommands.h"
#include "app/files/TrustFileCommands.h"
#include "app/help/HelpCommands.h"
#include "app/main/KAMSearchCommands.h"
#include "app/main/UnloadForms.h"
#include "app/main/MDIForm1_States.h"
#include "platform/ui/PictureFile.h"
#include "app/network/NetworkCommands.h"
#include "app/network/frmLogOff.h"
#include "app/files/PersonFileCommands.h"
#include "app/setup/PracticeDetails.h"
#include "app/setup/PrintSetupCommands.h"
#include "app/main/SchemaCalls.h"
#include "app/help/frmAbout.h"
#include "app/help/frmAboutContacts.h"
#include "app/help/frmHelpBrowser.h"
#include "app/main/frmAutoSummary.h"
#include "app/review/frmIT12Report.h"
#include "app/setup/frmIntermediarySetup.h"
#include "calculators/paye_check_window.h"
// Side tax calculators
#include "calculators/frmDDLivAnn.h"
#include "calculators/frmEstateDutyEst.h"
#include "calculators/frmInvestComp.h"
#include "calculators/frmCompCar.h"
#include "calculators/frmFringeBenefits.h"
#include "calculators/frmLOCap.h"
#include "calculators/frmOffShore.h"
#include "calculators/frmRRRNEW.h"
#include "calculators/frmUnitTrusts.h"
#include "calculators/frmKwikTax.h"
#include "calculators/frmLumpSum.h"
#include "calculators/frmRATaxAdv.h"
// The loan tools and the form generator.
#include "calculators/frmFormGen.h"
#include "calculators/frmLoanTools.h"
#include "calculators/frmLoans.h"
#include "company/frmCompanyDetails.h"
#include "company/frmCompanyIncExp.h"
#include "company/frmCompanyProvTaxEstimate.h"
#include "company/frmCompanyProvTaxPaid.h"
#include "company/frmCompanyReport.h"
#include "company/company_print.h"
#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "engine/AssessmentDisplay.h"
#include "engine/Reset.h"
#include "engine/WindowSide.h"
#include "individual/IndividualCommands.h"
#include "individual/UpperWindows.h"
#include "individual/frmIncome.h"
#include "individual/frmCGTCalcIncome.h"
#include "individual/frmItemise.h"
#include "individual/frmMTC_open.h"
#include "individual/frmDeduct.h"
#include "individual/frmPersDetails.h"
#include "individual/frmProvTax.h"
#include "individual/frmProvTaxPaid.h"
#include "platform/os/os.h"
#include "platform/ui/FocusedEntry.h"
#include "platform/ui/Form.h"
#include "platform/ui/HelpHook.h"
#include "platform/ui/Look.h"
#include "platform/ui/Modal.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include "platform/report/PrintDatabase.h"
#include "reports/UpperWindows.h"
#include "reports/disclaimer_print.h"
#include "reports/frmAnnualTrend.h"
#include "reports/frmFullAss.h"
#include "reports/frmSSumm.h"
#include "reports/frmUnUseDed.h"
#include "store/network_session.h"
#include "store/window_side.h"
#include "trust/TrustInput.h"
#include "trust/frmTrustReport.h"

#include <QPainter>
#include <QResizeEvent>
#include <QStatusBar>
#include <QToolBar>

#include <QActionEvent>
#include <QMenuBar>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace app {

namespace {

// The admin manager's capture card that the individual's screens open (admin sits above
// them): set once in the constructor below.
class AdminWindowsForIndividual final : public individual::UpperWindows {
  public:
    ui::Form& KAMPersonalCapture() override { return ui::Get<admin::frmKAMPersonalCapture>(); }
};
AdminWindowsForIndividual& adminWindowsForIndividual() {
    static AdminWindowsForIndividual windows;
    return windows;
}

// The intermediary's question of the final client report (the set-up window sits above the
// reports): set once in the constructor below.
class IntermediaryForReports final : public reports::UpperWindows {
  public:
    void AskIntermediaryOnce() override { app::AskIntermediaryOnce(); }
};
IntermediaryForReports& intermediaryForReports() {
    static IntermediaryForReports windows;
    return windows;
}

MDIForm1*& TheMainWindow() {
    static MDIForm1* w = nullptr;
    return w;
}

// The window-opening commands and their placement at the top left. Which client the
// user's edits in a window mark is the window's own (app::ClientWindows), whatever shows it.
struct OpenerRow {
    bool topLeft;
};
const std::map<QString, OpenerRow>& Openers() {
    static const std::map<QString, OpenerRow> rows = {
        {"Page1", {false}},
        {"Page2", {false}},
        {"Page3", {false}},
        {"ProvTaxPaid", {false}},
        {"mnuCompCar", {false}},
        {"mnuRATaxAdv", {true}},
        {"mnuDDLivAnn", {false}},
        {"mnuCarComparison", {false}},
        {"InvestOpt", {true}},
        {"LowIntLoan", {false}},
        {"CompHouse", {false}},
        {"Lumpsums", {false}},
        {"mnuEstateDutyEstimator", {false}}, // its own steps
        {"KwikTax", {true}},
        {"UnitTrusts", {false}},
        {"mnuInflaPro1", {false}},
        {"mnuLoans1", {false}},
        {"mnuLoanBuster1", {false}},
        {"mnuLoanComp1", {false}},
        {"mnuLOCap1", {false}},
        {"mnuOffShore1", {false}},
        {"mnuDailyBal1", {false}},
        {"mnuNomEff1", {false}},
        {"mnuFormGen1", {false}},
        {"mnuRRR", {false}},
        {"SSummary", {true}},
        {"FullAsses", {true}},
        {"ITR12Report", {true}},
        {"PerEst1", {true}},
        {"AnnualTrend", {true}},
        {"UnuseDed", {true}},
        {"Annual", {false}},
        {"Monthly", {false}},
        {"Fortnightly", {false}},
        {"Weekly", {false}},
        {"Daily", {false}},
        {"mnuVideoPlayer", {false}}, // the lecture player places itself
        {"mnuCompDetails", {false}},
        {"mnuCompIncExp", {false}},
        {"mnuCompProvTaxPaid", {false}},
        {"mnuCompProvEstReport", {false}},
        {"mnuCompAssReport", {false}},
    };
    return rows;
}

// The multiple-document area with the background picture filling it: scaled to cover the
// whole area at every size (the part past the longer side cut off evenly), so a maximised
// or enlarged main window shows no grey margin and no picture left at its old size.
// The picture is the area's property "kelvorPictureFile" (a ui::PictureFile), set by the
// start-up and decoded at the first paint at the size that covers the area (a larger area
// later decodes it again, larger); a picture given whole is the property "kelvorPicture".
class BackgroundArea : public QMdiArea {
  public:
    using QMdiArea::QMdiArea;

  protected:
    // Down to half its size and up, the picture is drawn straight at the size that covers
    // the area, one bilinear pass of the painter over the part being painted: what the
    // toolkit's smooth scaling gives (no pixel more than a few steps of 255 apart) at a
    // sixth of its work, which the first paint of every start waited for, and with no
    // scaled copy to make and keep. Smaller, the smooth scaling averages the pixels a
    // bilinear pass would skip: its copy is made once per size.
    void paintEvent(QPaintEvent* e) override {
        QMdiArea::paintEvent(e);
        const QSize room = viewport()->size();
        const QPixmap picture = pictureCovering(room);
        if (picture.isNull()) return;
        const QSize cover = picture.size().scaled(room, Qt::KeepAspectRatioByExpanding);
        if (cover.isEmpty()) return;
        const QRect place(QPoint((room.width() - cover.width()) / 2, (room.height() - cover.height()) / 2), cover);
        QPainter p(viewport());
        if (cover.width() * 2 >= picture.width() && cover.height() * 2 >= picture.height()) {
            shrunk_ = QPixmap();
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(place, picture);
            return;
        }
        if (shrunkFrom_ != picture.cacheKey() || shrunk_.size() != cover) {
            shrunk_ = picture.scaled(cover, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            shrunkFrom_ = picture.cacheKey();
        }
        p.drawPixmap(place.topLeft(), shrunk_);
    }
    void resizeEvent(QResizeEvent* e) override {
        QMdiArea::resizeEvent(e);
        viewport()->update(); // the whole picture moves and grows, not only the new strip
    }

  private:
    // The picture given whole, else the file's decoded to cover `room` (once per size it
    // needs: a smaller area keeps the larger decoding). A file that no longer decodes shows
    // the plain background, and is not read again at every paint.
    QPixmap pictureCovering(QSize room) {
        const QPixmap whole = property("kelvorPicture").value<QPixmap>();
        if (!whole.isNull()) return whole;
        const auto file = property("kelvorPictureFile").value<ui::PictureFile>();
        if (file.isNull()) return {};
        const QSize cover = file.size().scaled(room, Qt::KeepAspectRatioByExpanding);
        const bool covers = decoded_.width() >= std::min(cover.width(), file.size().width()) &&
                            decoded_.height() >= std::min(cover.height(), file.size().height());
        if (decodedFrom_ != file.path() || (!covers && !decodeFailed_)) {
            const QImage image = file.Covering(cover);
            decodeFailed_ = image.isNull();
            decoded_ = QPixmap::fromImage(image);
            decodedFrom_ = file.path();
        }
        return decoded_;
    }

    QPixmap shrunk_; // the picture at less than half its size, smoothly scaled
    qint64 shrunkFrom_ = 0;
    QPixmap decoded_; // the picture file at the size it was last decoded to
    QString decodedFrom_;
    bool decodeFailed_ = false;
};

// The menu bar's changes held while a MDIForm1::MenuBarChanges lives: the bar's own actions'
// changes are kept from it, and the last one is given it once the last holder goes.
class HeldMenuBarChanges : public QObject {
  public:
    explicit HeldMenuBarChanges(QMenuBar* bar) : QObject(bar), bar_(bar) { bar->installEventFilter(this); }
    void hold() { ++holders_; }
    void release() {
        if (--holders_ > 0 || !changed_) return;
        const QPointer<QAction> last = changed_;
        changed_ = nullptr;
        if (!last || !bar_) return;
        QActionEvent e(QEvent::ActionChanged, last);
        QCoreApplication::sendEvent(bar_, &e);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (holders_ > 0 && watched == bar_ && e->type() == QEvent::ActionChanged && !bar_->isNativeMenuBar()) {
            changed_ = static_cast<QActionEvent*>(e)->action();
            return true;
        }
        return false;
    }

  private:
    QPointer<QMenuBar> bar_;
    QPointer<QAction> changed_;
    int holders_ = 0;
};

// A status bar panel that reports its clicks.
class Panel : public QLabel {
  public:
    Panel(int index, MDIForm1* owner, std::function<void(int)>* handler)
        : QLabel(owner), index_(index), handler_(handler) {
        setObjectName(QString("Panel%1").arg(index));
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setMinimumWidth(40);
        setContentsMargins(4, 0, 4, 0);
    }

  protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        QLabel::mouseReleaseEvent(e);
        if (*handler_) (*handler_)(index_);
    }

  private:
    int index_;
    std::function<void(int)>* handler_;
};

const char* const kProgramTitle = "Kelvor2026";

// The engine's side of the windows: the reset closes the individual's windows, and every
// assessment shows in the status bar and the auto-summary while a main window stands (the
// medical tax credits window shows its part through the engine's default).
class ProgramWindowSide final : public engine::WindowSide {
  public:
    void CloseWindowsOfTheReset() override { app::CloseWindowsOfTheReset(); }
    bool ShowsAssessment() const override { return TheMainWindow() != nullptr; }
    void ShowAssessment(const engine::AssessmentDisplay& d) override {
        if (MDIForm1* w = TheMainWindow()) w->ShowAssessment(d);
    }
};

// What the store asks of the windows (store/window_side.h), answered by the windows: the
// figures each kind's one step forms before its save writes, the
// question before a save of any kind of client replaces another user's newer save, the
// log-off's message for an unload's release that could not be written (the client stays
// held by this log-on, which may open it again), the log-off's save of each changed client
// through its session's save, and the log-off's closing of every client window.
class MainWindowSide final : public store::WindowSide {
  public:
    void FormDerivedFigures(data::Kind kind) override {
        KindOf(kind).formFigures();
    }
    bool ReplaceNewerSave(const store::StoreDescriptor& d, const store::NewerSave& n) override {
        return AskReplaceNewerSave(d, n);
    }
    void ReleaseFailed(const store::ReleaseResult& r) override { ShowFilesNotReleased(r); }
    store::SaveOutcome SaveChangedClient(data::Kind kind) override { return ClientSession::Of(kind).save(); }
    void CloseClientWindows() override { UnloadClientFormsForLogOff(); }
};

} // namespace

MDIForm1* MDIForm1::Instance() { return TheMainWindow(); }

MDIForm1::MenuBarChanges::MenuBarChanges() {
    MDIForm1* main = Instance();
    if (!main || !main->heldMenuBarChanges_) return;
    held_ = main->heldMenuBarChanges_;
    static_cast<HeldMenuBarChanges*>(held_.data())->hold();
}

MDIForm1::MenuBarChanges::~MenuBarChanges() {
    if (auto* changes = static_cast<HeldMenuBarChanges*>(held_.data())) changes->release();
}

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent) {
    TheMainWindow() = this;
    setObjectName("MDIForm1");
    setWindowTitle("Kelvor2026 Professional  NetWork");
    auto* area = new BackgroundArea(this);
    area->setObjectName("MdiArea");
    area->setBackground(QColor(128, 128, 128));
    mdi_ = area;
    // A child window larger than a small screen lets the main window grow only to the
    // screen: the area then scrolls to the rest of it.
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);
    ui::SetMdiArea(mdi_); // child windows live in this area
    heldMenuBarChanges_ = new HeldMenuBarChanges(menuBar());
    BuildMenus();
    BuildSaveKey();
    BuildToolbar();
    BuildStatusBar();
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        NoteSubWindowActivated(sub);
        KeepAutoSummaryBehind(sub);
    });

    // The commands of this subsystem.
    SetCommand("Exit", [this] { Exit_Click(); });
    SetCommand("Calculator", [this] { Calculator_Click(); });
    SetCommand("ResortData", [this] { ResortData_Click(); });
    SetCommand("About", [this] { About_Click(); });
    SetCommand("mnuKelvTrainCourse", [this] { mnuKelvTrainCourse_Click(); });
    SetCommand("mnuAutoSummarySettings", [this] { mnuAutoSummarySettings_Click(); });
    SetCommand("mnuToolBarView", [this] { mnuToolBarView_Click(); });
    SetCommand("mnuCascade", [this] { mnuCascade_Click(); });
    SetCommand("mnuIcons", [this] { mnuIcons_Click(); });
    SetCommand("Printer", [] { OpenPrinterSetup(); });
    SetCommand("HeadFoot", [] { OpenHeadFootWindow(); });
    SetCommand("GDIntermediarySetup", [] { OpenIntermediarySetup(); });
    SetCommand("mnuAboutContacts", [] { OpenAboutContacts(); });

    // The window layer's answers to the layers below it, set here once for the whole run:
    // the engine's window side (the windows the individual's reset closes, the status bar,
    // the auto-summary and the medical window that show every assessment), the store's side
    // (a save over another user's newer save asked, a failed release told, the windows a
    // log-off closes), the help window behind every Help button, the admin manager's
    // capture card that the personal details screen opens, the intermediary's question of
    // the final client report, and the File menus' release of the open client before an
    // admin search. Each throws when reached unset.
    static ProgramWindowSide windowSide;
    engine::SetWindowSide(&windowSide);
    static MainWindowSide storeSide;
    store::SetWindowSide(&storeSide);
    ui::SetHelpOpener([](const QString& topic) { OpenHelpBrowser(topic); });
    individual::SetUpperWindows(&adminWindowsForIndividual());
    reports::SetUpperWindows(&intermediaryForReports());
    SetKAMSearchRelease();

    // Network mode: the Network Utilities menu and the status bar's log-on and log-off panels.
    AddNetworkCommands(*this);

    // Help and video lectures: the help window and the lecture commands.
    AddHelpAndVideoCommands(*this);
    // The individual's Save and Temporary Off-Line Save, and the person's save of the log-off.
    ConnectPersonFileCommands(*this);

    // The input windows of an individual.
    SetWindow("Page1", [] { return &ui::Get<individual::frmPersDetails>(); });
    SetWindow("Page2", [] { return &ui::Get<individual::frmIncome>(); });
    SetWindow("Page3", [] { return &ui::Get<individual::frmDeduct>(); });
    // Provisional tax (the assessment itself works the medical credits out).
    SetWindow("PerEst1", [] { return &ui::Get<individual::frmProvTaxPaid>(); });
    SetWindow("ProvTaxPaid", [] { return &ui::Get<individual::frmProvTax>(); });

    // The trust's input windows.
    SetCommand("mnuTrustTrustDetails", [] { trust::OpenTrustDetails(); });
    SetCommand("mnuTrustTrusBen", [] { trust::OpenTrusteeBenef(); });
    SetCommand("mnuTrustIncExp", [] { trust::OpenTrustIncExp(); });
    SetCommand("mnuTrustProvTaxPaid", [] { trust::OpenProvTaxPaidTrusts(); });
    SetCommand("mnuTrustReport_Asses", [] { trust::OpenTrustReport(); });
    SetCommand("mnuTrustReport_Prov", [] { trust::OpenProvTaxTrust(); });
    // The Trusts menu's File items and the trust's saves of the log-off.
    ConnectTrustFileCommands(*this);

    // The assessment summary; its print checks what is itemised through the main window.
    SetWindow("SSummary", [] { return &ui::Get<reports::frmSSumm>(); });
    // Annual trends and unutilised deductions.
    SetWindow("AnnualTrend", [] { return &ui::Get<reports::frmAnnualTrend>(); });
    SetWindow("UnuseDed", [] { return &ui::Get<reports::frmUnUseDed>(); });
    SetWindow("ITR12Report", [] { return &ui::Get<frmIT12Report>(); });
    SetWindow("FullAsses", [] { return &ui::Get<reports::frmFullAss>(); });

    // The PAYE (EMP10) checks.
    SetWindow("Monthly", [] { return &ui::Get<paye::frmMonthly>(); });
    SetWindow("Weekly", [] { return &ui::Get<paye::frmWeekly>(); });
    SetWindow("Fortnightly", [] { return &ui::Get<paye::frmFortNight>(); });
    SetWindow("Daily", [] { return &ui::Get<paye::frmDaily>(); });
    SetWindow("Annual", [] { return &ui::Get<paye::frmAnnual>(); });

    // The side tax calculators.
    SetWindow("KwikTax", [] { return &ui::Get<calculators::frmKwikTax>(); });
    SetWindow("Lumpsums", [] { return &ui::Get<calculators::frmLumpSum>(); });
    SetWindow("InvestOpt", [] { return &ui::Get<calculators::frmInvestComp>(); });
    SetWindow("mnuRATaxAdv", [] { return &ui::Get<calculators::frmRATaxAdv>(); });
    SetWindow("mnuEstateDutyEstimator", [] { return &ui::Get<calculators::frmEstateDutyEst>(); });
    SetWindow("mnuDDLivAnn", [] { return &ui::Get<calculators::frmDDLivAnn>(); });

    // The vehicle and fringe-benefit calculators.
    SetWindow("mnuCompCar", [] { return &ui::Get<calculators::frmCompCar>(); });
    SetWindow("mnuCarComparison", [] { return &ui::Get<calculators::frmCarComparison>(); });
    SetWindow("CompHouse", [] { return &ui::Get<calculators::frmCompHouse>(); });
    SetWindow("LowIntLoan", [] { return &ui::Get<calculators::frmLowLoan>(); });

    // The loan tools and the form generator.
    SetWindow("mnuLoans1", [] { return &ui::Get<calculators::frmLoans>(); });
    SetWindow("mnuLoanBuster1", [] { return &ui::Get<calculators::frmLoanBuster>(); });
    SetWindow("mnuLoanComp1", [] { return &ui::Get<calculators::frmLoanComp>(); });
    SetWindow("mnuNomEff1", [] { return &ui::Get<calculators::frmNomEffec>(); });
    SetWindow("mnuDailyBal1", [] { return &ui::Get<calculators::frmDayBal>(); });
    SetWindow("mnuInflaPro1", [] { return &ui::Get<calculators::frmInflation>(); });
    SetWindow("mnuFormGen1", [] { return &ui::Get<calculators::frmFormGen>(); });

    // The investment projections.
    SetWindow("mnuLOCap1", [] { return &ui::Get<calculators::frmLOCap>(); });
    SetWindow("mnuOffShore1", [] { return &ui::Get<calculators::frmOffShore>(); });
    SetWindow("UnitTrusts", [] { return &ui::Get<calculators::frmUnitTrusts>(); });
    SetWindow("mnuRRR", [] { return &ui::Get<calculators::frmRRRNEW>(); });

    // The admin manager's searches of taxpayers, trusts and companies.
    AddKAMSearchCommands(*this);

    // The company's return and tax computation (the open company; its file store comes later).
    // The company File menu (its toolbar keys CompBrowse and CompanySave run entries 2 and 3).
    ConnectCompanyFileCommands(*this);
    SetWindow("mnuCompDetails", [] { return &ui::Get<company::frmCompanyDetails>(); });
    SetWindow("mnuCompIncExp", [] { return &ui::Get<company::frmCompanyIncExp>(); });
    SetWindow("mnuCompProvTaxPaid", [] { return &ui::Get<company::frmCompanyProvTaxPaid>(); });
    SetWindow("mnuCompProvEstReport", [] { return &ui::Get<company::frmCompanyProvTaxEstimate>(); });
    SetWindow("mnuCompAssReport", [] { return &ui::Get<company::frmCompanyReport>(); });

    // The admin manager's register cards of the open individual, trust and company.
    SetCommand("mnuKAMCaptureData", [] { admin::ShowCaptureCard(ui::Get<admin::frmKAMPersonalCapture>()); });
    SetCommand("mnuKAMTrustsCaptureData", [] { admin::ShowCaptureCard(ui::Get<admin::frmKAMTrustsCapture>()); });
    SetCommand("mnuKAMCompCaptureData", [] { admin::ShowCaptureCard(ui::Get<admin::frmKAMCompCapture>()); });

    resize(ui::TwipsToPixelsX(15360), ui::TwipsToPixelsY(10800));

    // Every upward interface is set by now: one forgotten above stops the program here,
    // naming its setter, instead of when a user first reaches the button behind it.
    CheckUpwardInterfacesSet();
}

void MDIForm1::CheckUpwardInterfacesSet() {
    (void)engine::Windows();
    (void)store::TheWindowSide();
    ui::RequireHelpOpener();
    (void)individual::Upper();
    (void)reports::Upper();
    (void)admin::ReleaseOfOpenClient();
}

MDIForm1::~MDIForm1() {
    // The window area outlives this part of the object (QWidget's destructor deletes it and
    // its subwindows, which it then reports activated): no call may reach this window then.
    if (mdi_) disconnect(mdi_, nullptr, this, nullptr);
    if (TheMainWindow() == this) {
        TheMainWindow() = nullptr;
        individual::SetUpperWindows(nullptr);
        reports::SetUpperWindows(nullptr);
        if (ui::MdiArea() == mdi_) ui::SetMdiArea(nullptr);
    }
}

void MDIForm1::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar1");
    bar->setSizeGripEnabled(true);
    for (int i = 0; i < 7; ++i) {
        panels_[i] = new Panel(i + 1, this, &panelClick_);
        bar->addPermanentWidget(panels_[i], i == 0 ? 1 : 0);
    }
    panels_[5]->hide(); // panel 6 shows only while a user is logged on
}

QLabel* MDIForm1::StatusPanel(int index) const { return index >= 1 && index <= 7 ? panels_[index - 1] : nullptr; }

void MDIForm1::SetStatusPanelClick(std::function<void(int)> handler) { panelClick_ = std::move(handler); }

QAction* MDIForm1::Item(const QString& name) const {
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second;
}

QMenu* MDIForm1::Menu(const QString& name) const {
    auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

void MDIForm1::RefreshAvailability(const QString& itemName) {
    const bool has = commands_.count(itemName) && commands_.at(itemName);
    if (QAction* a = Item(itemName)) {
        const unsigned state = designState_[itemName];
        if (!(state & (kSubmenu | kSeparator))) a->setEnabled(has && !(state & kDisabled));
    }
    for (const auto& [key, item] : ToolbarRuns()) {
        if (item != itemName) continue;
        for (const ToolEntry& t : tools_)
            if (t.key == key && t.action) t.action->setEnabled(has);
    }
}

void MDIForm1::SetCommand(const QString& itemName, std::function<void()> command) {
    // A name that is no menu item is a wiring fault (a misspelt or renamed item): said at
    // once, when the main window is made, not by a menu item that silently stays grey.
    if (!Item(itemName))
        throw std::logic_error(("MDIForm1::SetCommand: no menu item is named " + itemName).toStdString());
    commands_[itemName] = std::move(command);
    RefreshAvailability(itemName);
}

bool MDIForm1::HasCommand(const QString& itemName) const {
    const auto it = commands_.find(itemName);
    return it != commands_.end() && it->second;
}

void MDIForm1::SetArrayCommand(const QString& arrayName, std::function<void(int)> command) {
    const QString prefix = arrayName + "(";
    bool any = false;
    for (const QString& name : itemOrder_) {
        if (!name.startsWith(prefix) || Menu(name)) continue;
        const int n = name.mid(prefix.size()).chopped(1).toInt();
        SetCommand(name, [command, n] { command(n); });
        any = true;
    }
    if (!any)
        throw std::logic_error(
            ("MDIForm1::SetArrayCommand: no menu items are named " + arrayName + "(n)").toStdString());
}

void MDIForm1::SetWindow(const QString& itemName, std::function<QWidget*()> window) {
    auto row = Openers().find(itemName);
    if (row == Openers().end() || !window)
        throw std::logic_error(("MDIForm1::SetWindow: no window-opening menu item is named " + itemName).toStdString());
    const OpenerRow r = row->second;
    if (itemName == "mnuEstateDutyEstimator") {
        // The estate-duty estimator's own steps: the main window's pointer, no test of
        // the window state, no beep.
        SetCommand(itemName, [this, window] {
            setCursor(Qt::WaitCursor);
            if (QWidget* w = window()) {
                if (auto* f = qobject_cast<ui::Form*>(w)) {
                    f->Show();
                    f->ZOrder();
                } else {
                    QWidget* frame = ChildFrame(w);
                    w->show();
                    frame->show();
                    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame)) mdi_->setActiveSubWindow(sub);
                    frame->raise();
                }
            }
            unsetCursor();
        });
        return;
    }
    SetCommand(itemName, [this, window, r] { OpenChildWindow(window(), r.topLeft); });
}

void MDIForm1::RunItem(const QString& itemName) {
    QAction* a = Item(itemName);
    if (!a || !a->isEnabled() || !a->isVisible()) return;
    auto c = commands_.find(itemName);
    if (c == commands_.end() || !c->second) return;
    // A menu item or its shortcut moves no focus: the field being typed in is left first,
    // so the command sees what the screen shows, or is stopped by the field's refusal. A
    // save takes its own kind's entries: another kind's field is left as it is.
    if (!TakeEntriesForItem(itemName)) return;
    c->second();
}

QWidget* MDIForm1::ChildFrame(QWidget* window) {
    if (!window) return nullptr;
    if (auto* f = qobject_cast<ui::Form*>(window)) {
        if (f->SubWindow()) return f->SubWindow();
        return window;
    }
    if (qobject_cast<QMdiSubWindow*>(window)) return window;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) return sub;
    return window;
}

int MDIForm1::WidthTwips() const { return ui::PixelsToTwipsX(frameGeometry().width()); }
int MDIForm1::HeightTwips() const { return ui::PixelsToTwipsY(frameGeometry().height()); }

namespace {
bool IsMinimised(QWidget* window) {
    if (auto* f = qobject_cast<ui::Form*>(window)) return f->IsMinimized();
    QWidget* frame = MDIForm1::ChildFrame(window);
    return frame && frame->isMinimized();
}
} // namespace

int MDIForm1::OuterWidthTwips(QWidget* window) {
    if (auto* f = qobject_cast<ui::Form*>(window)) return f->Width();
    return ui::PixelsToTwipsX(MDIForm1::ChildFrame(window)->frameGeometry().width());
}
int MDIForm1::OuterHeightTwips(QWidget* window) {
    if (auto* f = qobject_cast<ui::Form*>(window)) return f->Height();
    return ui::PixelsToTwipsY(MDIForm1::ChildFrame(window)->frameGeometry().height());
}

void MDIForm1::PlaceAndShow(QWidget* window, int leftTwips, int topTwips) {
    if (auto* f = qobject_cast<ui::Form*>(window)) {
        f->EnsureLoaded();
        f->Move(leftTwips, topTwips); // refused while minimised or maximised
        f->Show();
        f->ZOrder();
        return;
    }
    QWidget* frame = ChildFrame(window);
    if (!frame->isMinimized() && !frame->isMaximized())
        frame->move(ui::TwipsToPixelsX(leftTwips), ui::TwipsToPixelsY(topTwips));
    window->show();
    frame->show();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame)) mdi_->setActiveSubWindow(sub);
    frame->raise();
}

void MDIForm1::OpenChildWindow(QWidget* window, bool topLeft) {
    ui::Hourglass();
    // Getting the window created and loaded it on first use, before it is placed.
    if (!window) {
        ui::NormalPointer();
        return;
    }
    if (IsMinimised(window)) {
        // It stays minimised where it is; nothing is marked.
        ui::Beep();
    } else {
        // Showing the window changes nothing of the client's: the window marks its client
        // changed when the user edits in it (app::ClientWindows), so a client opened and only
        // looked at asks no question at the next Browse, Retrieve, Initialise, Log Off or Exit.
        auto* f = qobject_cast<ui::Form*>(window);
        if (topLeft) {
            if (f)
                f->Move(0, 0);
            else
                ChildFrame(window)->move(0, 0);
        }
        if (f) {
            f->Show();
            f->ZOrder();
        } else {
            QWidget* frame = ChildFrame(window);
            window->show();
            frame->show();
            if (auto* sub = qobject_cast<QMdiSubWindow*>(frame)) mdi_->setActiveSubWindow(sub);
            frame->raise();
        }
    }
    ui::NormalPointer();
}

void MDIForm1::OpenPersDetails() { RunItem("Page1"); }
void MDIForm1::OpenIncome() { RunItem("Page2"); }

void MDIForm1::Exit_Click() { close(); }

void MDIForm1::Calculator_Click() {
    if (!StartCalculator()) ui::MsgBox(NoCalculatorMessage(), ui::vbOKOnly, kProgramTitle);
}

void MDIForm1::ResortData_Click() {
    ui::Hourglass();
    const auto& app = data::CD().app;
    if (app.ItemiseWindowOpen == 1) individual::OkOpenItemiseGrid();
    if (app.CGTCalcOpen == 1) individual::OkOpenCGTCalculator();
    const schema::ResortResult r = schema::ResortData(app.DbPathPersonWork);
    ui::NormalPointer();
    ui::MsgBox(r.message, ui::vbOKOnly, kProgramTitle);
}

// ---- Child windows of this subsystem ----

frmAutoSummary* MDIForm1::AutoSummary() { return &ui::Get<frmAutoSummary>(); }
bool MDIForm1::AutoSummaryLoaded() const { return ui::IsLoaded<frmAutoSummary>(); }
frmAbout* MDIForm1::About() { return &ui::Get<frmAbout>(); }
frmKelvTrainCourse* MDIForm1::KelvTrainCourse() { return &ui::Get<frmKelvTrainCourse>(); }

void MDIForm1::ShowAutoSummaryTopRight(bool keepWindowInUse) {
    frmAutoSummary* w = AutoSummary();
    QPointer<QMdiSubWindow> inUse = keepWindowInUse ? mdi_->activeSubWindow() : nullptr;
    const bool was = summaryWanted_;
    summaryWanted_ = true; // brought to the front on purpose
    ++summaryAsked_;
    PlaceAndShow(w, WidthTwips() - w->Width() - 300, 0);
    summaryWanted_ = was;
    QMdiSubWindow* summary = w->SubWindow();
    if (!inUse || !summary || inUse == summary || !inUse->isVisible() || inUse->isMinimized()) return;
    // In front, and the window that came up keeps the keyboard: what is typed next is its.
    mdi_->setActiveSubWindow(inUse);
    summary->raise();
}

void MDIForm1::KeepAutoSummaryBehind(QMdiSubWindow* activated) {
    if (!activated || !AutoSummaryLoaded()) return;
    QMdiSubWindow* summary = AutoSummary()->SubWindow();
    if (!summary) return;
    if (activated != summary) {
        // Another window is in use: the summary goes behind every window.
        summary->lower();
        return;
    }
    // The summary itself: kept in front when it was asked for (its toggle, a click on it,
    // its line in the Window menu); when the area only handed it the activation (the window
    // in use was closed), the window that is now in front is the one in use.
    if (summaryWanted_ || QApplication::mouseButtons() != Qt::NoButton) {
        ++summaryAsked_;
        return;
    }
    // After the area has finished handing over (it raises the window it activates).
    QMetaObject::invokeMethod(
        this,
        [this, guard = QPointer<QMdiSubWindow>(summary), asked = summaryAsked_] {
            if (!guard || mdi_->activeSubWindow() != guard || asked != summaryAsked_) return;
            const QList<QMdiSubWindow*> order = mdi_->subWindowList(QMdiArea::StackingOrder);
            for (auto it = order.crbegin(); it != order.crend(); ++it) {
                QMdiSubWindow* other = *it;
                if (other == guard || !other->isVisible() || other->isMinimized()) continue;
                guard->lower();
                handingOn_ = true; // the window in use closed: this one only comes next
                mdi_->setActiveSubWindow(other);
                handingOn_ = false;
                return;
            }
        },
        Qt::QueuedConnection);
}

void MDIForm1::ShowAssessment(const engine::AssessmentDisplay& d) {
    // Panels 3 and 4: the due caption and amount, or hidden (their texts stay).
    if (d.dueVisible) {
        panels_[2]->setText(d.dueCaption);
        panels_[3]->setText(d.dueAmount);
    }
    panels_[2]->setVisible(d.dueVisible);
    panels_[3]->setVisible(d.dueVisible);
    if (d.taxpayerVisible) panels_[1]->setText(d.taxpayerText);
    panels_[1]->setVisible(d.taxpayerVisible);
    // The auto-summary window is written also when hidden; it is created when unloaded
    // but neither shown nor brought to the front here.
    AutoSummary()->ShowAssessment(d);
}

void MDIForm1::About_Click() {
    ui::Hourglass();
    frmAbout* w = About();
    // The contact lines as File, Setup left them, also when the window stayed loaded.
    w->FillContacts(ReadAboutContacts(data::CD().app.DbPathSettings));
    PlaceAndShow(w, (WidthTwips() - w->Width()) / 2, (HeightTwips() - w->Height()) / 2);
    ui::NormalPointer();
}

void MDIForm1::mnuKelvTrainCourse_Click() {
    ui::Hourglass();
    frmKelvTrainCourse* w = KelvTrainCourse();
    if (w->IsMinimized())
        ui::Beep();
    else
        PlaceAndShow(w, (WidthTwips() - w->Width()) / 2, (HeightTwips() - w->Height()) / 2);
    ui::NormalPointer();
}

// ---- Window menu ----

void MDIForm1::mnuAutoSummarySettings_Click() {
    QAction* mark = Item("mnuAutoSummarySettings");
    if (!mark->isChecked()) {
        ShowAutoSummaryTopRight();
        mark->setChecked(true);
    } else {
        // Hidden, not unloaded: the calculation keeps writing into it.
        if (AutoSummaryLoaded()) AutoSummary()->Hide();
        mark->setChecked(false);
    }
}

void MDIForm1::mnuToolBarView_Click() {
    QAction* mark = Item("mnuToolBarView");
    if (mark->isChecked()) {
        toolbar_->setVisible(false);
        mark->setChecked(false);
    } else {
        toolbar_->setVisible(true);
        mark->setChecked(true);
    }
}

void MDIForm1::mnuCascade_Click() {
    // One under the other, each a title bar lower and to the right, the active window last
    // and in front. Every window keeps its size: the area's own cascade would shrink the
    // fixed-size windows to their title bars.
    QMdiSubWindow* active = mdi_->activeSubWindow();
    std::vector<QMdiSubWindow*> order;
    for (QMdiSubWindow* sub : mdi_->subWindowList(QMdiArea::StackingOrder))
        if (!sub->isHidden() && !sub->isMinimized() && sub != active) order.push_back(sub);
    if (active && !active->isHidden() && !active->isMinimized()) order.push_back(active);
    const QSize area = mdi_->viewport()->size();
    int x = 0, y = 0;
    for (QMdiSubWindow* sub : order) {
        if (sub->isMaximized()) sub->showNormal();
        const int step = sub->widget() ? std::max(sub->widget()->geometry().top(), 8) : 24;
        if ((x > 0 && x + sub->width() > area.width()) || (y > 0 && y + sub->height() > area.height())) x = y = 0;
        sub->move(x, y);
        sub->raise();
        x += step;
        y += step;
    }
    if (active && !order.empty() && order.back() == active) mdi_->setActiveSubWindow(active);
}

void MDIForm1::mnuIcons_Click() {
    // The icons of minimised windows go in a row along the bottom of the client area;
    // windows that are not minimised stay where they are.
    int x = 0;
    const int bottom = mdi_->viewport()->height();
    for (QMdiSubWindow* sub : mdi_->subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->isMinimized() || sub->isHidden()) continue;
        const QSize s = sub->size();
        sub->move(x, bottom - s.height());
        x += s.width();
    }
}

void MDIForm1::UpdateWindowList() {
    for (QAction* a : windowList_) {
        windowMenu_->removeAction(a);
        a->deleteLater();
    }
    windowList_.clear();
    QMdiSubWindow* active = mdi_->activeSubWindow();
    int n = 0;
    for (QMdiSubWindow* sub : mdi_->subWindowList(QMdiArea::CreationOrder)) {
        if (sub->isHidden()) continue;
        if (n == 0) windowList_.push_back(windowMenu_->addSeparator());
        ++n;
        QString title = sub->windowTitle();
        title.replace("&", "&&");
        QAction* a = windowMenu_->addAction(QString("&%1 %2").arg(n).arg(title));
        a->setCheckable(true);
        a->setChecked(sub == active);
        QPointer<QMdiSubWindow> target = sub;
        connect(a, &QAction::triggered, this, [this, target] {
            if (!target) return;
            const bool was = summaryWanted_;
            summaryWanted_ = true; // a window chosen from the list is the one wanted
            ++summaryAsked_;
            mdi_->setActiveSubWindow(target);
            target->raise();
            summaryWanted_ = was;
        });
        windowList_.push_back(a);
    }
}

// ---- Public routines ----

void MDIForm1::MAKENEWDB() { schemacalls::MAKENEWDB(); }
void MDIForm1::MAKENEWDB_EXTENDED() { schemacalls::MAKENEWDB_EXTENDED(); }
void MDIForm1::MAKESETUPUT() { schemacalls::MAKESETUPUT(); }
// The intermediary's details (File, Setup) from the working copy, for the disclaimer.
void MDIForm1::GD_Intermediary_Setup() { LoadIntermediary(); }
void MDIForm1::GrendaleDisclaimerPrint() { reports::GrendaleDisclaimerPrint(); }
void MDIForm1::GET_TEMP_PERS_DATA() { app::GET_TEMP_PERS_DATA(); }
void MDIForm1::GET_TEMP_TRUST_DATA() { app::GET_TEMP_TRUST_DATA(); }
void MDIForm1::GET_TEMP_COMPANY_DATA() { app::GET_TEMP_COMPANY_DATA(); }

} // namespace app

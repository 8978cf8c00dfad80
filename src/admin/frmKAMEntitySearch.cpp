#include "admin/frmKAMEntitySearch.h"

#include "data/ClientData.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Progress.h"
#include "platform/vb/vb.h"
#include "store/records/file_commands.h"
#include "store/records/file_state.h"

#include <QStringList>

#include <memory>

namespace admin {

namespace {

const QString crlf = QStringLiteral("\r\n");

// Layout in twips: one line per list, its own controls to the right of its option.
constexpr int kLeft = 240;
constexpr int kFirstLine = 120;
constexpr int kLine = 330;
constexpr int kLineHeight = 300;
constexpr int kExtras = kLeft + 3060;
int lineTop(int row) { return kFirstLine + (row - 1) * kLine; }

bool isTrust(const EntityKind& kind) { return &kind == &TrustSearch(); }

} // namespace

frmKAMTrustsSearch::frmKAMTrustsSearch()
    : frmKAMEntitySearch(TrustSearch(), QStringLiteral("frmKAMTrustsSearch"),
                         QStringLiteral("Kelvor Admin Manager (Trusts):- Searches"), 9045) {}

frmKAMCompSearch::frmKAMCompSearch()
    : frmKAMEntitySearch(CompanySearch(), QStringLiteral("frmKAMCompSearch"),
                         QStringLiteral("Kelvor Admin Manager (Company):- Searches"), 8700) {}

frmKAMEntitySearch::frmKAMEntitySearch(const EntityKind& kind, const QString& name, const QString& caption, int width)
    : kind_(kind) {
    setObjectName(name);
    setCaption(caption);
    setClientSize(width, 4830);

    auto named = [](QWidget* w, const char* n) { w->setObjectName(QString::fromLatin1(n)); };
    struct ListLine {
        ui::OptionButton** option;
        int list;
        const char* name;
        int width;
    };
    const ListLine lines[] = {
        {&Option1, EntityAll, "Option1", 4800},
        {&Option3, EntityStatus, "Option3", 4800},
        {&Option4, EntityIRP6, "Option4", 2100},
        {&Option5, EntityReturnStatus, "Option5", 2940},
        {&Option6, EntityDocuments, "Option6", 3000},
        {&Option7, EntityNotBack, "Option7", 5640},
        {&Option8, EntityObjections, "Option8", 2940},
        {&Option12, EntityFinancials, "Option12", 4800},
        {&Option9, EntityServiceRequest, "Option9", 2940},
        {&Option11, EntityIncomeRange, "Option11", 2700},
    };
    for (int i = 0; i < 10; ++i) {
        const ListLine& l = lines[i];
        auto* o = new ui::OptionButton(this, EntityListCaption(kind, l.list));
        named(o, l.name);
        o->Move(kLeft, lineTop(i + 1), l.width, kLineHeight);
        *l.option = o;
        const int list = l.list;
        connect(o, &ui::OptionButton::Click, this, [this, list] { ListOption_Click(list); });
    }

    MakeConditionControls(this, *this,
                          {kLeft + 2160, lineTop(3), kExtras, lineTop(4), kExtras, lineTop(5), kExtras, lineTop(7),
                           kExtras, lineTop(9), kLeft + 2760, lineTop(10)});
    connect(Check5, &ui::CheckBox::Click, this, [this] { Check5_Click(); });

    Frame2 = new ui::Frame(this, QStringLiteral("Order lists by : . . ."));
    named(Frame2, "Frame2");
    Frame2->Move(kLeft, lineTop(11) + 60, 6000, 600);
    ui::OptionButton** orderOptions[] = {&Option15, &Option16, &Option17};
    for (int i = 0; i < 3; ++i) {
        const auto order = static_cast<EntityOrder>(i);
        auto* o = new ui::OptionButton(Frame2, EntityOrderCaption(kind, order));
        o->setObjectName(QStringLiteral("Option%1").arg(15 + i));
        o->Move(180 + i * 1920, 250, 1800, kLineHeight - 30);
        *orderOptions[i] = o;
        connect(o, &ui::OptionButton::Click, this, [this, order] { setOrder(order); });
    }

    cmdOK = new ui::CommandButton(this, QStringLiteral("&OK"));
    named(cmdOK, "cmdOK");
    cmdOK->Move(kLeft, 4260, 1200, 420);
    connect(cmdOK, &ui::CommandButton::Click, this, [this] { Unload(); });
    cmdSearch = new ui::CommandButton(this, QStringLiteral("&Search"));
    named(cmdSearch, "cmdSearch");
    cmdSearch->Move(width - kLeft - 1200, 4260, 1200, 420);
    connect(cmdSearch, &ui::CommandButton::Click, this, [this] { cmdSearch_Click(); });
}

void frmKAMEntitySearch::Form_Load() {
    Option15->setValue(true);
    // The condition controls start disabled; a list's Click enables its own.
    EnableConditions(*this, Conditions::None);
}

void frmKAMEntitySearch::Form_Activate() {
    if (Option15->Value()) setOrder(EntityOrder::Name);
    if (Option16->Value()) setOrder(EntityOrder::TaxNumber);
    if (Option17->Value()) setOrder(EntityOrder::SARSOffice);
}

void frmKAMEntitySearch::setOrder(EntityOrder order) {
    const OrderStrings s = EntityOrderStrings(kind_, order);
    OrderByMaster = s.byMaster;
    OrderBySearch = s.bySearch;
}

ui::OptionButton* frmKAMEntitySearch::listOption(int list) const {
    switch (list) {
    case EntityAll: return Option1;
    case EntityStatus: return Option3;
    case EntityIRP6: return Option4;
    case EntityReturnStatus: return Option5;
    case EntityDocuments: return Option6;
    case EntityNotBack: return Option7;
    case EntityObjections: return Option8;
    case EntityServiceRequest: return Option9;
    case EntityIncomeRange: return Option11;
    case EntityFinancials: return Option12;
    default: return nullptr;
    }
}

void frmKAMEntitySearch::ListOption_Click(int list) {
    EnableConditions(*this, list == EntityIRP6             ? Conditions::IRP6
                            : list == EntityReturnStatus   ? Conditions::Return
                            : list == EntityDocuments      ? Conditions::Documents
                            : list == EntityObjections     ? Conditions::Objections
                            : list == EntityServiceRequest ? Conditions::ServiceRequest
                            : list == EntityIncomeRange    ? Conditions::IncomeRange
                                                           : Conditions::None);
}

void frmKAMEntitySearch::Check5_Click() { dtBeginExtDue->setEnabled(Check5->Value() == 1); }

EntitySearchChoice frmKAMEntitySearch::Choice() const {
    EntitySearchChoice c;
    for (int list : kEntityLists)
        if (listOption(list)->Value()) c.list = list;
    for (int i = 2; i >= 0; --i)
        if (Option13[i]->Value()) c.period = i + 1;
    c.irp6NotSubmitted = Check2->Value() == 1;
    c.returnNotSubmitted = Check6->Value() == 1;
    c.documentsOnDate = Check5->Value() == 1;
    c.documentsDate = dtBeginExtDue->Value();
    c.unresolvedOnly = Check4->Value() == 1;
    c.serviceRequestNo = txtServReqNo->Text();
    c.incomeFrom = sidbEdit1->Value();
    c.incomeTo = sidbEdit2->Value();
    c.incomeFromText = sidbEdit1->Text();
    c.incomeToText = sidbEdit2->Text();
    c.order = Option16->Value()   ? EntityOrder::TaxNumber
              : Option17->Value() ? EntityOrder::SARSOffice
                                  : EntityOrder::Name;
    return c;
}

void frmKAMEntitySearch::cmdSearch_Click() {
    const EntitySearchChoice choice = Choice();
    // No list chosen, an IRP6 list without its period or a dated documents list without a
    // date: there is nothing to search for, and nothing is touched.
    const std::optional<ChosenList> chosen = EntitySearchList(kind_, choice);
    if (!chosen) return;

    auto& app = data::CD().app;
    const bool trust = isTrust(kind_);
    store::FileState& file = trust ? store::TrustFile() : store::CompanyFile();
    if (file.changed()) {
        const QString noun = trust ? QStringLiteral("Trust") : QStringLiteral("Company");
        const int answer = ui::MsgBox(
            QStringLiteral("There cannot be any Kelvor %1 assessment/data currently in memory so an initialisation of "
                           "data will now be performed and then the search will be continue!")
                    .arg(noun) +
                crlf + QStringLiteral("DO YOU WANT TO CONTINUE WITH THIS OPERATION ?"),
            ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, QStringLiteral("Search !!"));
        if (answer != ui::vbYes) {
            ui::NormalPointer();
            return;
        }
    }
    // The search resets the client data: the client open leaves through its session, once
    // (its save question when changed, its windows closed, its lock on the master given
    // back and its working lists emptied, each outcome told once). Cancel in the save
    // question, or a save that failed, keeps the client and its changes: no search then.
    const bool left = trust ? ReleaseOfOpenClient().LeaveTrust() : ReleaseOfOpenClient().LeaveCompany();
    if (!left) {
        ui::NormalPointer();
        return;
    }

    SearchRun run;
    run.list = &chosen->list;
    run.parameters = chosen->parameters;
    run.order = EntityListOrder(kind_, choice.order);
    run.masterPath = trust ? app.DbPathTrustMain : app.DbPathCompanyMain;
    run.compute = [this, trust, &choice](db::Database& print, const QString& snapshot) {
        DbPathSearchCopy = snapshot;
        std::unique_ptr<ui::ProgressWindow> progress;
        const QString text =
            trust ? QStringLiteral("Computing trust %1 of %2") : QStringLiteral("Computing company %1 of %2");
        auto step = [&](int k, int n) {
            if (!progress) progress = std::make_unique<ui::ProgressWindow>(QStringLiteral("KAM Search"), text, n);
            return progress->Step(k);
        };
        const ComputedSearch done = trust ? FillComputedTrustSearch(print, QStringLiteral("snap"), choice, step)
                                          : FillComputedCompanySearch(print, QStringLiteral("snap"), choice, step);
        progress.reset();
        if (done.cancelled) return false;
        if (!done.failed.isEmpty()) {
            ui::NormalPointer();
            ui::MsgBox((trust ? QStringLiteral("These trusts could not be computed and are not in the list:")
                              : QStringLiteral("These companies could not be computed and are not in the list:")) +
                           crlf + done.failed.join(crlf),
                       ui::vbOKOnly | ui::vbExclamation, QStringLiteral("KAM Search"));
        }
        return true;
    };
    run.end = [trust] {
        // The search leaves a new, empty client of the kind.
        store::ForgetClientFile(trust ? data::Kind::Trust : data::Kind::Company);
    };
    RunSearch(SearchKindOf(kind_), run);
    ui::NormalPointer();
}

} // namespace admin

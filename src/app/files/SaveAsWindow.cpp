#include "app/files/SaveAsWindow.h"
#include "app/files/ClientSession.h"

#include "app/files/PersonFileCommands.h"
#include "app/network/NetworkCommands.h"
#include "individual/identity_numbers.h"
#include "individual/number_fields.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FieldCheck.h"
#include "platform/ui/Modal.h"

#include <utility>

namespace app {

SaveAsWindow::SaveAsWindow(const ClientKind& kind) : kind_(kind) {
    const SaveAsLayout& k = kind.face.saveAs;
    setObjectName(k.objectName);
    setCaption(k.caption);
    setClientSize(k.width, k.height);
    boxes_ = AddFieldRows(this, k.fields);
    for (ui::TextBox* t : boxes_) {
        ui::TextBox** named[] = {&Text1, &Text2, &Text3, &Text4};
        for (int i = 0; i < 4; ++i)
            if (t->objectName() == QStringLiteral("Text%1").arg(i + 1)) *named[i] = t;
    }
    auto button = [this](const char* name, const char* caption, const Twips& at) {
        auto* b = new ui::CommandButton(this, caption);
        b->setObjectName(name);
        b->Move(at.left, at.top, at.width, at.height);
        return b;
    };
    cmdOk = button("cmdOk", "&OK", k.ok);
    cmdEdit = button("cmdEdit", "&Edit", k.edit);
    cmdCancel = button("cmdCancel", "&Cancel", k.cancel);
    connect(cmdOk, &ui::CommandButton::Click, this, [this] { cmdOk_Click(); });
    connect(cmdEdit, &ui::CommandButton::Click, this, [this] { Text1->SetFocus(); });
    connect(cmdCancel, &ui::CommandButton::Click, this, [this] { Unload(); });
}

SaveAsWindow::~SaveAsWindow() { shut_.giveBack(); }

void SaveAsWindow::addBoxes(const std::vector<ui::TextBox*>& boxes) {
    boxes_.insert(boxes_.end(), boxes.begin(), boxes.end());
}

void SaveAsWindow::checkTaxReference(const std::vector<ui::TextBox*>& boxes, const QString& where) {
    taxReference_ = boxes;
    taxReferenceWhere_ = where;
    // OK reads the boxes themselves: nothing is kept before it, and a refused entry does
    // not give way to the client's number, which OK would then store untold.
    auto nothing = [](const QString&) {};
    if (boxes.size() == 1)
        individual::CheckTaxReferenceField(boxes.front(), where, nothing);
    else
        individual::CheckTaxReferenceBoxes(boxes, where, nothing);
}

void SaveAsWindow::Form_Load() {
    shut_.take(kind_.shutFor(FileDialog::SaveAs));
    const QStringList values = kind_.saveAsFields();
    for (size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->setText(values.value(static_cast<qsizetype>(i)));
}

void SaveAsWindow::Form_Unload(int& cancel) {
    (void)cancel;
    shut_.giveBack();
}

void SaveAsWindow::cmdOk_Click() {
    if (Text1->text().trimmed().isEmpty()) {
        ui::MsgBox(kind_.face.noNameText, ui::vbOKOnly, kind_.face.noNameTitle);
        Text1->SetFocus();
        return;
    }
    // Enter saves without leaving the field: a tax reference refused is told here as when
    // it is left, stays as typed with the focus on it, and nothing is stored.
    if (!taxReference_.empty()) {
        QStringList typed;
        std::vector<int> lengths;
        for (ui::TextBox* t : taxReference_) {
            typed << t->text();
            lengths.push_back(t->MaxLength());
        }
        const QString why = individual::TaxReferenceFault(typed.join(u'/'), taxReferenceWhere_);
        if (!why.isEmpty()) {
            if (!ui::FieldMessageShowing())
                ui::MsgBox(why, ui::vbExclamation | ui::vbOKOnly, QString::fromLatin1(individual::kTaxReferenceTitle));
            taxReference_[static_cast<size_t>(individual::TaxReferenceBoxToCorrect(typed, lengths))]->SetFocus();
            return;
        }
    }
    ui::Hourglass();
    if (!kind_.beforeSaveAs(*this)) return;
    // The typed values become the client's only now its checks have passed; a save that
    // fails gives the client back its own.
    QStringList typed;
    for (ui::TextBox* t : boxes_) typed << t->text();
    const store::SaveOutcome r = ClientSession::Of(kind_.kind).saveAsNew(typed);
    ui::NormalPointer();
    if (!r.saved) {
        // The window stays open for another try; nothing was stored.
        if (r.noName)
            ui::MsgBox(kind_.face.noNameText, ui::vbOKOnly, kind_.face.noNameTitle);
        else {
            LogOffIfLogonEnded(r.step); // the log-on ended: logged off from now on
            ReportSaveFailed(r.failure);
        }
        return;
    }
    kind_.afterSaveAs();
    if (!AskKeepWorking(kind_.face.whose, SavedClientName(kind_.kind))) ClientSession::Of(kind_.kind).unload();
    Unload();
    ui::NormalPointer();
}

} // namespace app

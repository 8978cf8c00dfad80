#pragma once
// The register card window of one kind of client (kam_capture.h has its entries).
//
// Every edit goes at once into the open client's fields and marks the client as changed,
// so the register reaches the databases with the client's next save and leaving the
// client asks about it. Showing the card changes nothing: filling it stores no value, so
// a stored date whose tick is off stays in the client (the card shows that entry blank
// and cyan), and the card marks nothing. A client with no name gets a read-only card.
//
// Rules of an entry (a tick with its date):
// - ticking: the flag -1, the date opens for typing, light green, today's date;
// - unticking: the flag 0, cyan, no date (-693959 in the field, which the stores write
//   as 1 January 1800), the date locked;
// - a date typed or changed is stored as it stands; leaving an emptied date unticks the
//   entry (the refund's also sets the amount to 0); the financials' emptied date unticks
//   it when the focus leaves its tick instead.

#include "admin/kam_capture.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <array>

namespace ui {
class CheckBox;
class CommandButton;
class DateEdit;
class Frame;
class Label;
class MultiLineTextBox;
class NumberEdit;
class TabControl;
class TextBox;
} // namespace ui

namespace admin {

class KamCaptureCard : public ui::Form {
  public:
    explicit KamCaptureCard(const CaptureCardKind& kind);

    const CaptureCardKind& Kind() const { return kind_; }
    bool FillingControls() const { return FillingControls_; }

    // The entry's tick and date (null where the kind has no such entry).
    ui::CheckBox* Tick(CaptureEntry e) const { return ticks_[e]; }
    ui::DateEdit* Date(CaptureEntry e) const { return dates_[e]; }
    // The text box's text, and setting it as the user's typing would.
    QWidget* TextField(CaptureText t) const;
    QString Text(CaptureText t) const;
    void SetText(CaptureText t, const QString& text);

    ui::TabControl* SSIndexTab1 = nullptr;
    ui::CommandButton* cmdOk = nullptr;
    ui::NumberEdit* numRefundPayRec = nullptr;
    ui::ControlArray<ui::CheckBox> chkIRP6Received, chkIRP6Submitted;
    ui::ControlArray<ui::DateEdit> dtIRP6Received, dtIRP6Submitted;

  protected:
    void Form_Activate() override;

  private:
    void build();
    void buildFirstPage(QWidget* page);
    void buildSecondPage(QWidget* page);
    void buildEntry(QWidget* parent, CaptureEntry e, int left, int top, int tickWidth, int dateLeft);
    void buildText(QWidget* parent, CaptureText t, int labelLeft, int labelWidth, int top, int boxLeft, int boxHeight);
    void connectRules();
    void showReadOnly();
    void fill(const CaptureRegister& r);

    void tickClicked(CaptureEntry e);
    void dateChanged(CaptureEntry e);
    void dateLeft(CaptureEntry e);
    void financialsTickLeft();
    void amountChanged();
    void textChanged(CaptureText t);
    void colourAmount(double amount);

    const CaptureCardKind& kind_;
    bool FillingControls_ = false;
    bool readOnly_ = false; // shown read-only: no later activation opens a control again
    std::array<ui::CheckBox*, kCaptureEntries> ticks_{};
    std::array<ui::DateEdit*, kCaptureEntries> dates_{};
    std::array<ui::TextBox*, kCaptureTexts> lines_{};
    std::array<ui::MultiLineTextBox*, kCaptureTexts> boxes_{};
};

// The capture command of the KA&M menu: brings the card up (refilled by its activation),
// or only beeps while it is minimised. It tests nothing and marks nothing.
void ShowCaptureCard(KamCaptureCard& card);

} // namespace admin

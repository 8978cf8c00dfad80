#pragma once
// The admin manager's register card of the open client: which provisional (IRP6) returns
// came in from the client and went to SARS, the year's return (IT12, IT12TR or IT14)
// received, submitted and acknowledged, the documents of an extension, the assessment
// back from SARS, a refund with its amount, an objection lodged, acknowledged and
// resolved, the signing of a trust's or company's financial statements, and notes.
//
// One card serves the three kinds of client; this file is its data: the entries (a tick
// with its date), the texts, and for each kind the client's fields behind them. The card
// itself is kam_capture_card.h.


#include <QString>

#include <array>
#include <cstdint>

namespace admin {

// Background colours of a date (and of the refund amount): light green for a ticked
// entry or an amount above 0, cyan for an unticked entry or an amount of 0 or less.
constexpr unsigned kCaptureTickedColour = 8454016;    // red 128, green 255, blue 128
constexpr unsigned kCaptureUntickedColour = 16776960; // red 0, green 255, blue 255

// The entries, in the card's order. The individual's card has the first fifteen.
enum CaptureEntry : int {
    IRP6Received1,
    IRP6Received2,
    IRP6Submitted1,
    IRP6Submitted2,
    IRP6Submitted3,
    ReturnReceived,
    ReturnSubmitted,
    ReceiptAcknowledged,
    ExtensionApplied, // "Supporting documents submitted :"
    ExtensionGranted, // kept and filled, never shown
    AssessmentBack,
    RefundReceived,
    ObjectionLodged,
    ObjectionReceipt,
    ObjectionResolved,
    FinancialsSigned, // trusts and companies
    kCaptureEntries
};

// The text boxes, in the card's order.
enum CaptureText : int {
    WaitingFor,
    ExtensionDocs,
    ObjectionReason,
    ServiceRequestNo,
    ObjectionContact,
    ObjectionComments,
    FinancialsWhy, // trusts and companies
    GeneralNotes,
    kCaptureTexts
};

// The open client's register fields behind the card; null where the kind has no such
// entry or text (the individual's financials).
struct CaptureRegister {
    std::array<int16_t*, kCaptureEntries> flags{}; // -1 ticked, 0 not
    std::array<double*, kCaptureEntries> dates{};  // day serials
    std::array<QString*, kCaptureTexts> texts{};
    double* refund = nullptr; // the refund received, rand
    QString name;             // surname, trust name or registered name
    QString owner;            // the client as the card's caption names it, with the file number
    // A micro business makes no third provisional payment (Sixth Schedule par 11): its
    // "3rd P" of the IRP6 submitted is closed, unless one was recorded before it became one.
    bool noThirdPayment = false;
};

// One kind of client's card.
struct CaptureCardKind {
    const char* formName;
    const char* caption;
    const char* firstPage;     // the first tab's caption
    const char* returnCaption; // "IT12", "IT12TR", "IT14": in the captions
    const char* returnControl; // "IT12" or "IT14": in the controls' names
    bool financialsSigned;     // has the financials-signed entry and its text
    // The trust keeps its financials tick as a bare number: 0 is not signed, -1 signed,
    // and any other stored value is shown as neither.
    bool financialsOnlyZeroOrMinusOne;
    int clientHeight; // twips; the width is 9300 for all three
    int tabHeight;
    int okTop;
    CaptureRegister (*open)(); // the open client's fields
    // The individual's and the trust's cards keep the older caption of entry 9 under its
    // tick box, which covers it.
    bool extensionLabelUnderTick = false;
};
// The older caption of entry 9: "Assessment extension applied for :".
extern const char* const kExtensionAppliedLabel;

const CaptureCardKind& PersonalCaptureCard();
const CaptureCardKind& TrustsCaptureCard();
const CaptureCardKind& CompanyCaptureCard();

// The names and captions the entries and texts share across the kinds. "%1" in a name
// stands for the kind's returnControl, "%2" in a caption for its returnCaption.
struct CaptureEntryNames {
    const char* tick;
    const char* caption;
    const char* date;
};
struct CaptureTextNames {
    const char* box;
    const char* label;
    int maxLength; // 0: no limit
};
const CaptureEntryNames& EntryNames(CaptureEntry e);
const CaptureTextNames& TextNames(CaptureText t);
int EntryCount(const CaptureCardKind& kind);

// How filling shows a stored tick: ticked, unticked, or (a trust's odd financials value)
// left as the card shows it.
enum class StoredTick { Ticked, Unticked, LeftAsShown };
StoredTick ShownTick(const CaptureCardKind& kind, CaptureEntry e, int16_t flag);

} // namespace admin

#pragma once
// Program-wide values that belong to no client: database paths, start-up flags, the
// year-of-assessment texts, the current user, and the practice's own settings.

#include <QString>
#include <optional>

namespace data {

struct AppState {
    // Local database paths: the program folder and the file name. Written once by the
    // start-up and never changed afterwards.
    QString DbPathPersonWork;  // Kelv2026.mdb
    QString DbPathTrustWork;   // KelvTrust2026.Mdb
    QString DbPathCompanyWork; // KelvCompany2026.Mdb
    QString DbPathSettings;    // SETTINGS.Mdb
    QString DbPathPrint;       // ZADARARI.mdb
    QString DbPathFormGen;     // FormGen.mdb

    // 1 when the main window is to close without any question (second copy, refused
    // disclaimer).
    int ExitWithoutPrompt = 0;

    // Whether the open individual, trust or company holds unsaved changes, and which file of
    // the master it is, are no flags here: they are the client's file state
    // (store/records/file_state.h, data/ClientFile.h).

    // Calculation windows that the shut-down finishes through their OK buttons (1 = open).
    int ItemiseWindowOpen = 0;
    int CGTCalcOpen = 0;
    int PRICalcTrustOpen = 0;
    int CGTCalcTrustOpen = 0;

    // Network state.
    bool NetworkLoggedOn = false;
    double DbVersionLocal = 0; // UpDateDB of the person working database, read last at start-up
    QString CurrentUserName;
    // Network mode: the three master databases (one server folder) and the system
    // database, as the path files give them; the token of this workstation's log-on, which
    // goes beside UserName into every master row it locks; how long a master step waits
    // for another workstation's write before it reports the file as busy.
    QString DbPathPersonMain;
    QString DbPathTrustMain;
    QString DbPathCompanyMain;
    QString DbPathSysAdmin;
    QString LogonToken;
    int MasterBusyTimeoutMs = 5000;

    // The settings row DefInvOpt as the start-up reads it.
    int SchemaVersion = 0; // UpDateDB
    bool DisclaimerYesNo = false;
    int DisclaimerVersion = 0; // VerNum: the program version number of the last acceptance

    // Display settings of the installation. ViewAbout is True, False or empty (a setting
    // without a value); only True shows the About window at start-up.
    std::optional<bool> ViewAbout;
    QString Drive; // letter of the drive holding the program's CD (video lectures)

    // Temporary off-line saves found at start-up.
    bool PersonTempSave = false;
    bool TrustTempSave = false;
    bool CompanyTempSave = false;

    // The archive mailbox of the intermediary firm that every final client report is
    // addressed to; empty, the user types the address in the mail program.
    QString ClientReportRecipient;

    // Year-of-assessment texts (2026 year of assessment), set once at start-up.
    QString TaxYearEndDateText;
    QString AgeAtYearEndCaption;
    QString TaxTablesNote;
    QString TaxYearEndShortText;
    QString ProvPeriod1Title;
    QString ProvPeriod2Title;
    QString ProvPeriod3Title;
    QString ProvPeriod1Heading;
    QString ProvPeriod2Heading;
    QString ProvPeriod3Heading;
    QString ProvPeriod1Label;
    QString ProvPeriod2Label;
    QString ProvPeriod3Label;
    QString TaxYearEndingText;
    QString TaxYearEndingTextAfr;
    QString ProvPeriod1DueText;
    QString ProvPeriod1DueTextAfr;
    QString ProvPeriod2DueText;
    QString ProvPeriod2DueTextAfr;
    QString ProvPeriod3DueText;
    QString ProvPeriod3DueTextAfr;
};

// Practice settings (official interest rate, loan threshold, practitioner defaults):
// read at start-up, never touched by opening or resetting a client.
struct Practice {
    double LoanThreshold = 0;    // DefInvOpt.LoanThreshold: low-interest-loan threshold
    double OffIntRate = 0;       // DefInvOpt.OffIntRate: the official interest rate (`int`)
    double EstateDutyRebate = 0; // EstateDutyEst.EstateDutyRebate of the settings database
    // The rest of the estate-duty row and the living-annuity costs (livann) of the settings
    // database: practice-wide, so no client's reset touches them.
    double RateofTax = 0, ExecFeesRate = 0, RateofTax2 = 0, SndBracket = 0;
    double LABrokerCom = 0, LASetupCosts = 0, LAAnnPortFee = 0, LAAnnualDiv = 0, LATrailComm = 0;
    double LAMaxIncAllowed = 17.5, LAMinIncAllowed = 2.5;
    // The unit-trust fee rates of the settings table UnitTrusts (up-front, distribution,
    // management and trail fee, per cent): no client's reset touches them.
    double UTCOM = 0, UTDiv = 0, UTAMFee = 0, UTAComPortVal = 0;
    QString DefaultPractNo;           // DefInvOpt.PractNo
    QString DefaultPracTelNoDialCode; // DefInvOpt.PracTelNoDialCode
    QString DefaultPracTelNo;         // DefInvOpt.txtPracTelNo
};

} // namespace data

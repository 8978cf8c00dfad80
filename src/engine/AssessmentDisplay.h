#pragma once
// What the whole-assessment calculation shows in the main window's status bar and the
// auto-summary window after every run. The engine fills it (headless) and hands it to the
// window side (engine/WindowSide.h), so the visible behaviour is the same as when the
// calculation wrote the controls itself.

#include <QString>
#include <limits>
#include <utility>
#include <vector>

namespace engine {

struct AssessmentDisplay {
    // Status bar of the main window: panel 2 (the taxpayer), 3 (the due caption), 4 (amount).
    bool taxpayerVisible = false;
    QString taxpayerText;    // trimmed initials + " " + trimmed surname + " "
    bool dueVisible = false; // panels 3 and 4
    QString dueCaption;      // panel 3 (left as it was when dueVisible is false)
    QString dueAmount;       // panel 4, "# ### ##0.00"

    // The deductions window's numExemptBFRF shows the brought-forward exemption of the run.
    double exemptBFRF = 0;

    // Auto-summary window.
    bool layout3906 = false;  // the layout with code-3906 income
    bool ratesVisible = true; // Frame3
    int windowHeightTwips = 6015;
    int frame1HeightTwips = 1980;
    int frame2TopTwips = 1860;
    int frame3TopTwips = 4530;
    QString label1FontName = QStringLiteral("MS Sans Serif"); // font of Label1(0)
    int label1FontSize = 8;
    // Captions of Label1(i) that this run sets; a caption not listed keeps its text.
    // Every run sets Label1(0), (3), (6), (8) and (15).
    std::vector<std::pair<int, QString>> captions;
    QString label2[8];  // Frame1 values, index as Label2(i)
    QString label3[10]; // Frame2 values, index as Label3(i); 9 the foreign taxes carried forward
    QString label4[3];  // Frame3 rates, "#0.000%"

    // The figure each amount text was written from, so that a refill writes only the texts
    // whose figure changed (a fresh display has none: every text is written).
    struct MadeFrom {
        double dueAmount, label2[8], label3[10], label4[3];
        QString initials, surname; // of taxpayerText
    };
    MadeFrom madeFrom = unmade();
    static MadeFrom unmade();
    // The figure of a text written from none: no figure equals it, not even itself.
    static constexpr double kNoFigure = std::numeric_limits<double>::quiet_NaN();
};

} // namespace engine

#pragma once
// The income page the assessment summary (frmSSumm, page 1) and the full assessment
// (frmFullAss, page 2) both show: one table of its eighteen rows, their captions, the
// names of their label and amount fields, and the figure each shows.

#include "reports/assessment.h"

#include <QString>
#include <functional>
#include <span>

class QWidget;

namespace ui {
class NumberEdit;
}

namespace data {
struct Person;
}

namespace reports {

enum class IncomePage { Summary, Full };

struct IncomeRow {
    // The label's name and caption (a window caption: "&&" shows one "&"), on the
    // summary and on the full assessment.
    const char* label[2];
    const char* caption[2];
    // The amount field in the inner column and in the outer one (nullptr: none there);
    // both show the row's one figure.
    const char* inner;
    const char* outer[2];
    double (*figure)(const data::Person& p, const AssessmentFigures& a);

    const char* Label(IncomePage page) const { return label[static_cast<int>(page)]; }
    const char* Caption(IncomePage page) const { return caption[static_cast<int>(page)]; }
    const char* Outer(IncomePage page) const { return outer[static_cast<int>(page)]; }
};

std::span<const IncomeRow> IncomeRows();

// A read-only amount field of either window ("# ##0.00", right aligned), `width` twips wide.
ui::NumberEdit* NewAmountField(QWidget* parent, const QString& name, int left, int top, int width);

// The names the two windows give the tax-free investments' tax (4114) and the tax before
// rebates with it; the rest of the computation's fields are named alike on both.
struct TaxComputationNames {
    const char* tfiTax;
    const char* taxWithTfi;
};

// The tax computation both windows show, from the income less deductions to the rebates:
// each field by its name through `set`.
void FillTaxComputation(const std::function<void(const char*, double)>& set, const data::Person& p,
                        const AssessmentFigures& a, const TaxComputationNames& names);

} // namespace reports

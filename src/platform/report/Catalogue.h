#pragma once
// The catalogue of report templates: every template name of the system, its Afrikaans
// partner where it has one, and the print tables its printout fills before the run.
// The pairs follow no single naming rule (compcar.rpt pairs with ccarafri.rpt, the
// Afrikaans of caeprk.rpt is caaprk.rpt), so they are listed one by one.

#include <QString>
#include <QStringList>

#include <vector>

namespace report {

struct CatalogueEntry {
    QString english;      // the English template, or the only one
    QString afrikaans;    // "" when one template serves both languages
    QStringList tables;   // print tables filled before the run
    bool formGen = false; // reads the form-generator database FormGen.mdb, not ZADARARI.mdb
};

const std::vector<CatalogueEntry>& Catalogue();

// The entry that names `templateName` (English or Afrikaans, without regard to case);
// nullptr when the catalogue does not list it.
const CatalogueEntry* FindInCatalogue(const QString& templateName);

// The template to run for `englishName` in `language` (0 English, 1 Afrikaans): the
// Afrikaans partner of a pair when the language is 1, else the name itself. A name that
// stands alone serves both languages.
QString ChooseTemplate(const QString& englishName, int language);

// The full path of a template: the program folder's file of that name (found without
// regard to case) when it is there, else the installed copy (beside the program, in its
// templates folder, or in the share folder). "" when no copy exists.
QString FindTemplate(const QString& templateName);

// The report-file setting for `templateName` as a printout writes it: the program
// folder, a separator and the name.
QString TemplatePath(const QString& templateName);

} // namespace report

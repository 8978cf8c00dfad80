#include "app/help/video_lectures.h"

#include "calculators/VideoPage.h"
#include "platform/os/WebAddress.h"
#include "platform/os/os.h"
#include "platform/ui/Modal.h"

#include <QFile>
#include <QSaveFile>

#include <set>

namespace app::video {

const char* const kNoVideoSelected = "No video has currently been selected to watch.";

namespace {
const char* const kSourceFile = "VideoSource.Dll";
const char* const kMakersPage = "https://www.brenvick.co.za";
const char* const kPagePath = "/kelvor-video-lectures/";
} // namespace

const std::vector<Lecture>& Catalogue() {
    static const std::vector<Lecture> rows = {
        {"mnuRAM", "New Ret. Fund laws", "mnuRa", 1, "New R/Fund laws", "2022NewRetFunds.wmv"},
        {"mnuRAM", "New Ret. Fund laws", "mnuRa", 2, "Entering R/Fund contributions into Kelvor2017 ",
         "2022HowToEnterRF.wmv"},
        {"mnuRAM", "New Ret. Fund laws", "mnuRa", 3, "What happens at salary source", "2022R-FundEMP10.wmv"},
        {"mnuLSM", "Lump Sums", "mnuLS", 1, "The basics of lump sums received", "2022LSbasics.wmv"},
        {"mnuLSM", "Lump Sums", "mnuLS", 2, "Simple Lump Sum examples", "2022LSBasicexamples.wmv"},
        {"mnuLSM", "Lump Sums", "mnuLS", 3, "Multiple Lump Sums received", "2022LSmultipleLS.wmv"},
        {"mnuLSM", "Lump Sums", "mnuLS", 4, "What portion of the lump sum is taxable?", "2022LSGEPF.wmv"},
        {"mnuLSM", "Lump Sums", "mnuLS", 5, "Preservation funds", "2022LSpreservation.wmv"},
        {"mnuMedClaimsM", "Medical tax credits", "mnuMedClaims", 1, "The basics of medical claims",
         "2022MedicalBasics.wmv"},
        {"mnuMedClaimsM", "Medical tax credits", "mnuMedClaims", 2, "Medical contributions on the IRP5",
         "2022MedIRP5.wmv"},
        {"mnuMedClaimsM", "Medical tax credits", "mnuMedClaims", 3, "Claims for out-of-pocket expenses",
         "2022MedCodes4020-4023.wmv"},
        {"mnuMedClaimsM", "Medical tax credits", "mnuMedClaims", 4, "Converting medical claims to tax credits",
         "2022MTCconversions.wmv"},
        {"mnuMedClaimsM", "Medical tax credits", "mnuMedClaims", 5, "What happens at salary source",
         "2022MedEMP10.wmv"},
        {"mnuCGTM", "CGT", "mnuCGT", 1, "The basics of CGT", "2022CGTbasics.wmv"},
        {"mnuCGTM", "CGT", "mnuCGT", 2, "CGT examples, TAB method etc", "2022CGTexampleTABetc.wmv"},
        {"mnuCGTM", "CGT", "mnuCGT", 3, "CGT Primary Residence, Partnerships etc", "2022CGTPriResPartners.wmv"},
        {"mnuCGTM", "CGT", "mnuCGT", 4, "Residency period, business sales etc", "2022CGTresPeriodBusSale.wmv"},
        {"mnuInvAnnTaxM", "Investments, annuities and tax", "mnuInvest", 1,
         "Taxable and tax-free interest investments ", "2022InvTax.wmv"},
        {"mnuInvAnnTaxM", "Investments, annuities and tax", "mnuInvest", 2, "Annuities & tax", "2022Annuities.wmv"},
        {"mnuInvAnnTaxM", "Investments, annuities and tax", "mnuInvest", 3, "Living Annuities examples",
         "2022AnnuityExample.wmv"},
        {"mnuInvAnnTaxM", "Investments, annuities and tax", "mnuInvest", 4, "Foreign Income", "2022ForInc.wmv"},
        {"mnuInvAnnTaxM", "Investments, annuities and tax", "mnuInvest", 5, "Provisional Tax", "2022ProvTax.wmv"},
        {"mnuInvAnnTaxM", "Investments, annuities and tax", "mnuInvest", 6, "Unit Trusts and tax", "2022UTinvTax.wmv"},
        {"mnuTravelClaimsM", "Travel claims - own car", "mnuTravel", 1, "The basics of claims for using your own car",
         "2022TAbasics.wmv"},
        {"mnuTravelClaimsM", "Travel claims - own car", "mnuTravel", 2, "Claim examples for using your own car",
         "2022TAexamples.wmv"},
        {"mnuTravelClaimsM", "Travel claims - own car", "mnuTravel", 3,
         "Taxation of allowances and fringe benefit amounts", "CarFB.wmv"},
        {"mnuCompCarM", "Travel claims - company car", "mnuCompCar", 1,
         "The basics of claims for having the use of a company car", "2022CoCarBasics.wmv"},
        {"mnuCompCarM", "Travel claims - company car", "mnuCompCar", 2, "The company car cost", "2022CoCarCost.wmv"},
        {"mnuCompCarM", "Travel claims - company car", "mnuCompCar", 3,
         "Examples of claims for having the use of a company car", "2022CoCarExamples.wmv"},
        {"mnuCompCarM", "Travel claims - company car", "mnuCompCar", 4, "Operating leases and multiple cars",
         "2022CoCarOL+MC.wmv"},
        {"mnuCompCarM", "Travel claims - company car", "mnuCompCar", 5,
         "Taxation of allowances and fringe benefit amounts", "CarFB.wmv"},
        {"", "", "Command1", 0, "2017 Medical Claims", "2022MedClaims.wmv"},
        {"", "", "Command1", 1, "2017 Lump Sums", "2022LS.wmv"},
        {"", "", "Command1", 2, "2017 Travel Claims", "2022TA.wmv"},
        {"", "", "Command1", 3, "2017 Capital Gains Tax", "2022CGT.wmv"},
        {"", "", "Command1", 4, "2017 Provisional Tax", "2022ProvTax.wmv"},
        {"", "", "Command1", 5, "2017 Foreign Income", "2022ForInc.wmv"},
        {"", "", "Command1", 6, "2017 Company Car", "2022CoCar.wmv"},
        {"", "", "Command1", 7, "2017 Fringe Benefits, car etc.", "CarFB.wmv"},
        {"", "", "Command1", 8, "2017 Investments && Tax", "2022InvTax.wmv"},
        {"", "", "Command1", 9, "2017 Unit Trusts", "2022KVUnitTrusts.wmv"},
        {"", "", "Command1", 10, "2017 How to enter R/Fund contributions ", "2022HowToEnterRF.wmv"},
        {"", "", "Command1", 11, "2017 New R/Fund legislation", "2022NewRetFunds.wmv"},
    };
    return rows;
}

const Lecture* FindLecture(const QString& item, int index) {
    for (const Lecture& l : Catalogue())
        if (item == QLatin1String(l.item) && index == l.index) return &l;
    return nullptr;
}

std::vector<QString> LectureFiles() {
    std::vector<QString> files;
    std::set<QString> seen;
    for (const Lecture& l : Catalogue())
        if (seen.insert(QString::fromLatin1(l.file)).second) files.push_back(QString::fromLatin1(l.file));
    return files;
}

QString StatusLine(const Lecture& lecture) {
    return QString::fromLatin1(lecture.caption) + QStringLiteral(" currently selected to watch.");
}

std::optional<int> ReadVideoSource() {
    QFile f(os::FindFileNoCase(os::ProgramFolder(), QString::fromLatin1(kSourceFile)));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray text = f.read(4096);
    int i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
    int end = i;
    while (end < text.size() && text[end] != ' ' && text[end] != ',' && text[end] != '\r' && text[end] != '\n') ++end;
    bool ok = false;
    const int value = text.mid(i, end - i).toInt(&ok);
    if (!ok) return std::nullopt;
    return value;
}

bool WriteVideoSource(int source, QString& error) {
    const QString path = os::FindFileNoCase(os::ProgramFolder(), QString::fromLatin1(kSourceFile));
    QSaveFile f(path);
    const QByteArray line = QByteArray::number(source) + "\r\n";
    if (!f.open(QIODevice::WriteOnly) || f.write(line) != line.size() || !f.commit()) {
        error = f.errorString();
        return false;
    }
    return true;
}

QString LectureWebPage() {
    const QString server = calculators::VideoServerAddress();
    QString base = server.isEmpty() ? QString::fromLatin1(kMakersPage) : server;
    while (base.endsWith(u'/')) base.chop(1);
    return base + QString::fromLatin1(kPagePath);
}

QString LectureWebFolder() { return LectureWebPage() + QStringLiteral("lectures/"); }

QUrl LectureAddress(int source, const QString& file) {
    if (source == HardDisk) {
        const QString path = os::ProgramFilePath(file);
        return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
    }
    const QUrl folder = os::WebAddress(LectureWebFolder());
    if (!folder.isValid()) return QUrl();
    const QString name = QString::fromLatin1(QUrl::toPercentEncoding(file));
    return QUrl(folder.toString(QUrl::FullyEncoded) + name, QUrl::StrictMode);
}

void OpenLectureWebPage() {
    const QString page = LectureWebPage();
    switch (os::OpenWebAddress(page)) {
    case os::OpenResult::Opened: return;
    case os::OpenResult::NotWebAddress:
        ui::MsgBox(QStringLiteral("The address of the video lectures, \"%1\", is not a web address (http or "
                                  "https). Correct the video server's address in VideoServer.txt in the program "
                                  "folder.")
                       .arg(page),
                   ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Video Lectures"));
        return;
    case os::OpenResult::DesktopFailed:
        ui::MsgBox(QStringLiteral("The video lectures page %1 could not be opened in a web browser.").arg(page),
                   ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Video Lectures"));
        return;
    }
}

} // namespace app::video

#include "app/help/frmHelpBrowser.h"

#include "app/main/MDIForm1.h"
#include "platform/os/os.h"
#include "platform/ui/Look.h"
#include "platform/ui/Modal.h"

#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QScrollBar>

#include <algorithm>

namespace app {

const char* const kHelpDocument = "Kelvor2026 Help.pdf";
const char* const kContentsTopic = "contents";

namespace {
// The viewer sits this far inside the window and is 100 twips smaller than its inner area.
constexpr int kBrowserInset = 50;
constexpr int kBrowserMargin = 100;
} // namespace

frmHelpBrowser::frmHelpBrowser() {
    setObjectName("frmHelpBrowser");
    setCaption("Kelvor Help");
    setMdiChild(false);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    setClientSize(10800, 8400);

    document_ = new QPdfDocument(this);
    brwWebBrowser = new QPdfView(this);
    brwWebBrowser->setObjectName("brwWebBrowser");
    brwWebBrowser->setPageMode(QPdfView::PageMode::MultiPage);
    brwWebBrowser->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    brwWebBrowser->setDocument(document_);
    brwWebBrowser->move(ui::TwipsToPixelsX(kBrowserInset), ui::TwipsToPixelsY(kBrowserInset));
}

void frmHelpBrowser::Form_Load() {
    path_ = os::FindResource(QString::fromLatin1(kHelpDocument));
    loaded_ = !path_.isEmpty() && document_->load(path_) == QPdfDocument::Error::None && document_->pageCount() > 0;
    if (!path_.isEmpty()) ++loads_;
    places_ = loaded_ ? report::ReadPdfDestinations(path_) : std::map<QString, report::PdfPlace>{};
    Form_Resize();
}

int frmHelpBrowser::TopicPage(const QString& topic) const {
    const auto it = places_.find(topic);
    return it == places_.end() || it->second.page >= document_->pageCount() ? -1 : it->second.page;
}

int frmHelpBrowser::CurrentPage() const { return brwWebBrowser->pageNavigator()->currentPage(); }

bool frmHelpBrowser::ShowTopic(const QString& topic) {
    QString shown = topic;
    if (TopicPage(shown) < 0) shown = QString::fromLatin1(kContentsTopic);
    const int page = TopicPage(shown);
    if (page < 0) return false;
    const report::PdfPlace& place = places_.at(shown);
    QPdfPageNavigator* navigator = brwWebBrowser->pageNavigator();
    // The navigator scrolls the view to the top of the page; the place is then brought to
    // the top of the view at the view's scale (the page's width fills the view), a few
    // pixels above it so that its heading shows whole. The page stays the current one.
    navigator->jump(page, QPointF(0, place.top), brwWebBrowser->zoomFactor());
    const QMargins m = brwWebBrowser->documentMargins();
    const double width = document_->pagePointSize(page).width();
    const int viewWidth = brwWebBrowser->viewport()->width() - m.left() - m.right();
    if (width > 0 && viewWidth > 0) {
        QScrollBar* bar = brwWebBrowser->verticalScrollBar();
        const int below = int(place.top * viewWidth / width) - 8;
        if (below > 0) bar->setValue(bar->value() + below);
    }
    if (navigator->currentPage() != page) navigator->jump(page, QPointF(0, place.top), brwWebBrowser->zoomFactor());
    return true;
}

void frmHelpBrowser::Form_Activate() { Form_Resize(); }

void frmHelpBrowser::Form_KeyDown(int& keyCode, int shift) {
    if (keyCode != ui::vbKeyEscape || shift != 0) return;
    keyCode = 0;
    Unload();
}

void frmHelpBrowser::Form_Resize() {
    // A window smaller than the margin gives the viewer no room rather than a negative size.
    const int w = std::max(0, ScaleWidth() - kBrowserMargin);
    const int h = std::max(0, ScaleHeight() - kBrowserMargin);
    brwWebBrowser->resize(ui::TwipsToPixelsX(w), ui::TwipsToPixelsY(h));
}

void OpenHelpBrowser(const QString& topic) {
    auto& help = ui::Get<frmHelpBrowser>();
    if (!help.DocumentLoaded()) {
        const QString where =
            help.DocumentPath().isEmpty()
                ? QStringLiteral("could not be found in the program folder (%1).").arg(os::ProgramFolder())
                : QStringLiteral("could not be read (%1).").arg(help.DocumentPath());
        help.Unload();
        ui::MsgBox(QStringLiteral("The help document \"%1\" %2").arg(QString::fromLatin1(kHelpDocument), where),
                   ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Kelvor Help"));
        return;
    }
    const MDIForm1* main = MDIForm1::Instance();
    const int mainWidth = main ? main->WidthTwips() : help.Width();
    const int mainHeight = main ? main->HeightTwips() : help.Height();
    // A maximised window cannot be moved: it is only shown in front.
    if (help.setLeft((mainWidth - help.Width()) / 2)) help.setTop((mainHeight - help.Height()) / 4);
    help.Show();
    help.ZOrder();
    if (!topic.isEmpty()) help.ShowTopic(topic);
}

void UnloadHelpBrowser() {
    if (ui::IsLoaded<frmHelpBrowser>()) ui::Get<frmHelpBrowser>().Unload();
}

void mnuHelpSearchForHelpOn_Click() {
    const MDIForm1* main = MDIForm1::Instance();
    ui::MsgBox(QStringLiteral("Unable to display Help Contents. There is no Help associated with this project."),
               ui::vbOKOnly | ui::vbInformation, main ? main->windowTitle() : QString());
}

} // namespace app

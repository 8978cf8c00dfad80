#include "platform/ui/Look.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QWidget>
#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QPalette>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <cmath>

namespace ui {

namespace {

// An icon of the style's own pictures, read the first time it is drawn or measured. The
// menu bar's overflow arrow, the toolbar's and the system-menu items of every child window
// are made with the bar and each window, but shown only when the bar overflows or the menu
// is opened; reading their pictures (several sizes each) at once cost the start more than
// making any one window.
class DeferredStyleIcon : public QIconEngine {
  public:
    DeferredStyleIcon(const QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option)
        : style_(style), which_(which), hasOption_(option != nullptr), option_(option ? *option : QStyleOption()) {}
    void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(p, r, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // The style has a picture for each of these: asking need not read it.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("DeferredStyleIcon"); }
    QIconEngine* clone() const override { return new DeferredStyleIcon(*this); }

  private:
    const QIcon& icon() {
        if (!read_) {
            // The option says only the widget's state and direction (the arrow's way). A
            // style put in place since (the look applied again) draws it instead.
            const QStyle* style = style_ ? style_.data() : QApplication::style();
            icon_ = style->standardIcon(which_, hasOption_ ? &option_ : nullptr);
            read_ = true;
        }
        return icon_;
    }
    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    bool hasOption_;
    QStyleOption option_;
    QIcon icon_;
    bool read_ = false;
};

// Fusion, with the icons above deferred.
class ApplicationStyle : public QProxyStyle {
  public:
    explicit ApplicationStyle(QStyle* fusion) : QProxyStyle(fusion) {}
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        switch (which) {
        case SP_ToolBarHorizontalExtensionButton:
        case SP_ToolBarVerticalExtensionButton:
        case SP_TitleBarMinButton:
        case SP_TitleBarMaxButton:
        case SP_TitleBarNormalButton:
        case SP_TitleBarCloseButton:
        case SP_TitleBarShadeButton:
        case SP_TitleBarUnshadeButton:
        case SP_TitleBarContextHelpButton: return QIcon(new DeferredStyleIcon(baseStyle(), which, option));
        default: return QProxyStyle::standardIcon(which, option, widget);
        }
    }
};

} // namespace

void ApplyApplicationLook() {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(new ApplicationStyle(fusion));
        // The style's own palette, not the desktop's theme: the back colours the windows
        // set (yellow totals, green frames) must read the same everywhere.
        QApplication::setPalette(fusion->standardPalette());
    }
    // Latin text is drawn from the font's own glyphs and advances, without the shaping
    // pass (kerning pairs alone differ, by a pixel here and there), and the glyphs from
    // their outlines without the auto-hinter's fitting (the desktop's slight hinting moves
    // stems vertically by less than a pixel; at 8 point the two look the same): shaping
    // every caption of the first windows, and fitting each of their glyphs, was a tenth of
    // the start.
    QFont font = SansFont(8);
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
}

QFont SansFont(int pointSize) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(pointSize);
    return f;
}

QFont FixedFont(int pointSize) {
    QFont f(QStringLiteral("Liberation Mono"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSize(pointSize);
    return f;
}

namespace {
QScreen* screen() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
}
} // namespace

double ScreenDpiX() {
    QScreen* s = screen();
    return s && s->logicalDotsPerInchX() > 0 ? s->logicalDotsPerInchX() : 96.0;
}

double ScreenDpiY() {
    QScreen* s = screen();
    return s && s->logicalDotsPerInchY() > 0 ? s->logicalDotsPerInchY() : 96.0;
}

double TwipsPerPixelX() { return 1440.0 / ScreenDpiX(); }
double TwipsPerPixelY() { return 1440.0 / ScreenDpiY(); }

int TwipsToPixels(int twips, double dpi) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); }
int PixelsToTwips(int pixels, double dpi) { return static_cast<int>(std::lround(pixels * 1440.0 / dpi)); }

int TwipsToPixelsX(int twips) { return TwipsToPixels(twips, ScreenDpiX()); }
int TwipsToPixelsY(int twips) { return TwipsToPixels(twips, ScreenDpiY()); }
int PixelsToTwipsX(int pixels) { return PixelsToTwips(pixels, ScreenDpiX()); }
int PixelsToTwipsY(int pixels) { return PixelsToTwips(pixels, ScreenDpiY()); }

QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width), TwipsToPixelsY(height));
}

QColor VbColor(unsigned int value) {
    if (value & 0x80000000u) {
        // System colours: the few the windows use, from the application palette.
        const QPalette p =
            qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::palette() : QPalette();
        switch (value & 0xFFu) {
        case 0x05: return p.color(QPalette::Base);      // window background
        case 0x08: return p.color(QPalette::Text);      // window text
        case 0x0D: return p.color(QPalette::Highlight); // highlight
        case 0x0E: return p.color(QPalette::HighlightedText);
        case 0x12: return p.color(QPalette::ButtonText);  // button text
        case 0x18: return p.color(QPalette::ToolTipBase); // tool tip background
        case 0x0F:                                        // button face
        default: return p.color(QPalette::Button);
        }
    }
    return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                  static_cast<int>((value >> 16) & 0xFFu));
}

unsigned int ToVbColor(const QColor& c) {
    return static_cast<unsigned int>(c.red()) | (static_cast<unsigned int>(c.green()) << 8) |
           (static_cast<unsigned int>(c.blue()) << 16);
}

QString CaptionText(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue; // an access-key marker
        }
        out += caption[i];
    }
    return out;
}

void SetOverlayEdge(QWidget* panel) {
    panel->setStyleSheet(QStringLiteral("QGroupBox#%1 { border: 1px solid palette(shadow); "
                                        "background-color: palette(window); }")
                             .arg(panel->objectName()));
    panel->setProperty("kelvorOverlay", true);
}

bool IsOverlay(const QWidget& panel) { return panel.property("kelvorOverlay").toBool(); }

} // namespace ui

#include "platform/ui/Look.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QWidget>
#include <QGuiApplication>
#include <QPalette>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <cmath>

namespace ui {

void ApplyApplicationLook() {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
        // The style's own palette, not the desktop's theme: the back colours the windows
        // set (yellow totals, green frames) must read the same everywhere.
        QApplication::setPalette(fusion->standardPalette());
    }
    // Latin text is drawn from the font's own glyphs and advances, without the shaping
    // pass (kerning pairs alone differ, by a pixel here and there): shaping every caption
    // of the first windows was a twentieth of the start.
    QFont font = SansFont(8);
    font.setStyleStrategy(QFont::PreferNoShaping);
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

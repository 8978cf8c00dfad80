#include "platform/ui/Chart.h"

#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui {

struct Chart::Impl {
    QChart* chart = nullptr;
    QChartView* view = nullptr;
    QValueAxis* categories = nullptr;
    QValueAxis* values = nullptr;
    QString valueTitle, categoryTitle;
    std::vector<QString> legends;
    std::vector<std::vector<double>> data; // [series][point]
    int drawnPoints = 0;
};

Chart::Chart(QWidget* parent) : QWidget(parent), Control(this), d_(std::make_unique<Impl>()) {
    d_->chart = new QChart();
    d_->chart->legend()->setAlignment(Qt::AlignBottom);
    d_->chart->setAnimationOptions(QChart::NoAnimation);
    d_->categories = new QValueAxis(d_->chart);
    d_->categories->setLabelFormat(QStringLiteral("%d"));
    d_->values = new QValueAxis(d_->chart);
    d_->values->setLabelFormat(QStringLiteral("%.0f"));
    d_->chart->addAxis(d_->categories, Qt::AlignBottom);
    d_->chart->addAxis(d_->values, Qt::AlignLeft);
    d_->view = new QChartView(d_->chart, this);
    d_->view->setRenderHint(QPainter::Antialiasing);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d_->view);
}

Chart::~Chart() = default;

void Chart::setTitle(const QString& text) { d_->chart->setTitle(text); }

void Chart::setValueAxisTitle(const QString& text) {
    d_->valueTitle = text;
    d_->values->setTitleText(text);
}

void Chart::setCategoryAxisTitle(const QString& text) {
    d_->categoryTitle = text;
    d_->categories->setTitleText(text);
}

void Chart::setLegend(int series, const QString& text) {
    if (series < 0) return;
    if (static_cast<size_t>(series) >= d_->legends.size()) d_->legends.resize(series + 1);
    d_->legends[series] = text;
}

void Chart::OpenData(int series, int points) {
    d_->data.assign(std::max(0, series), std::vector<double>(std::max(0, points), 0.0));
}

void Chart::setValue(int series, int point, double value) {
    if (series < 0 || static_cast<size_t>(series) >= d_->data.size()) return;
    auto& s = d_->data[series];
    if (point < 0 || static_cast<size_t>(point) >= s.size()) return;
    s[point] = value;
}

void Chart::CloseData() {
    QChart* c = d_->chart;
    c->removeAllSeries();
    const int points = PointCount();
    double low = 0, high = 0;
    for (size_t s = 0; s < d_->data.size(); ++s) {
        auto* line = new QLineSeries();
        line->setName(Legend(static_cast<int>(s)));
        QList<QPointF> xy;
        xy.reserve(points);
        for (int p = 0; p < points; ++p) {
            const double v = std::isfinite(d_->data[s][p]) ? d_->data[s][p] : 0.0;
            low = std::min(low, v);
            high = std::max(high, v);
            xy.append(QPointF(p + 1, v));
        }
        line->replace(xy);
        // Single points would vanish on a line of their own: mark every point.
        line->setPointsVisible(points <= 60);
        c->addSeries(line);
        line->attachAxis(d_->categories);
        line->attachAxis(d_->values);
    }
    d_->categories->setRange(1, std::max(2, points));
    d_->categories->setTickCount(std::clamp(points, 2, 11));
    if (high == low) high = low + 1;
    d_->values->setRange(low, high);
    d_->values->applyNiceNumbers();
    d_->drawnPoints = points;
}

QString Chart::Title() const { return d_->chart->title(); }
QString Chart::ValueAxisTitle() const { return d_->valueTitle; }
QString Chart::CategoryAxisTitle() const { return d_->categoryTitle; }
QString Chart::Legend(int series) const {
    if (series < 0 || static_cast<size_t>(series) >= d_->legends.size()) return QString();
    return d_->legends[series];
}
int Chart::SeriesCount() const { return static_cast<int>(d_->data.size()); }
int Chart::PointCount() const { return d_->data.empty() ? 0 : static_cast<int>(d_->data.front().size()); }
double Chart::Value(int series, int point) const {
    if (series < 0 || static_cast<size_t>(series) >= d_->data.size()) return 0;
    const auto& s = d_->data[series];
    if (point < 0 || static_cast<size_t>(point) >= s.size()) return 0;
    return s[point];
}
int Chart::DrawnPointCount() const { return d_->drawnPoints; }

} // namespace ui

#include "platform/ui/Timer.h"

#include <QTimer>
#include <vector>

namespace ui {

namespace {
bool g_manual = false;
std::vector<Timer*>& all() {
    static std::vector<Timer*> v;
    return v;
}
} // namespace

Timer::Timer(QObject* parent) : QObject(parent), clock_(new QTimer(this)) {
    connect(clock_, &QTimer::timeout, this, [this] { Tick(); });
    all().push_back(this);
    connect(this, &QObject::destroyed, [this] { std::erase(all(), this); });
}

void Timer::setInterval(int ms) {
    interval_ = ms < 0 ? 0 : ms;
    Restart();
}

void Timer::setEnabled(bool on) {
    enabled_ = on;
    Restart();
}

bool Timer::Tick() {
    if (!enabled_ || interval_ <= 0) return false;
    emit Elapsed();
    return true;
}

void Timer::Restart() {
    if (enabled_ && interval_ > 0 && !g_manual)
        clock_->start(interval_);
    else
        clock_->stop();
}

namespace timers {
void SetManual(bool manual) {
    g_manual = manual;
    for (Timer* t : all()) t->Restart();
}
bool Manual() { return g_manual; }
} // namespace timers

} // namespace ui

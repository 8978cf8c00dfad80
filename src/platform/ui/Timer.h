#pragma once
// The window timer: while Enabled and its Interval is above 0 it raises Elapsed (the old
// Timer event) every
// Interval milliseconds, in the window's own event loop, one tick at a time.
//
// Under test nothing waits for the clock: ui::timers::SetManual(true) stops every timer
// from running on its own, and a test steps one with Tick(), which raises Elapsed only while
// the timer is enabled (as the clock would).

#include <QObject>

class QTimer;

namespace ui {

class Timer : public QObject {
    Q_OBJECT
  public:
    explicit Timer(QObject* parent = nullptr);

    int Interval() const { return interval_; }
    void setInterval(int ms); // 0 stops it, as the old control did
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);

    // One interval has passed: raises Elapsed when the timer runs. False when it did not.
    bool Tick();
    // Follows the manual-clock setting (timers::SetManual calls it).
    void Restart();

  signals:
    void Elapsed();

  private:
    QTimer* clock_;
    int interval_ = 0;
    bool enabled_ = true;
};

namespace timers {
// Manual clocks: no timer runs by itself while set (tests). Timers made before follow.
void SetManual(bool manual);
bool Manual();
} // namespace timers

} // namespace ui

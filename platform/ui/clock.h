#pragma once
// The clock that drives the timers. Nothing advances it on its own: tests call
// Advance(ms); the view advances it from a real timer.
#include <cstdint>
#include <vector>

namespace ui {

class Timer;

class TimerClock {
public:
    int64_t Now() const { return now_; }
    // Moves the time on, firing every due tick in time order (timers of equal due
    // time in creation order); a tick sees Now() at its own due time.
    void Advance(int64_t ms);
    void AdvanceTo(int64_t t);

    void Add(Timer* t);
    void Remove(Timer* t);
    void Reset();  // time back to 0 (tests)

private:
    int64_t now_ = 0;
    std::vector<Timer*> timers_;
};

TimerClock& Clock();

}  // namespace ui

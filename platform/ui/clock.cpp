#include "platform/ui/clock.h"

#include <algorithm>

#include "platform/ui/controls.h"

namespace ui {

TimerClock& Clock() {
    static TimerClock clock;
    return clock;
}

void TimerClock::Add(Timer* t) { timers_.push_back(t); }

void TimerClock::Remove(Timer* t) { std::erase(timers_, t); }

void TimerClock::Reset() {
    now_ = 0;
    for (Timer* t : timers_) t->Rearm();
}

void TimerClock::Advance(int64_t ms) { AdvanceTo(now_ + ms); }

void TimerClock::AdvanceTo(int64_t target) {
    for (;;) {
        Timer* next = nullptr;
        for (Timer* t : timers_)
            if (t->Armed() && t->Due() <= target && (!next || t->Due() < next->Due())) next = t;
        if (!next) break;
        now_ = std::max(now_, next->Due());
        next->FireTick();
    }
    now_ = std::max(now_, target);
}

}  // namespace ui

#pragma once

#include <algorithm>
#include <ctime>
#include <numeric>
#include <vector>

namespace Borvale {

// How long something took each time it was done, in milliseconds. The figures need at least one sample.
class Samples {
public:
    enum class Clock : clockid_t {
        Wall = CLOCK_MONOTONIC,
        // For frames without drawing. A repeatable run waits for the navigation worker, which the game never does.
        MainThread = CLOCK_THREAD_CPUTIME_ID,
    };

    explicit Samples(Clock clock) : clock(clock) {}

    void Time(const auto& work) {
        const double start = Now();
        work();
        values.push_back(Now() - start);
    }
    void Add(double milliseconds) { values.push_back(milliseconds); }

    size_t Count() const { return values.size(); }
    double Mean() const { return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size()); }
    double Median() const { return Percentile(50); }
    double Max() const { return std::ranges::max(values); }
    double Percentile(size_t percent) const {
        std::vector<double> sorted = values;
        std::ranges::sort(sorted);
        return sorted.at(sorted.size() * percent / 100);
    }

private:
    double Now() const {
        timespec time{};
        clock_gettime(static_cast<clockid_t>(clock), &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }

    Clock clock;
    std::vector<double> values;
};

} // namespace Borvale

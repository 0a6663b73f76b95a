// The figures the desktop program is held to, each beside its target and the noise measured in the
// same run: a figure past its target by no more than the noise could as well be the machine's.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace tovalin::app::benchmarks {

inline double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// How far the readings of one thing lie apart, as a share of their median.
inline double relativeSpread(const std::vector<double>& values) {
    const double middle = median(values);
    if (values.empty() || middle <= 0) {
        return 0;
    }
    const auto [least, most] = std::minmax_element(values.begin(), values.end());
    return (*most - *least) / middle;
}

struct Goal {
    std::string what;
    double measured = 0;
    double target = 0;
    double noise = 0;  // how far past the target the noise alone may carry the figure

    bool met() const { return measured <= target; }
    bool beyondTheNoise() const { return measured > target + noise; }
};

// Prints each goal, met or not and by how much; whether none lies past its target by more than the noise.
inline bool reportTheGoals(const std::vector<Goal>& goals) {
    std::printf("goals (margin: the target less the figure; failed: past the target by more than the noise):\n");
    bool withinTheNoise = true;
    for (const Goal& goal : goals) {
        withinTheNoise = withinTheNoise && !goal.beyondTheNoise();
        std::printf("  %-64s %8.3f, target %8.3f: %-7s margin %+8.3f, noise %6.3f%s\n", goal.what.c_str(),
                    goal.measured, goal.target, goal.met() ? "met" : "NOT met", goal.target - goal.measured,
                    goal.noise, goal.beyondTheNoise() ? ", failed" : "");
    }
    std::fflush(stdout);
    return withinTheNoise;
}

}  // namespace tovalin::app::benchmarks

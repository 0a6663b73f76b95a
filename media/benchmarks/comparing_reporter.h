// The benchmarks' console table, followed by the ratios of pairs of runs measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace tovalin::media::benchmarks {

class ComparingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
    }

    // Prints "label: numerator / denominator = ratio" of the two runs' times per iteration, when both ran.
    void compare(const std::string& label, const std::string& numerator, const std::string& denominator) const {
        const auto top = find(numerator);
        const auto bottom = find(denominator);
        if (top > 0.0 && bottom > 0.0) {
            std::printf("%s: %.4g / %.4g = %.3f\n", label.c_str(), top, bottom, top / bottom);
        }
    }

private:
    // A run's name carries its time flags ("/manual_time"); the name it was registered under is a prefix.
    double find(const std::string& name) const {
        for (const auto& [ran, time] : times_) {
            if (ran == name || ran.rfind(name + "/", 0) == 0) {
                return time;
            }
        }
        return 0.0;
    }

    std::map<std::string, double> times_;
};

}  // namespace tovalin::media::benchmarks

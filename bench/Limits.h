#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qiv {

/// Prints Google Benchmark's lines under the names that the limits use, without the settings that the library adds
/// to them, keeps every figure, and at the end holds each against its limit.
class LimitReporter : public benchmark::ConsoleReporter {
public:
    /// `nameWidth` fits the longest name. Each of `expected` that gives no figure falls short, unless the benchmarks
    /// were `filtered`: then only those that ran are judged, and the others are named as not judged.
    LimitReporter(std::size_t nameWidth, std::vector<std::string> expected, bool filtered);

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

    /// Prints a table of every figure with its limit; false when any falls short. A run that only listed the
    /// benchmarks has nothing to judge.
    bool judge(std::FILE* out) const;

    /// What the runs of one benchmark gave.
    struct Figure {
        /// The time of an iteration: the median of the runs of the benchmark, each of which gives its mean. A run that
        /// a burst of other work on the machine slowed so counts once.
        double seconds() const;

        /// The median of the counter's values in the runs, or nothing.
        std::optional<double> counter(const std::string& name) const;

        std::vector<double> runs;
        std::map<std::string, double> counters;  ///< Those of the last repetition.
        std::map<std::string, std::vector<double>> counterRuns;
        std::string error;
    };

private:
    std::size_t nameWidth_;
    std::vector<std::string> expected_;
    bool filtered_;
    bool ran_ = false;
    std::vector<std::string> order_;
    std::map<std::string, Figure> figures_;
};

}  // namespace qiv

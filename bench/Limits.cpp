/*
 * Gathers what each benchmark run reports, passes it on to the console, and in the end judges it.
 * `ReportContext` notes that a run took place, `ReportRuns` files times and counters under the
 * shortened name, and `judge` turns those figures into table rows, each with a verdict or none.
 * Benchmarks registered several times under one name share a figure, whose values stay in the
 * order of the rounds; the comparisons by round rely on that. `judge` changes nothing, and has
 * figures to work on only after the benchmarks have run.
 */
#include "bench/Limits.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>

namespace qiv {
namespace {

// A factor, not a time: when frame_floor takes 4 ms, frame_crowd may take 5 ms.
constexpr double kFrameOverFloor = 1.25;
/// Scaling to the screen must cost next to nothing.
constexpr double kFrameOverNative = 1.1;
constexpr double kLogicAt200Ms = 0.5;
/// Ten times the crowd may take at most this many times as long.
constexpr double kLogicGrowthTo2000 = 11;
constexpr double kDialogMs = 5;
// The one lower bound here; every other limit is a most.
constexpr double kMovesPerSecond = 500'000;
constexpr double kTablesMs = 20;
constexpr double kLaunchMs = 500;
constexpr double kResidentMb = 75;
/// Processor time per second of wall time, of the game standing still with the renderer that it chooses.
constexpr double kLoginCores = 0.3;
constexpr double kTownCores = 0.5;
/// The choice may cost no more than the software renderer, whichever it makes.
constexpr double kChoiceOverSoftware = 1.1;
/// Nor may learning which to make leave more behind on the login screen than this, beside the software renderer.
constexpr double kChoiceMbOverSoftware = 5;
// Threads beyond those of the software renderer: a difference, like the megabytes above, not a
// factor.
constexpr double kChoiceThreadsOverSoftware = 2;

// One line of the printed table. `judge` fails on a row whose `ok` holds false, while an empty
// `ok` prints no verdict and does no harm.
struct Row {
    std::string name;
    std::string figure;
    std::string limit;
    std::optional<bool> ok;  ///< Nothing when there is no limit, or nothing to hold it against.
    std::string why = {};    ///< Why there is no figure.
};

// Colour codes go only to a terminal, so output sent to a file or a pipe stays plain text.
benchmark::ConsoleReporter::OutputOptions outputOptions() {
    return isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular : benchmark::ConsoleReporter::OO_Tabular;
}

}  // namespace

LimitReporter::LimitReporter(std::size_t nameWidth, std::vector<std::string> expected, bool filtered)
    : ConsoleReporter(outputOptions()), nameWidth_(nameWidth), expected_(std::move(expected)), filtered_(filtered) {}

// The library measures its column by the full names, settings included; the width given to the
// constructor replaces that, since `ReportRuns` prints shorter ones. The context is const, so a
// copy carries the change.
bool LimitReporter::ReportContext(const Context& context) {
    ran_ = true;
    Context narrower = context;
    narrower.name_field_width = nameWidth_;
    return ConsoleReporter::ReportContext(narrower);
}

void LimitReporter::ReportRuns(const std::vector<Run>& runs) {
    std::vector<Run> named = runs;
    for (Run& run : named) {
        // A fixed count of iterations and a time of the benchmark's own are how it is measured, not what.
        run.run_name.iterations.clear();
        run.run_name.time_type.clear();
        // Aggregates such as a mean over repetitions are still printed below, but are not kept, or
        // they would count as further runs.
        if (run.run_type != Run::RT_Iteration) continue;
        const std::string name = run.benchmark_name();
        // The map sorts by name, so `order_` remembers which came first. A later round of the same
        // name is not listed again.
        if (!figures_.contains(name)) order_.push_back(name);
        Figure& figure = figures_[name];
        // An error stays: one failed round marks the whole figure as failed, even if the others
        // went well.
        if (run.error_occurred) figure.error = run.error_message;
        // The library gives the time of all iterations together: 2.5 s over 50 iterations is 0.05
        // s. A run that ended before any iteration adds nothing, which also avoids dividing by
        // zero.
        if (run.iterations > 0) figure.runs.push_back(run.real_accumulated_time / static_cast<double>(run.iterations));
        for (const auto& [counter, value] : run.counters) {
            figure.counters[counter] = value;
            // Appended in the order of the rounds, so the same index in two figures means the same
            // round.
            figure.counterRuns[counter].push_back(value);
        }
    }
    ConsoleReporter::ReportRuns(named);
}

namespace {

// Takes its values by copy, since sorting them in place would mix up the rounds. {3, 1, 2} gives
// 2, {4, 1, 2, 3} gives 2.5, and an empty list gives 0.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// The ratio of a counter of two figures measured by turns: the median of each round's ratio, so that a machine that
/// grows busier or quieter over the rounds moves both sides of a ratio, not one. Without rounds of both, the ratio of
/// their medians.
std::optional<double> roundByRound(const LimitReporter::Figure& figure, const LimitReporter::Figure& against,
                                   const std::string& counter) {
    const auto rounds = figure.counterRuns.find(counter), others = against.counterRuns.find(counter);
    if (rounds == figure.counterRuns.end() || others == against.counterRuns.end()) return std::nullopt;
    // Rounds can be paired only when both sides have equally many. {0.2, 0.4, 0.3} against {0.2,
    // 0.2, 0.3} gives the ratios 1, 2 and 1, so the result is 1 and the one busy round does not
    // count.
    if (rounds->second.size() == others->second.size()) {
        std::vector<double> ratios;
        for (std::size_t round = 0; round < rounds->second.size(); ++round) {
            if (others->second[round] > 0) ratios.push_back(rounds->second[round] / others->second[round]);
        }
        // A round with zero on the other side has no ratio. One such gap is enough to give up the
        // pairing and compare the medians instead.
        if (ratios.size() == rounds->second.size() && !ratios.empty()) return median(ratios);
    }
    const double below = median(others->second);
    return below > 0 ? std::optional(median(rounds->second) / below) : std::nullopt;
}

/// The same for a difference: the median of each round's.
std::optional<double> differenceByRound(const LimitReporter::Figure& figure, const LimitReporter::Figure& against,
                                        const std::string& counter) {
    const auto rounds = figure.counterRuns.find(counter), others = against.counterRuns.find(counter);
    // Empty lists are turned away here because their median of 0 would pass for a real value.
    if (rounds == figure.counterRuns.end() || others == against.counterRuns.end() || rounds->second.empty() ||
        others->second.empty()) {
        return std::nullopt;
    }
    if (rounds->second.size() == others->second.size()) {
        std::vector<double> differences;
        for (std::size_t round = 0; round < rounds->second.size(); ++round) {
            differences.push_back(rounds->second[round] - others->second[round]);
        }
        // Sizes of 60, 70 and 62 against 58, 61 and 61 differ by 2, 9 and 1, so the result is 2.
        // It may be negative, which meets an upper limit.
        return median(differences);
    }
    return median(rounds->second) - median(others->second);
}

}  // namespace

double LimitReporter::Figure::seconds() const {
    return median(runs);
}

// Tells an absent counter from one that is zero, which `median` alone cannot do.
std::optional<double> LimitReporter::Figure::counter(const std::string& name) const {
    const auto found = counterRuns.find(name);
    if (found == counterRuns.end() || found->second.empty()) return std::nullopt;
    return median(found->second);
}

// Works in three steps: it makes all the rows, takes the column widths from them, and only then
// prints, since the widths depend on every row.
bool LimitReporter::judge(std::FILE* out) const {
    if (!ran_) return true;
    // Gives nothing for a benchmark that failed as well as for one that did not run; callers that
    // must tell the two apart look in `figures_` themselves.
    const auto milliseconds = [this](const std::string& name) -> std::optional<double> {
        const auto found = figures_.find(name);
        if (found == figures_.end() || !found->second.error.empty()) return std::nullopt;
        return found->second.seconds() * 1000;
    };
    // A figure equal to its limit passes. The comparison uses the unrounded value, so 5.0004 ms
    // prints as 5.000 and still falls short of a limit of 5.
    const auto atMost = [](std::string name, double figure, double limit, std::string unit) {
        return Row{std::move(name), fmt::format("{:.3f} {}", figure, unit), fmt::format("<= {:g} {}", limit, unit),
                   figure <= limit};
    };
    // A figure that is not there falls short, but for a run that left it out by choice.
    std::vector<std::string> notJudged;
    const auto missing = [](std::string name, std::string limit, std::string why) {
        return Row{std::move(name), "missing", std::move(limit), false, std::move(why)};
    };
    const auto timeAgainst = [&](const std::string& name, double ms, const std::string& other, double times) {
        const auto base = milliseconds(other);
        // Only a base that the filter left out is excused. One that ran and failed goes on to the
        // next case and falls short.
        if (!base && filtered_ && !figures_.contains(other)) {
            notJudged.push_back(name);
            return Row{name, fmt::format("{:.3f} ms", ms), fmt::format("{} x {}, not run", times, other), {}};
        }
        if (!base) {
            return Row{name, fmt::format("{:.3f} ms", ms), fmt::format("{} x {}", times, other), false,
                       other + " gave no figure"};
        }
        // With a base of 4 ms and a factor of 1.25 the limit reads "<= 5 ms (1.25 x frame_floor)".
        Row row = atMost(name, ms, times * *base, "ms");
        row.limit += fmt::format(" ({} x {})", times, other);
        return row;
    };

    std::vector<Row> rows;
    // Expected names come first and in their own order, so the ones that gave nothing keep their
    // place in the table; others that ran follow.
    std::vector<std::string> names = expected_;
    for (const std::string& name : order_) {
        if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    }
    for (const std::string& name : names) {
        if (!figures_.contains(name)) {
            if (filtered_) {
                notJudged.push_back(name);
            } else {
                rows.push_back(missing(name, "", "it did not run"));
            }
            continue;
        }
        const Figure& figure = figures_.at(name);
        // A failed benchmark gets this single row, so the branches below see only figures without
        // an error.
        if (!figure.error.empty()) {
            rows.push_back({name, "failed", "", false, figure.error});
            continue;
        }
        const double ms = figure.seconds() * 1000;
        // Reads the value of the last run, where `Figure::counter` takes the median of all; the
        // benchmarks measured by turns use the latter.
        const auto counter = [&](const std::string& key) -> std::optional<double> {
            const auto found = figure.counters.find(key);
            if (found == figure.counters.end()) return std::nullopt;
            return found->second;
        };
        if (name == "load_tables") {
            rows.push_back(atMost(name, ms, kTablesMs, "ms"));
        } else if (name.starts_with("open_dialog/") || name.starts_with("open_panel/")) {
            rows.push_back(atMost(name, ms, kDialogMs, "ms"));
        } else if (name == "dispatch") {
            const std::string limit = fmt::format(">= {:.0f} /s", kMovesPerSecond);
            if (const auto rate = counter("items_per_second")) {
                rows.push_back({name, fmt::format("{:.0f} /s", *rate), limit, *rate >= kMovesPerSecond});
            } else {
                rows.push_back(missing(name, limit, "no rate was counted"));
            }
        } else if (name == "frame_floor" || name == "frame_crowd_native") {
            rows.push_back({name, fmt::format("{:.3f} ms", ms), "the measure of frame_crowd", {}});
        } else if (name == "frame_crowd") {
            // Two rows from one time: one holds it against bare drawing, the other against the
            // same scene without scaling.
            rows.push_back(timeAgainst(name, ms, "frame_floor", kFrameOverFloor));
            rows.push_back(timeAgainst(name, ms, "frame_crowd_native", kFrameOverNative));
        } else if (name == "logic_crowd/200") {
            rows.push_back(atMost(name, ms, kLogicAt200Ms, "ms"));
        } else if (name == "logic_crowd/2000") {
            // Measured against the smaller crowd of the same run, so that a loaded machine does not change the verdict.
            Row row = timeAgainst(name, ms, "logic_crowd/200", kLogicGrowthTo2000);
            // Only adds the ratio for the reader, such as 11.0 for 3.3 ms against 0.3 ms; the
            // verdict is already in the row.
            if (const auto at200 = milliseconds("logic_crowd/200")) {
                row.figure += fmt::format(" ({:.1f} x logic_crowd/200)", ms / *at200);
            }
            rows.push_back(row);
        } else if (name == "lifetimes") {
            for (const std::string kind : {"objects", "textures"}) {
                const std::string row = fmt::format("lifetimes: {} gained", kind);
                if (const auto gained = counter(kind + "_gained")) {
                    // Exactly zero is asked for, so a negative count falls short as well.
                    rows.push_back({row, fmt::format("{:.0f}", *gained), "= 0", *gained == 0});
                } else {
                    rows.push_back(missing(row, "= 0", "not counted"));
                }
            }
        } else if (name == "launch") {
            // A player's start, which learns which renderer to make; the forced one beside it shows what that costs.
            rows.push_back(atMost(name, ms, kLaunchMs, "ms"));
            // The difference is for information and changes no verdict; without a figure for
            // launch/software it is just left out.
            if (const auto software = milliseconds("launch/software")) {
                rows.back().figure += fmt::format(" ({:+.1f} ms over launch/software)", ms - *software);
            }
        } else if (name == "launch/software") {
            rows.push_back({name, fmt::format("{:.3f} ms", ms), "the measure of launch", {}});
        } else if (name.starts_with("stand/")) {
            // The game's own choice has limits, and is held against the software renderer; the forced choices are
            // shown beside it.
            const bool chosen = name == "stand/default";
            const auto software = figures_.find("stand/software");
            // Tells whether there is a figure to compare with. The branches below ask separately
            // whether the name is absent, since only that can be put down to a filter.
            const bool againstSoftware = software != figures_.end() && software->second.error.empty();
            for (const auto& [key, what, unit, limit] :
                 {std::tuple("login_mb", "resident on the login screen", "MB", kChoiceMbOverSoftware),
                  std::tuple("login_threads", "threads on the login screen", "threads", kChoiceThreadsOverSoftware)}) {
                const std::string row = fmt::format("{}: {}", name, what);
                const auto value = figure.counter(key);
                if (!value) {
                    rows.push_back(missing(row, "", "not measured"));
                    continue;
                }
                // The plain value has no limit, whichever renderer ran; for the game's own choice
                // a second row judges how far it lies above the software renderer.
                rows.push_back({row, fmt::format("{:.1f} {}", *value, unit), "", {}});
                if (!chosen) continue;
                const std::string overRow = fmt::format("{}: {} over stand/software", name, what);
                const auto over = againstSoftware ? differenceByRound(figure, software->second, key) : std::nullopt;
                if (over) {
                    rows.push_back(atMost(overRow, *over, limit, unit));
                } else if (filtered_ && software == figures_.end()) {
                    notJudged.push_back(overRow);
                } else {
                    rows.push_back(
                        missing(overRow, fmt::format("<= {:g} {}", limit, unit), "stand/software gave no figure"));
                }
            }
            for (const auto& [phase, limit] : {std::pair("login", kLoginCores), std::pair("town", kTownCores)}) {
                const std::string key = fmt::format("{}_cores", phase);
                const std::string row = fmt::format("{}: {}", name, phase);
                const auto cores = figure.counter(key);
                if (!cores) {
                    rows.push_back(missing(row, "", "not measured"));
                    continue;
                }
                if (!chosen) {
                    rows.push_back({row, fmt::format("{:.3f} cores", *cores), "", {}});
                    continue;
                }
                // Processor use is judged twice for the game's own choice: here against a fixed
                // limit, and below as a ratio to the software renderer.
                rows.push_back(atMost(row, *cores, limit, "cores"));
                std::optional<double> ratio;
                if (againstSoftware) {
                    ratio = roundByRound(figure, software->second, key);
                }
                const std::string ratioRow = fmt::format("{}: {} over stand/software", name, phase);
                if (ratio) {
                    rows.push_back(atMost(ratioRow, *ratio, kChoiceOverSoftware, "x"));
                } else if (filtered_ && software == figures_.end()) {
                    notJudged.push_back(ratioRow);
                } else {
                    rows.push_back(missing(ratioRow, fmt::format("<= {:g} x", kChoiceOverSoftware),
                                           "stand/software gave no figure"));
                }
            }
        } else if (name == "town_memory") {
            // What stays once every window has been opened and closed; the peak is shown beside it.
            const std::string row = "town_memory: resident";
            const auto peak = counter("peak_mb");
            const auto end = counter("resident_mb");
            // Both sizes must be there. The one at the end is judged and the peak only shown, yet
            // a missing peak also makes the row fall short.
            if (peak && end) {
                rows.push_back(atMost(row, *end, kResidentMb, "MB"));
                rows.back().figure += fmt::format(" ({:.1f} MB at the peak)", *peak);
            } else {
                rows.push_back(missing(row, fmt::format("<= {:g} MB", kResidentMb), "no size was told"));
            }
        } else {
            // A benchmark that no branch above knows is listed without a limit, so a new one
            // cannot fail until it is given a branch.
            rows.push_back({name, fmt::format("{:.3f} ms", ms), "", {}});
        }
    }

    // The starting widths are the lengths of the headings "name", "figure" and "limit", so an
    // empty table still lines up.
    std::size_t nameWidth = 4;
    std::size_t figureWidth = 6;
    std::size_t limitWidth = 5;
    for (const Row& row : rows) {
        nameWidth = std::max(nameWidth, row.name.size());
        figureWidth = std::max(figureWidth, row.figure.size());
        limitWidth = std::max(limitWidth, row.limit.size());
    }
    fmt::print(out, "\n{:<{}}  {:>{}}  {:<{}}  {}\n", "name", nameWidth, "figure", figureWidth, "limit", limitWidth,
               "");
    bool allReached = true;
    for (const Row& row : rows) {
        const std::string verdict = !row.ok ? "" : *row.ok ? "ok" : "short";
        fmt::print(out, "{:<{}}  {:>{}}  {:<{}}  {}{}\n", row.name, nameWidth, row.figure, figureWidth, row.limit,
                   limitWidth, verdict, row.why.empty() ? "" : ": " + row.why);
        // Comparing with false is true only for an optional that holds false. Writing `!row.ok`
        // instead would pick the rows without a verdict.
        if (row.ok == false) allReached = false;
    }
    if (!notJudged.empty()) {
        fmt::print(out, "\nnot judged, since the benchmarks were filtered: {}\n", fmt::join(notJudged, ", "));
    }
    return allReached;
}

}  // namespace qiv

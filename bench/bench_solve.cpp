// SPDX-License-Identifier: GPL-3.0-or-later
// How long one press of "Megoldás" takes on the form model, without a window,
// and beside it the half-turn search done the plain way, one trial per half
// turn, on the same inputs. Prints one row per press: its time, the plain
// loop's time and their ratio. Two presses also compute the as-built values
// of the coil or the design, as the window does after every press. Then the
// parts searches, each against its goal. A last row reads a network
// analyser's sweep of 1,001 points from its Touchstone text and fits the
// coil to it, as the measurement window does.
#include "events/events.h"
#include "model/form_model.h"
#include "numtext/number_text.h"
#include "measure/measure.h"
#include "physics/as_built.h"
#include "physics/capacitor_search.h"
#include "physics/coil_search.h"
#include "solve/solve.h"
#include "tests/measure/sweep_generator.h"
#include "touchstone/touchstone.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velunka;

constexpr std::string_view Separator = ",";  // as under a Hungarian setting
constexpr double GoalSeconds = 2e-6;         // the most that a press may take
constexpr double AsBuiltGoalSeconds = 20e-6; // the most with the as-built values
// After a band-spread design the as-built values hold the whole-pF proposal,
// a search over every c1 from none to 1000 pF and c2 from 1 to 1000 pF.
constexpr double AsBuiltDesignGoalSeconds = 500e-6;
constexpr double SweepGoalSeconds = 20e-3;   // the most for reading and fitting a sweep
constexpr int SweepPoints = 1001;

// A band-spread design that fails would open the message box; here nothing
// waits for it.
class SilentWindow : public WindowServices {
public:
    void showMessage(const std::string&, const std::string&) override {}
    void endProgram() override {}
};

struct Entry {
    TextBox box;
    const char* text;
};

struct PressCase {
    const char* name;
    std::int16_t coilMode = TurnsGiven;
    bool bandSpread = false;    // Check9 ticked, Option1 selected
    std::vector<Entry> typed;   // what the user typed after the window opened
    Entry expected{Text1(3), ""};  // a result that the press must show, unless it searches
    bool search = false;        // timed beside the plain loop, whose turn count it must find
    bool asBuilt = false;       // the as-built values computed after the press
    double goalSeconds = GoalSeconds;
};

const std::vector<PressCase> Cases = {
    {.name = "typical press, 15 turns",
     .typed = {{Text1(0), "15"}, {Text1(1), "0,5"}, {Text1(2), "10"}, {Text1(6), "100"}, {Text1(7), "400"}},
     .expected = {Text4, "11,64"}},
    {.name = "band-spread design, 80 m",
     .bandSpread = true,
     .typed = {{Text1(1), "0,1"}, {Text1(6), "10"}, {Text1(7), "250"}},
     .expected = {Text1(8), "152"}},
    {.name = "as built, 15 turns",
     .typed = {{Text1(0), "15"}, {Text1(1), "0,5"}, {Text1(2), "10"}, {Text1(6), "100"}, {Text1(7), "400"}},
     .expected = {Text4, "11,64"},
     .asBuilt = true,
     .goalSeconds = AsBuiltGoalSeconds},
    {.name = "as built, band-spread 80 m",
     .bandSpread = true,
     .typed = {{Text1(1), "0,1"}, {Text1(6), "10"}, {Text1(7), "250"}},
     .expected = {Text1(8), "152"},
     .asBuilt = true,
     .goalSeconds = AsBuiltDesignGoalSeconds},
    {.name = "search 1 uH",
     .coilMode = InductanceGiven,
     .typed = {{Text1(0), "1"}, {Text1(1), "0,05"}, {Text1(2), "100"}},
     .search = true},
    {.name = "search 10^4 uH",
     .coilMode = InductanceGiven,
     .typed = {{Text1(0), "10000"}, {Text1(1), "0,05"}, {Text1(2), "100"}},
     .search = true},
    {.name = "search 10^7 uH",
     .coilMode = InductanceGiven,
     .typed = {{Text1(0), "10000000"}, {Text1(1), "0,05"}, {Text1(2), "100"}},
     .search = true},
};

// The parts searches of the window "Javasolt alkatrészek" for the 80 m
// design of cf 10 to 250 pF (21,36 µH), the band with the most candidates
// that cover.
struct PartsCase {
    const char* name;
    std::function<void()> run;
    double goalSeconds;
};

constexpr CfRange DesignCf{10, 250};
constexpr double DesignInductance = 21.36;

CapacitorSearchSettings e24TwoParts()
{
    CapacitorSearchSettings s = DefaultCapacitorSearch(BandOfOption(1), DesignInductance, 0);
    s.series = PartSeries::E24;
    return s;
}

const std::vector<PartsCase> PartsCases = {
    {"E24, two parts, 5 %",
     [] {
         CapacitorSearchResult r = SearchCapacitors(BandOfOption(1), DesignCf, e24TwoParts());
         benchmark::DoNotOptimize(r);
     },
     50e-3},
    {"best-Q coil, 80 m",
     [] {
         CoilSearchResult r = SearchCoils({.inductance = DesignInductance, .fLow = 3.5, .fHigh = 3.8});
         benchmark::DoNotOptimize(r);
     },
     // The parts window runs it after a press beside the capacitor search:
     // the same goal, well below what a user notices.
     50e-3},
};

// The window as the user leaves it just before pressing "Megoldás".
void prepare(FormModel& form, const PressCase& press)
{
    OnLoad(form, Separator);
    form.setCoilMode(press.coilMode);
    form.setCheck(Check9, press.bandSpread);
    form.selectOption(1);
    for (const Entry& entry : press.typed)
        form.setText(entry.box, entry.text);
}

// The typed entries that a press overwrites: each timed press types them again,
// so that every press starts from the same inputs.
std::vector<Entry> rewrittenByPress(const FormModel& form, const PressCase& press)
{
    std::vector<Entry> rewritten;
    for (const Entry& entry : press.typed)
        if (form.text(entry.box) != entry.text)
            rewritten.push_back(entry);
    return rewritten;
}

// The search inputs as the coil stage reads them: N, d in mm, D in cm.
struct SearchInputs {
    double N;
    double d;
    double D;
};

SearchInputs searchInputs(const PressCase& press)
{
    FormModel form;
    prepare(form, press);
    const auto read = [&form](TextBox box) { return LeadingNumber(NormalizeComma(form.text(box))); };
    return {read(Text1(0)), read(Text1(1)), read(Text1(2)) / 10};
}

// The half-turn search in its plain form, one trial after the other, which
// the coil stage must match exactly: trials from one turn up in half turns
// with the long-coil pair; then, when the winding comes out shorter than half
// the former, again from one turn with the short-coil pair. The turn count of
// the last trial.
double plainSearch(SearchInputs in)
{
    double n = 1;
    double L = 0;
    do {
        const double l = (n * in.d) / 10;
        L = CoilInductance(in.D, n, l, 45, 100);
        n = n + 0.5;
    } while (L <= in.N);
    if ((n * in.d) / 10 < in.D / 2) {
        n = 1;
        do {
            const double l = (n * in.d) / 10;
            L = CoilInductance(in.D, n, l, 40, 110);
            n = n + 0.5;
        } while (L <= in.N);
    }
    return n - 0.5;
}

// Why the press did not show what it must, or nothing when it did.
std::string wrongResult(const FormModel& form, const PressCase& press)
{
    const TextBox box = press.search ? Text1(3) : press.expected.box;
    const std::string wanted = press.search ? ToDisplayText(plainSearch(searchInputs(press)), Separator)
                                            : std::string(press.expected.text);
    if (form.text(box) == wanted)
        return {};
    return "the press shows \"" + form.text(box) + "\", not \"" + wanted + "\"";
}

// A press whose as-built values must be there: the coil's Q at the top of
// the range, or whether the design covers its band.
bool hasAsBuilt(const AsBuilt& values)
{
    return values.qHigh.has_value() || values.bandCovered.has_value();
}

void timePress(benchmark::State& state, const PressCase& press)
{
    FormModel form;
    SilentWindow window;
    prepare(form, press);
    const SolveReport report = Solve(form, window, Separator);
    if (const std::string wrong = wrongResult(form, press); !wrong.empty()) {
        state.SkipWithError(wrong.c_str());
        return;
    }
    if (press.asBuilt && !hasAsBuilt(AsBuiltOf(report))) {
        state.SkipWithError("the press has no as-built values");
        return;
    }
    const std::vector<Entry> retyped = rewrittenByPress(form, press);
    for (auto _ : state) {
        for (const Entry& entry : retyped)
            form.setText(entry.box, entry.text);
        const SolveReport pressed = Solve(form, window, Separator);
        if (press.asBuilt) {
            AsBuilt values = AsBuiltOf(pressed);
            benchmark::DoNotOptimize(values);
        }
    }
}

void timePlainSearch(benchmark::State& state, const PressCase& press)
{
    const SearchInputs inputs = searchInputs(press);
    for (auto _ : state) {
        SearchInputs trial = inputs;
        benchmark::DoNotOptimize(trial);
        double turns = plainSearch(trial);
        benchmark::DoNotOptimize(turns);
    }
}

// A 20 m coil with the noise of a small analyser, from a tenth of its
// self-resonance to 1.5 times it, as the analyser saves it.
std::string sweepFile()
{
    const test::KnownCoil coil = test::CoilWithQ(2.2e-6, 3e-12, 150);
    const double srf = coil.selfResonance();
    test::TouchstoneStyle style;
    style.unit = "Hz";
    return test::TouchstoneText(test::SweepOf(coil, 0.1 * srf, 1.5 * srf, SweepPoints, test::VnaNoise), style);
}

void timeSweep(benchmark::State& state)
{
    const std::string file = sweepFile();
    for (auto _ : state) {
        const TouchstoneResult read = ParseTouchstone(file, 1);
        if (!std::holds_alternative<Sweep>(read)) {
            state.SkipWithError("the sweep was not read");
            return;
        }
        MeasureOutcome outcome = MeasureSweep(std::get<Sweep>(read), MeasureWay::SweepCoil, MeasureContext{});
        if (!std::holds_alternative<Measurement>(outcome) || std::get<Measurement>(outcome).poorFit) {
            state.SkipWithError("the sweep was not fitted");
            return;
        }
        benchmark::DoNotOptimize(outcome);
    }
}

constexpr const char* SweepName = "sweep/read and fit 1001 points";

// Keeps the median time of each benchmark, in seconds, by name.
class MedianCollector : public benchmark::BenchmarkReporter {
public:
    std::map<std::string, std::string> errors;

    std::optional<double> find(const std::string& name) const
    {
        const auto found = seconds_.find(name);
        return found == seconds_.end() ? std::nullopt : std::optional(found->second);
    }

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            if (run.error_occurred)
                errors[name] = run.error_message;
            else if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                seconds_[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

private:
    std::map<std::string, double> seconds_;
};

std::string pressName(const PressCase& press) { return std::string("press/") + press.name; }
std::string partsName(const PartsCase& parts) { return std::string("parts/") + parts.name; }
std::string loopName(const PressCase& press) { return std::string("plain loop/") + press.name; }

void registerBenchmarks()
{
    for (const PartsCase& parts : PartsCases) {
        benchmark::RegisterBenchmark(partsName(parts).c_str(), [&parts](benchmark::State& state) {
            for (auto _ : state)
                parts.run();
        })->Repetitions(5)->ReportAggregatesOnly()->MinTime(0.1)->Unit(benchmark::kMillisecond);
    }
    for (const PressCase& press : Cases) {
        benchmark::RegisterBenchmark(pressName(press).c_str(), timePress, press)
            ->Repetitions(5)->ReportAggregatesOnly()->MinTime(0.1);
        if (press.search)
            benchmark::RegisterBenchmark(loopName(press).c_str(), timePlainSearch, press)
                ->Repetitions(5)->ReportAggregatesOnly()->MinTime(0.1);
    }
    benchmark::RegisterBenchmark(SweepName, timeSweep)->Repetitions(5)->ReportAggregatesOnly()->MinTime(0.1);
}

// One cell of the table: a time in microseconds, a ratio, or "-" when it is missing.
void printCell(const char* format, std::optional<double> value)
{
    if (value)
        std::printf(format, *value);
    else
        std::printf("%15s", "-");
}

void printTable(const MedianCollector& results)
{
    std::printf("%-28s%15s%15s%15s%12s%8s\n", "Solve, median per press", "press (us)", "loop (us)",
                "press / loop", "goal (us)", "met");
    for (const PressCase& press : Cases) {
        const std::optional<double> pressTime = results.find(pressName(press));
        const std::optional<double> loopTime = results.find(loopName(press));
        std::printf("%-28s", press.name);
        printCell("%15.3f", pressTime ? std::optional(*pressTime * 1e6) : std::nullopt);
        printCell("%15.3f", loopTime ? std::optional(*loopTime * 1e6) : std::nullopt);
        printCell("%15.3g", pressTime && loopTime ? std::optional(*pressTime / *loopTime) : std::nullopt);
        std::printf("%12.0f%8s\n", press.goalSeconds * 1e6,
                    !pressTime ? "-" : *pressTime < press.goalSeconds ? "yes" : "NO");
    }
    std::printf("\n%-28s%15s%12s%8s\n", "Searches and fits, median", "time (ms)", "goal (ms)", "met");
    const auto printMilliseconds = [&](const char* name, const std::string& key, double goalSeconds) {
        const std::optional<double> time = results.find(key);
        std::printf("%-28s", name);
        printCell("%15.3f", time ? std::optional(*time * 1e3) : std::nullopt);
        std::printf("%12.0f%8s\n", goalSeconds * 1e3, !time ? "-" : *time < goalSeconds ? "yes" : "NO");
    };
    for (const PartsCase& parts : PartsCases)
        printMilliseconds(parts.name, partsName(parts), parts.goalSeconds);
    printMilliseconds("sweep, read and fit 1001", SweepName, SweepGoalSeconds);
    for (const auto& [name, message] : results.errors)
        std::printf("%s: %s\n", name.c_str(), message.c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    registerBenchmarks();
    MedianCollector results;
    benchmark::RunSpecifiedBenchmarks(&results);
    benchmark::Shutdown();
    printTable(results);
    return results.errors.empty() ? 0 : 1;
}

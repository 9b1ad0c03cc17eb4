// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/measurement_entries.h"

#include "events/detail/plain_text.h"
#include "events/measurement_texts.h"
#include "numtext/number_text.h"

#include <utility>

namespace velunka {

namespace {

// Turns the window's texts into a measurement and a measurement into what the design keeps.
// EvaluateEntries reads the texts through one EntryReader, which holds on to the first problem,
// then gives the numbers and a context made from the entries to the core's function for the chosen
// way. FillFromPress and ContextOfEntries carry the design's values into the texts and out again;
// RecordOf and RestoreMeasurement do the same for the kept record. Texts must be read with the
// decimal separator they were written with.
std::string nameOf(MeasureEntry entry, Language language)
{
    const std::string caption(MeasureEntryCaption(entry, language));
    const std::string_view unit = RowOf(entry).unit;
    // In English FA becomes "f_a (cf at start) [MHz]", while Turns, whose unit is empty, stays
    // "Turns (n)".
    return unit.empty() ? caption : caption + " [" + std::string(unit) + "]";
}

// What is wrong with an entry, one sentence: MeasurementText::Missing ...
MeasureProblem problemOf(MeasurementText problem, Language language, MeasureEntry entry = MeasureEntry::FA,
                         std::string_view text = {})
{
    // The caption goes in as %1 and the entry's text as %2. HalfPair and NoSweepFile have neither
    // place, so the default entry does not show in them.
    return {FillText(MeasurementTextOf(problem, language), {nameOf(entry, language), text})};
}

// Reads the entries one after the other; the first problem stays.
class EntryReader {
public:
    // The entries are held by reference and the separator as a view, so both must outlive the
    // reader.
    EntryReader(const MeasureEntries& entries, std::string_view decimalSeparator, Language language)
        : entries_(entries), sep_(decimalSeparator), language_(language)
    {
    }

    const std::optional<MeasureProblem>& problem() const { return problem_; }
    Language language() const { return language_; }

    // An entry that may stay empty: nothing then.
    std::optional<double> optional(MeasureEntry entry)
    {
        // This local name does not hide the namespace text below: a name in front of :: is looked
        // up among namespaces, types and templates only.
        const std::string& text = entries_.text(entry);
        // After the first problem nothing more is read, so a caller can read all its entries in a
        // row and ask problem() once at the end.
        if (problem_ || !text::HoldsMoreThanBlanks(text))
            return std::nullopt;
        const std::optional<double> value = FromRegionalText(text, sep_);
        if (!value)
            fail(problemOf(MeasurementText::NotNumber, language_, entry, text));
        return value;
    }

    // Gives 0 when the entry is blank, is no number or comes after a problem. That 0 only fills
    // the gap: check problem() before using the result.
    double required(MeasureEntry entry)
    {
        // Blank has to be caught here, because optional() takes a blank entry as a proper answer.
        if (!problem_ && !text::HoldsMoreThanBlanks(entries_.text(entry)))
            fail(problemOf(MeasurementText::Missing, language_, entry));
        return optional(entry).value_or(0);
    }

    // A per-cent entry as a fraction.
    double fraction(MeasureEntry entry)
    {
        // 5 per cent gives 0.05. Zero is accepted; only a value below it is refused.
        const double percent = required(entry);
        if (!problem_ && percent < 0)
            fail(problemOf(MeasurementText::Negative, language_, entry));
        return percent / 100;
    }

    void fail(MeasureProblem problem)
    {
        // The first problem wins, so the order in which the entries are read decides which one the
        // user is told about.
        if (!problem_)
            problem_ = std::move(problem);
    }

private:
    const MeasureEntries& entries_;
    std::string_view sep_;
    Language language_;
    std::optional<MeasureProblem> problem_;
};

// Read by the tank and coil ways only; a blank accuracy or tolerance does not stop the LCR meter
// or a sweep.
MeasureAccuracy accuracyOf(EntryReader& reader)
{
    MeasureAccuracy accuracy;
    accuracy.frequency = reader.fraction(MeasureEntry::Accuracy);
    accuracy.capacitor = reader.fraction(MeasureEntry::Tolerance);
    return accuracy;
}

std::variant<Measurement, MeasureProblem> outcomeOf(const MeasureOutcome& outcome, std::string_view decimalSeparator,
                                                    Language language)
{
    // The core's refusal becomes a sentence here, so the window meets a MeasureProblem whether the
    // texts or the core said no.
    if (const auto* error = std::get_if<MeasureError>(&outcome))
        return MeasureProblem{MeasureErrorText(*error, decimalSeparator, language)};
    return std::get<Measurement>(outcome);
}

// Like the other two measure functions, gives nothing exactly when the reader holds a problem;
// EvaluateEntries relies on that.
std::optional<MeasureOutcome> measureTank(EntryReader& reader, const MeasureContext& context)
{
    TankEntry tank;
    tank.fA = reader.required(MeasureEntry::FA);
    tank.fB = reader.required(MeasureEntry::FB);
    tank.cA = reader.required(MeasureEntry::NetworkStart);
    tank.cB = reader.required(MeasureEntry::NetworkEnd);
    tank.accuracy = accuracyOf(reader);
    // Must come before the call to the core: after a problem some of the fields are stand-by
    // zeros.
    if (reader.problem())
        return std::nullopt;
    return MeasureTank(tank, context);
}

std::optional<MeasureOutcome> measureCoil(EntryReader& reader, const MeasureContext& context)
{
    CoilEntry coil;
    coil.c1 = reader.required(MeasureEntry::C1);
    coil.f1 = reader.required(MeasureEntry::F1);
    coil.c2 = reader.optional(MeasureEntry::C2);
    coil.f2 = reader.optional(MeasureEntry::F2);
    // C2 = 100 with f2 blank is refused; both blank is one capacitor only. When one of the two was
    // no number, that earlier problem stays.
    if (!reader.problem() && coil.c2.has_value() != coil.f2.has_value())
        reader.fail(problemOf(MeasurementText::HalfPair, reader.language()));
    coil.accuracy = accuracyOf(reader);
    if (reader.problem())
        return std::nullopt;
    return MeasureCoil(coil, context);
}

std::optional<MeasureOutcome> measureLcr(EntryReader& reader, const MeasureContext& context)
{
    LcrEntry lcr;
    lcr.inductance = reader.required(MeasureEntry::LRead);
    lcr.testFrequency = reader.required(MeasureEntry::FTest);
    if (reader.problem())
        return std::nullopt;
    return MeasureLcr(lcr, context);
}

}  // namespace

std::string_view MeasureEntryCaption(MeasureEntry entry, Language language)
{
    // The captions follow one another in the order of MeasureEntry, so C2, entry 4, finds its
    // caption four keys after EntryFA.
    const auto first = static_cast<int>(MeasurementText::EntryFA);
    return MeasurementTextOf(static_cast<MeasurementText>(first + static_cast<int>(entry)), language);
}

MeasureEntries DefaultMeasureEntries(std::string_view decimalSeparator)
{
    MeasureEntries entries;
    entries.text(MeasureEntry::Accuracy) = ToDisplayText(DefaultAccuracyPercent, decimalSeparator);
    entries.text(MeasureEntry::Tolerance) = ToDisplayText(DefaultTolerancePercent, decimalSeparator);
    return entries;
}

void FillFromPress(MeasureEntries& entries, const MeasureContext& context, std::string_view decimalSeparator)
{
    // An absent value writes an empty text instead of leaving the old one, so no number of an
    // earlier press stays behind.
    const auto put = [&](MeasureEntry entry, std::optional<double> value) {
        entries.text(entry) = value ? ToDisplayText(*value, decimalSeparator) : std::string();
    };
    put(MeasureEntry::NetworkStart, context.networkAtStart);
    put(MeasureEntry::NetworkEnd, context.networkAtEnd);
    const std::optional<MeasureCoilGeometry>& coil = context.coil;
    put(MeasureEntry::Turns, coil ? std::optional(coil->turns) : std::nullopt);
    put(MeasureEntry::Wire, coil ? std::optional(coil->wireDiameter) : std::nullopt);
    // The window, like the main window, takes the former's diameter in mm.
    put(MeasureEntry::Former, coil ? std::optional(coil->formerDiameter * 10) : std::nullopt);
    put(MeasureEntry::LDesign, context.designInductance);
}

// A text that is no number counts as absent here, without a word. EvaluateEntries therefore names
// such texts before it calls this.
MeasureContext ContextOfEntries(const MeasureEntries& entries, const MeasureContext& pressContext,
                                std::string_view decimalSeparator)
{
    const auto value = [&](MeasureEntry entry) { return FromRegionalText(entries.text(entry), decimalSeparator); };
    MeasureContext context = pressContext;
    context.networkAtStart = value(MeasureEntry::NetworkStart);
    context.networkAtEnd = value(MeasureEntry::NetworkEnd);
    context.designInductance = value(MeasureEntry::LDesign);
    const std::optional<double> turns = value(MeasureEntry::Turns);
    const std::optional<double> wire = value(MeasureEntry::Wire);
    const std::optional<double> former = value(MeasureEntry::Former);
    // The copy brought the press's coil along; without the reset it would come back as soon as one
    // of its three entries was emptied.
    context.coil.reset();
    // The coil needs all three values. The former goes back from the entry's mm, the reverse of
    // FillFromPress: 25 becomes 2.5.
    if (turns && wire && former)
        context.coil = MeasureCoilGeometry{*turns, *wire, *former / 10};
    return context;
}

std::variant<Measurement, MeasureProblem> EvaluateEntries(const MeasureEntries& entries,
                                                           const MeasureContext& pressContext,
                                                           std::string_view decimalSeparator, Language language,
                                                           const SweepReader& readSweep)
{
    EntryReader reader(entries, decimalSeparator, language);
    // The design's values are checked first: a typing mistake in them is
    // named even when the way does not need them.
    for (const MeasureEntry entry : {MeasureEntry::NetworkStart, MeasureEntry::NetworkEnd, MeasureEntry::Turns,
                                     MeasureEntry::Wire, MeasureEntry::Former, MeasureEntry::LDesign})
        (void)reader.optional(entry);
    // Blank design values pass; whether the way can do without them is left to the core.
    if (reader.problem())
        return *reader.problem();
    const MeasureContext context = ContextOfEntries(entries, pressContext, decimalSeparator);

    // Stays empty only when a measure function met a problem in the reader, which is what makes
    // the dereference after the switch valid.
    std::optional<MeasureOutcome> outcome;
    switch (entries.way) {
    case MeasureWay::Tank:
        outcome = measureTank(reader, context);
        break;
    case MeasureWay::Coil:
        outcome = measureCoil(reader, context);
        break;
    case MeasureWay::Lcr:
        outcome = measureLcr(reader, context);
        break;
    // Every way not named above is taken as a sweep and needs a file.
    default: {
        if (!text::HoldsMoreThanBlanks(entries.sweepFile))
            return problemOf(MeasurementText::NoSweepFile, language);
        // The reader is called for sweeps only. An empty std::function would throw
        // std::bad_function_call here.
        const TouchstoneResult read = readSweep(entries.sweepFile);
        if (const auto* error = std::get_if<TouchstoneError>(&read))
            return MeasureProblem{TouchstoneErrorText(*error, entries.sweepFile, language)};
        outcome = MeasureSweep(std::get<Sweep>(read), entries.way, context);
        break;
    }
    }
    if (!outcome)
        return *reader.problem();
    return outcomeOf(*outcome, decimalSeparator, language);
}

MeasurementRecord RecordOf(const MeasureEntries& entries, const Measurement& measurement,
                           std::string_view decimalSeparator, std::string sweepFile)
{
    MeasurementRecord record;
    record.way = std::string(MeasureWayId(entries.way));
    // All entries are kept, not just those of the chosen way, so a C1 typed before changing to the
    // tank is kept too. Texts that are no numbers are left out.
    for (const MeasureEntryRow& row : MeasureEntryRows) {
        if (const std::optional<double> value = FromRegionalText(entries.text(row.entry), decimalSeparator))
            record.values.emplace(row.key, *value);
    }
    if (IsSweep(entries.way))
        record.sweepFile = std::move(sweepFile);
    // The listed members differ in type, some numbers and some yes/no. The visit runs the generic
    // lambda with the pointer's real type, so one loop serves them all.
    for (const MeasuredField& field : MeasuredFields) {
        std::visit(
            [&](auto member) {
                // The test asks whether the optional holds something, not what: a measured 0 or a
                // false is kept.
                if (const auto& value = measurement.*member)
                    record.results.emplace(field.name, *value);
            },
            field.member);
    }
    return record;
}

std::optional<RestoredMeasurement> RestoreMeasurement(const MeasurementRecord& record,
                                                      std::string_view decimalSeparator)
{
    const std::optional<MeasureWay> way = MeasureWayOfId(record.way);
    if (!way)
        return std::nullopt;
    // The defaults go in first and are overwritten by what the record holds, so an entry missing
    // from the record keeps its default or stays empty.
    RestoredMeasurement restored{DefaultMeasureEntries(decimalSeparator), {}};
    restored.entries.way = *way;
    restored.entries.sweepFile = record.sweepFile;
    for (const MeasureEntryRow& row : MeasureEntryRows) {
        // The map's keys are std::string and its ordering takes nothing else, hence the string
        // made from the view.
        if (const auto found = record.values.find(std::string(row.key)); found != record.values.end())
            restored.entries.text(row.entry) = ToDisplayText(found->second, decimalSeparator);
    }
    restored.measurement.way = *way;
    for (const MeasuredField& field : MeasuredFields) {
        const auto found = record.results.find(std::string(field.name));
        if (found == record.results.end())
            continue;
        std::visit(
            [&](auto member) {
                using Value = typename std::remove_reference_t<decltype(restored.measurement.*member)>::value_type;
                // A result of the wrong type, such as a number under the name of a yes/no field,
                // is passed over and the field stays empty.
                if (const Value* value = std::get_if<Value>(&found->second))
                    restored.measurement.*member = *value;
            },
            field.member);
    }
    return restored;
}

}  // namespace velunka

// SPDX-License-Identifier: GPL-3.0-or-later
// What the measurement window's entries, lines and corrections say, in each
// language (the pattern is described in model/language.h).
#pragma once

#include "model/language.h"

#include <cstdint>
#include <string_view>

namespace velunka {

// Holds the sentences of the measurement window, one key for each and one table per language.
// MeasurementTextOf picks the sentence, and the caller fills the places %1, %2 and so on by the
// order of its arguments, so a place must mean the same in both tables, wherever it stands in the
// sentence. The captions and the ways are reached by adding an enum's value to the first key of
// their group, which makes the order of those keys part of the code. A new sentence takes a key
// here and a row in both tables.
enum class MeasurementText : std::uint8_t {
    // The entries' captions, in the order of MeasureEntry.
    EntryFA, EntryFB, EntryC1, EntryF1, EntryC2, EntryF2, EntryLRead, EntryFTest,
    // NetworkStart is entry 8 and its caption is EntryFA plus 8. A key put in anywhere before it
    // would shift this caption and all after it by one.
    EntryNetworkStart, EntryNetworkEnd, EntryTurns, EntryWire, EntryFormer, EntryLDesign,
    // Entries 14 and 15, the last of the sixteen. A new MeasureEntry takes a caption key at the
    // same position, a row in MeasureEntryRows and a higher MeasureEntryCount.
    EntryAccuracy, EntryTolerance,
    // What is wrong with an entry: %1 its caption and unit, %2 its text.
    Missing, NotNumber, Negative, HalfPair, NoSweepFile,
    // The ways, in the order of MeasureWay.
    WayTank, WayCoil, WayLcr, WaySweepCoil, WaySweepTankStart, WaySweepTankEnd, WaySweepLoop,
    // Stands seven keys after WayTank, straight behind the last way. A way added to MeasureWay
    // without a key of its own in front of this one would be shown under this heading's text.
    CopyHeading,
    // The full stop belongs to this row; the ways' names have none, so that they can stand alone
    // in the window as well as inside the sentence.
    WayLine,  // %1 the way
    // L_eff: %1 the value; beside it %2 (one or two of the Beside... rows).
    Inductance, InductanceBeside,
    // Two fragments joined for the brackets of InductanceBeside: "L_eff = 1.53 µH (design 1.5 µH,
    // off by +2 %; model L_rf 1.51 µH)."
    BesideBoth,                         // %1; %2
    // Fragments, not sentences: no capital and no full stop, since they stand inside brackets. The
    // difference arrives with its sign and its per-cent sign, so the row must not add either.
    BesideDesign, BesideDesignDiffers,  // %1 µH, %2 the difference
    // The same two wordings for the model's inductance, once for L_dc and once for L_rf; the
    // measurement's modelKind chooses between them.
    BesideModelDc, BesideModelDcDiffers, BesideModelRf, BesideModelRfDiffers,
    // A negative value is shown like any other; it is StrayDisagrees that says when it is too
    // negative to be believed.
    Stray,        // %1 pF
    // As with the other values that carry an uncertainty, %1 may be "2.31 ± 0.12", so the unit
    // stands once, behind both numbers.
    Capacitance,  // %1 pF
    // The frequency is the one the Q rows use too, so R and Q in one list belong to the same
    // frequency.
    Resistance, ResistanceAt,  // %1 Ω, at %2 MHz
    // %1 Q, at %2 MHz, %3 Q at the resonance.
    Q, QAt, QWithResonance, QAtWithResonance,
    // The self-resonance may come with its uncertainty, as in "45.21 ± 0.35"; the resonance is a
    // number alone.
    SelfResonance, Resonance,  // %1 MHz
    // Has no unit, S11 being a ratio.
    FitResidual,               // %1
    // The limit is filled in from the constant MaxFitResidual. Keep it out of the wording, or the
    // sentence will no longer follow the constant.
    PoorFit,                   // %1 the residual, %2 the largest one accepted
    // Neither has a place to fill. ShortOfResonance speaks of the uncertainty "above", which holds
    // only as long as the warnings are listed after the findings.
    StrayDisagrees, ShortOfResonance,
    // %1 the coil's sentence, %2 the turns as they are, %3 the new turns,
    // %4 the winding's length, %5 the wire's length.
    CorrectedCoil,
    // The unit stands once, after the upper end, so an unknown end reads well too: "? – 7.2 MHz".
    TuningRange,  // %1 – %2 MHz, either end may be "?"
    // Two whole sentences instead of one with a "not" put in: Hungarian changes the word order as
    // well, "Lefedi" against "Nem fedi le".
    Covers, DoesNotCover,  // the band %1 – %2 MHz
    // The second row is for a design with a band, which brings a ct along. Without a band there is
    // no ct, and a row of its own avoids an empty place in the sentence.
    Proposal, ProposalWithTrimmer,  // c1 %1, c2 %2, ct %3 in pF
    // Written into the main window: the turns %1, the wire %2, the former
    // %3; c1 %1, c2 %2, ct %3.
    CoilWritten, TankWritten, NothingToWrite,
    // Not a sentence and without a row in the tables. It must stay last, so that its value is the
    // number of keys before it.
    Count
};

// The rows follow the order of the keys. Case endings hang on the unit, as in "%2 MHz-en", and not
// on the number, because an ending has to suit the word it follows and the number is not known
// here.
inline constexpr TextTable<MeasurementText> HungarianMeasurementTexts{{
    {MeasurementText::EntryFA, "f_a (cf elején)"},
    {MeasurementText::EntryFB, "f_b (cf végén)"},
    {MeasurementText::EntryC1, "C1"},
    {MeasurementText::EntryF1, "f1"},
    {MeasurementText::EntryC2, "C2 (ha van)"},
    {MeasurementText::EntryF2, "f2 (ha van)"},
    {MeasurementText::EntryLRead, "L, leolvasva"},
    {MeasurementText::EntryFTest, "Mérőfrekvencia"},
    {MeasurementText::EntryNetworkStart, "C_a (hálózat, cf elején)"},
    {MeasurementText::EntryNetworkEnd, "C_b (hálózat, cf végén)"},
    {MeasurementText::EntryTurns, "Menetszám (n)"},
    {MeasurementText::EntryWire, "Huzalátmérő (d)"},
    {MeasurementText::EntryFormer, "Csévetest átmérője (D)"},
    {MeasurementText::EntryLDesign, "A terv induktivitása"},
    {MeasurementText::EntryAccuracy, "Frekvenciák pontossága"},
    {MeasurementText::EntryTolerance, "Kondenzátorok tűrése"},
    {MeasurementText::Missing, "Hiányzik: %1."},
    {MeasurementText::NotNumber, "Nem szám: „%2” (%1)."},
    {MeasurementText::Negative, "Nem lehet negatív: %1."},
    {MeasurementText::HalfPair, "A második kondenzátorhoz a rezonanciája is kell: C2 és f2 együtt, vagy egyik sem."},
    {MeasurementText::NoSweepFile, "Válassza ki a mérés Touchstone-fájlját (.s1p)."},
    {MeasurementText::WayTank, "A rezgőkör rezonanciája a cf két végén"},
    {MeasurementText::WayCoil, "A tekercs ismert kondenzátorral"},
    {MeasurementText::WayLcr, "LCR-mérő"},
    {MeasurementText::WaySweepCoil, "Hálózatanalizátor: a tekercs a kivezetésein"},
    {MeasurementText::WaySweepTankStart, "Hálózatanalizátor: a rezgőkör, cf az elején"},
    {MeasurementText::WaySweepTankEnd, "Hálózatanalizátor: a rezgőkör, cf a végén"},
    {MeasurementText::WaySweepLoop, "Hálózatanalizátor: a rezgőkör csatolóhurkon át"},
    {MeasurementText::CopyHeading, "Mérés és korrekció:"},
    {MeasurementText::WayLine, "Mérés: %1."},
    {MeasurementText::Inductance, "L_eff = %1 µH."},
    {MeasurementText::InductanceBeside, "L_eff = %1 µH (%2)."},
    {MeasurementText::BesideBoth, "%1; %2"},
    {MeasurementText::BesideDesign, "a terv %1 µH"},
    {MeasurementText::BesideDesignDiffers, "a terv %1 µH, eltérés %2"},
    {MeasurementText::BesideModelDc, "a modell L_dc %1 µH"},
    {MeasurementText::BesideModelDcDiffers, "a modell L_dc %1 µH, eltérés %2"},
    {MeasurementText::BesideModelRf, "a modell L_rf %1 µH"},
    {MeasurementText::BesideModelRfDiffers, "a modell L_rf %1 µH, eltérés %2"},
    {MeasurementText::Stray, "C_stray = %1 pF."},
    {MeasurementText::Capacitance, "C = %1 pF (a tekercs saját kapacitása a mérőkészülékkel)."},
    {MeasurementText::Resistance, "R = %1 Ω."},
    {MeasurementText::ResistanceAt, "R = %1 Ω %2 MHz-en."},
    {MeasurementText::Q, "Q = %1."},
    {MeasurementText::QAt, "Q = %1 (%2 MHz-en)."},
    {MeasurementText::QWithResonance, "Q = %1, a rezonancián %3."},
    {MeasurementText::QAtWithResonance, "Q = %1 (%2 MHz-en), a rezonancián %3."},
    {MeasurementText::SelfResonance, "Saját rezonancia (SRF): %1 MHz."},
    {MeasurementText::Resonance, "Rezonancia: %1 MHz."},
    {MeasurementText::FitResidual, "Az illesztés maradéka (|ΔS11| négyzetes középértéke): %1."},
    {MeasurementText::PoorFit,
     "Figyelem: a modell rosszul illeszkedik a mérésre (a maradék %1 > %2), az értékek nem tekinthetők "
     "eredménynek."},
    {MeasurementText::StrayDisagrees,
     "Figyelem: a C_stray a bizonytalanságánál jobban negatív: a megadott értékek és a mérés ellentmondanak "
     "egymásnak, ezért nincs korrekció."},
    {MeasurementText::ShortOfResonance,
     "A mérés nem ér el a saját rezonanciáig: C és az SRF csak a fenti bizonytalansággal becsülhető."},
    {MeasurementText::CorrectedCoil,
     "A javított tekercs: %1 (%2 helyett %3 menet; tekercshossz %4 cm, huzalhossz %5 cm)."},
    {MeasurementText::TuningRange, "A valódi hangolási tartomány a méréssel: %1 – %2 MHz."},
    {MeasurementText::Covers, "Lefedi a sávot (%1 – %2 MHz)."},
    {MeasurementText::DoesNotCover, "Nem fedi le a sávot (%1 – %2 MHz)."},
    {MeasurementText::Proposal, "A méréssel számolt javaslat: c1 = %1 pF, c2 = %2 pF."},
    {MeasurementText::ProposalWithTrimmer, "A méréssel számolt javaslat: c1 = %1 pF, c2 = %2 pF, ct = %3 pF."},
    {MeasurementText::CoilWritten,
     "A főablakba került: menetszám %1, huzalátmérő %2 mm, csévetest átmérője %3 mm."},
    {MeasurementText::TankWritten,
     "A főablakba került: c1 = %1 pF, c2 = %2 pF, ct = %3 pF, mindhárom bekapcsolva, az optimális kapacitás "
     "tervezése kikapcsolva."},
    {MeasurementText::NothingToWrite,
     "Nincs mit beírni: ez a mérés nem ad javított tekercset vagy c1 és c2 értéket."},
}};

// The places are numbered, not counted from left to right, so the word order is free. For 10 turns
// now and 9.5 new, CorrectedCoil says "9.5 turns instead of 10" here, while the Hungarian row
// names the old turns first; the arguments are the same.
inline constexpr TextTable<MeasurementText> EnglishMeasurementTexts{{
    {MeasurementText::EntryFA, "f_a (cf at start)"},
    {MeasurementText::EntryFB, "f_b (cf at end)"},
    {MeasurementText::EntryC1, "C1"},
    {MeasurementText::EntryF1, "f1"},
    {MeasurementText::EntryC2, "C2 (if any)"},
    {MeasurementText::EntryF2, "f2 (if any)"},
    {MeasurementText::EntryLRead, "L, as read"},
    {MeasurementText::EntryFTest, "Test frequency"},
    {MeasurementText::EntryNetworkStart, "C_a (network, cf at start)"},
    {MeasurementText::EntryNetworkEnd, "C_b (network, cf at end)"},
    {MeasurementText::EntryTurns, "Turns (n)"},
    {MeasurementText::EntryWire, "Wire diameter (d)"},
    {MeasurementText::EntryFormer, "Former diameter (D)"},
    {MeasurementText::EntryLDesign, "Design inductance"},
    {MeasurementText::EntryAccuracy, "Frequency accuracy"},
    {MeasurementText::EntryTolerance, "Capacitor tolerance"},
    {MeasurementText::Missing, "Missing: %1."},
    {MeasurementText::NotNumber, "Not a number: “%2” (%1)."},
    {MeasurementText::Negative, "Cannot be negative: %1."},
    {MeasurementText::HalfPair,
     "The second capacitor needs its resonance too: C2 and f2 together, or neither."},
    {MeasurementText::NoSweepFile, "Choose the measurement's Touchstone file (.s1p)."},
    {MeasurementText::WayTank, "Resonance of the tank at both ends of cf"},
    {MeasurementText::WayCoil, "The coil with known capacitors"},
    {MeasurementText::WayLcr, "LCR meter"},
    {MeasurementText::WaySweepCoil, "Network analyser: the coil at its terminals"},
    {MeasurementText::WaySweepTankStart, "Network analyser: the tank, cf at its start"},
    {MeasurementText::WaySweepTankEnd, "Network analyser: the tank, cf at its end"},
    {MeasurementText::WaySweepLoop, "Network analyser: the tank via a coupling loop"},
    {MeasurementText::CopyHeading, "Measurement and correction:"},
    {MeasurementText::WayLine, "Measurement: %1."},
    {MeasurementText::Inductance, "L_eff = %1 µH."},
    {MeasurementText::InductanceBeside, "L_eff = %1 µH (%2)."},
    {MeasurementText::BesideBoth, "%1; %2"},
    {MeasurementText::BesideDesign, "design %1 µH"},
    {MeasurementText::BesideDesignDiffers, "design %1 µH, off by %2"},
    {MeasurementText::BesideModelDc, "model L_dc %1 µH"},
    {MeasurementText::BesideModelDcDiffers, "model L_dc %1 µH, off by %2"},
    {MeasurementText::BesideModelRf, "model L_rf %1 µH"},
    {MeasurementText::BesideModelRfDiffers, "model L_rf %1 µH, off by %2"},
    {MeasurementText::Stray, "C_stray = %1 pF."},
    {MeasurementText::Capacitance, "C = %1 pF (the coil's self-capacitance with the test fixture)."},
    {MeasurementText::Resistance, "R = %1 Ω."},
    {MeasurementText::ResistanceAt, "R = %1 Ω at %2 MHz."},
    {MeasurementText::Q, "Q = %1."},
    {MeasurementText::QAt, "Q = %1 (at %2 MHz)."},
    {MeasurementText::QWithResonance, "Q = %1, at the resonance %3."},
    {MeasurementText::QAtWithResonance, "Q = %1 (at %2 MHz), at the resonance %3."},
    {MeasurementText::SelfResonance, "Self-resonance (SRF): %1 MHz."},
    {MeasurementText::Resonance, "Resonance: %1 MHz."},
    {MeasurementText::FitResidual, "Residual of the fit (RMS of |ΔS11|): %1."},
    {MeasurementText::PoorFit,
     "Warning: the model fits the measurement poorly (residual %1 > %2); the values cannot be taken as a result."},
    {MeasurementText::StrayDisagrees,
     "Warning: C_stray is negative by more than its uncertainty: the values entered and the measurement "
     "contradict each other, so there is no correction."},
    {MeasurementText::ShortOfResonance,
     "The sweep does not reach the self-resonance: C and the SRF are known only to the uncertainty above."},
    {MeasurementText::CorrectedCoil,
     "The corrected coil: %1 (%3 turns instead of %2; winding length %4 cm, wire length %5 cm)."},
    {MeasurementText::TuningRange, "The real tuning range from the measurement: %1 – %2 MHz."},
    {MeasurementText::Covers, "Covers the band (%1 – %2 MHz)."},
    {MeasurementText::DoesNotCover, "Does not cover the band (%1 – %2 MHz)."},
    {MeasurementText::Proposal, "Proposal from the measurement: c1 = %1 pF, c2 = %2 pF."},
    {MeasurementText::ProposalWithTrimmer, "Proposal from the measurement: c1 = %1 pF, c2 = %2 pF, ct = %3 pF."},
    {MeasurementText::CoilWritten, "Written into the main window: turns %1, wire diameter %2 mm, former diameter %3 mm."},
    {MeasurementText::TankWritten,
     "Written into the main window: c1 = %1 pF, c2 = %2 pF, ct = %3 pF, all three switched on, the band-spread "
     "design switched off."},
    {MeasurementText::NothingToWrite,
     "Nothing to write: this measurement gives no corrected coil and no c1 and c2."},
}};

// A table that IsCompleteTable refuses stops the build here, instead of showing up later as a
// wrong or missing sentence in one language. What the places mean is not something a yes or no on
// one table can compare, so check %1, %2 and so on by hand when a row changes.
static_assert(IsCompleteTable(HungarianMeasurementTexts) && IsCompleteTable(EnglishMeasurementTexts));

// The texts are string literals, which live as long as the program, so MeasureEntryCaption and
// MeasureWayCaption can hand the view on to their callers.
constexpr std::string_view MeasurementTextOf(MeasurementText key, Language language)
{
    // Any language other than English gets the Hungarian table, so a third language needs a branch
    // here besides its table. Both tables have the same type, so the choice refers to one of them
    // and copies neither.
    return TextOf(language == Language::English ? EnglishMeasurementTexts : HungarianMeasurementTexts, key);
}

}  // namespace velunka

// SPDX-License-Identifier: GPL-3.0-or-later
// What the hints, the as-built lines and the tuning curve say, in each
// language (the pattern is described in model/language.h). Numbers go in
// already written with the window's decimal separator.
#pragma once

#include "model/language.h"

#include <cstdint>
#include <string_view>

namespace velunka {

enum class HintText : std::uint8_t {
    // The accuracy hint on the coil results (events/coil_hint.h).
    NoCoilInputs,
    NoCoilBandSpreadMessage,  // the design's message shown, the coil's data emptied
    NoCoilBandSpread,
    LongCoil,   // %1 l/D, %2 the limit 0.5
    ShortCoil,  // %1 l/D, %2 the limit 0.5
    NoEstimate,
    Estimate,  // %1 turns, %2 µH
    ComputedEqual,  // %1 µH; "computed" with the turns given
    ComputedLarger,  // %1 µH, %2 per cent
    ComputedSmaller,
    WantedEqual,  // "wanted" with the inductance given
    WantedLarger,
    WantedSmaller,

    // The coil as built (events/as_built_hint.h).
    CoilHeading,
    CopyHeading,
    Inductance,        // %1 at RF, %2 at DC, µH
    ResistanceDc,      // %1 Ω
    ResistanceRfOne,   // %1 Ω at %2 MHz
    ResistanceRfTwo,   // %1 Ω at %2 MHz, %3 Ω at %4 MHz
    QualityOne,        // %1 at %2 MHz
    QualityTwo,        // %1 at %2 MHz, %3 at %4 MHz
    SelfCapacitance,   // %1 pF
    SelfCapacitanceAndResonance,  // %1 pF, %2 MHz
    SelfResonanceWarning,         // %1 MHz, the upper frequency

    // The real tuning range beside the span shown.
    NoRealRange,
    RealRange,                     // %1 – %2 MHz, either end "?"
    RealRangeWithSelfCapacitance,  // %1 pF, %2 – %3 MHz
    ShownRange,                    // %1 – %2 MHz
    ShownRangeLowOff,              // %3 per cent at the low end
    ShownRangeHighOff,             // %3 per cent at the high end
    ShownRangeBothOff,             // %3 at the low end, %4 at the high end

    // The band-spread design as built: %1 µH, %2 c1, %3 c2, %4 ct (pF),
    // %5 – %6 the band's limits, %7 – %8 the tank's range (MHz).
    BandCovered,
    BandNotCovered,
    NoProposal,
    // %1 c1, %2 c2 (pF), %3 – %4 MHz; without c1 the numbers move up.
    ProposalCovers,
    ProposalWithoutC1Covers,
    ProposalFallsShort,
    ProposalWithoutC1FallsShort,
    // Why even the proposal falls short, a sentence after it.
    CfStartTooLarge,           // %1 pF
    CfStartTooLargeReachable,  // %1 pF, %2 pF at most
    CfTravelTooShort,          // %1 – %2 pF
    TrimmerRange,              // %1 pF
    SeriesSteps,

    // The tuning curve's picture (events/tuning_curve.h).
    NoPressYet,
    Cleared,
    ModeSwitched,
    DesignOpened,
    NothingBuilt,
    NoCapacitance,
    SingleFrequency,  // %1 MHz
    Count
};

inline constexpr TextTable<HintText> HungarianHintTexts{{
    {HintText::NoCoilInputs,
     "Ebben a számításban nem készült tekercs: a tekercs adatai hiányosak vagy nem használhatók."},
    {HintText::NoCoilBandSpreadMessage,
     "Ebben a számításban nem készült tekercs: az optimális velunkai kapacitás kiürítette a tekercs adatait, "
     "a terv pedig nem készült el."},
    {HintText::NoCoilBandSpread,
     "Ebben a számításban nem készült tekercs: az induktivitás az optimális velunkai kapacitás tervéből "
     "származik."},
    {HintText::LongCoil, "Hosszú tekercs: l/D = %1 (legalább %2), a hosszú tekercs együtthatóival számolva."},
    {HintText::ShortCoil, "Rövid tekercs: l/D = %1 (%2 alatt), a rövid tekercs együtthatóival számolva."},
    {HintText::NoEstimate, "Fizikai becslés ehhez a tekercshez nem adható."},
    {HintText::Estimate, "Fizikai becslés %1 menetre: %2 µH (Nagaoka-képlet Rosa-féle huzalkorrekcióval)."},
    {HintText::ComputedEqual, "A számított %1 µH ezzel megegyezik."},
    {HintText::ComputedLarger, "A számított %1 µH ennél %2%-kal nagyobb."},
    {HintText::ComputedSmaller, "A számított %1 µH ennél %2%-kal kisebb."},
    {HintText::WantedEqual, "A kívánt %1 µH ezzel megegyezik."},
    {HintText::WantedLarger, "A kívánt %1 µH ennél %2%-kal nagyobb."},
    {HintText::WantedSmaller, "A kívánt %1 µH ennél %2%-kal kisebb."},

    {HintText::CoilHeading, "A tekercs megépítve (fizikai modell):"},
    {HintText::CopyHeading, "Megépítve (fizikai modell):"},
    {HintText::Inductance, "Induktivitás rádiófrekvencián: %1 µH (egyenáramon %2 µH)."},
    {HintText::ResistanceDc, "Ellenállás egyenáramon: %1 Ω (rézhuzal, 20 °C)."},
    {HintText::ResistanceRfOne, "Ellenállás rádiófrekvencián (bőrhatás és közelségi hatás): %1 Ω %2 MHz-en."},
    {HintText::ResistanceRfTwo,
     "Ellenállás rádiófrekvencián (bőrhatás és közelségi hatás): %1 Ω %2 MHz-en, %3 Ω %4 MHz-en."},
    {HintText::QualityOne, "Jósági tényező: Q = %1 (%2 MHz)."},
    {HintText::QualityTwo, "Jósági tényező: Q = %1 (%2 MHz) és %3 (%4 MHz)."},
    {HintText::SelfCapacitance, "Saját kapacitás: %1 pF."},
    {HintText::SelfCapacitanceAndResonance, "Saját kapacitás: %1 pF, saját rezonancia: %2 MHz."},
    {HintText::SelfResonanceWarning,
     "Figyelem: a felső frekvencia (%1 MHz) a saját rezonancia harmadánál nagyobb, itt a tekercs már nem "
     "tiszta induktivitás."},

    {HintText::NoRealRange,
     "A valós hangolási tartomány nem számítható: a kondenzátorhálózat kapacitása nem pozitív."},
    {HintText::RealRange, "Valós hangolási tartomány: %1 – %2 MHz."},
    {HintText::RealRangeWithSelfCapacitance,
     "Valós hangolási tartomány a tekercs %1 pF saját kapacitásával: %2 – %3 MHz."},
    {HintText::ShownRange, "Kiírt tartomány: %1 – %2 MHz."},
    {HintText::ShownRangeLowOff, "Kiírt tartomány: %1 – %2 MHz, eltérése a valóstól alul %3."},
    {HintText::ShownRangeHighOff, "Kiírt tartomány: %1 – %2 MHz, eltérése a valóstól felül %3."},
    {HintText::ShownRangeBothOff, "Kiírt tartomány: %1 – %2 MHz, eltérése a valóstól alul %3, felül %4."},

    {HintText::BandCovered,
     "A kiírt értékekkel (%1 µH, c1 = %2 pF, c2 = %3 pF, ct = %4 pF) a cf kezdőkapacitásával együtt "
     "megépített kör lefedi a sávot (%5 – %6 MHz): %7 – %8 MHz."},
    {HintText::BandNotCovered,
     "Figyelem: a kiírt értékekkel (%1 µH, c1 = %2 pF, c2 = %3 pF, ct = %4 pF) a cf kezdőkapacitásával "
     "együtt megépített kör nem fedi le a sávot (%5 – %6 MHz): %7 – %8 MHz."},
    {HintText::NoProposal, "Egész pF-os javaslat nincs: ezzel a tekerccsel a kör nem hangolható."},
    {HintText::ProposalCovers, "Javaslat: c1 = %1 pF, c2 = %2 pF; így %3 – %4 MHz, ez lefedi a sávot."},
    {HintText::ProposalWithoutC1Covers, "Javaslat: c1 elhagyva, c2 = %1 pF; így %2 – %3 MHz, ez lefedi a sávot."},
    {HintText::ProposalFallsShort,
     "Javaslat: c1 = %1 pF, c2 = %2 pF; így %3 – %4 MHz, ez sem fedi le teljesen a sávot, de egész pF-okkal "
     "ez jár a legközelebb."},
    {HintText::ProposalWithoutC1FallsShort,
     "Javaslat: c1 elhagyva, c2 = %1 pF; így %2 – %3 MHz, ez sem fedi le teljesen a sávot, de egész "
     "pF-okkal ez jár a legközelebb."},
    {HintText::CfStartTooLarge, "A cf %1 pF-os kezdőkapacitása egymagában is túl nagy ehhez a sávhoz."},
    {HintText::CfStartTooLargeReachable,
     "A cf %1 pF-os kezdőkapacitása egymagában is túl nagy ehhez a sávhoz; legfeljebb %2 pF-os "
     "kezdőkapacitással érhető el."},
    {HintText::CfTravelTooShort, "A cf %1 – %2 pF-os átfogása túl kicsi ehhez a sávhoz, bármilyen c1 és c2 mellett."},
    {HintText::TrimmerRange, "A ct = %1 pF-os trimmerrel nem fedhető le, más trimmerértékkel igen."},
    {HintText::SeriesSteps, "Nem egész pF-os értékekkel lefedhető volna."},

    {HintText::NoPressYet, "Nincs mit rajzolni: még nem volt számítás. A görbe a „Megoldás” után látszik."},
    {HintText::Cleared, "Nincs mit rajzolni: a „Törlés” kiürítette a mezőket, azóta nem volt számítás."},
    {HintText::ModeSwitched,
     "Nincs mit rajzolni: a módváltás (menetszám vagy induktivitás) kiürítette a tekercs mezőit, "
     "azóta nem volt számítás."},
    {HintText::DesignOpened, "Nincs mit rajzolni: a megnyitott terv óta nem volt számítás."},
    {HintText::NothingBuilt, "Nincs mit rajzolni: ebben a számításban nem készült sem tekercs, sem sávterv."},
    {HintText::NoCapacitance,
     "Nincs mit rajzolni: a kondenzátorhálózatnak a cf útján sehol sincs pozitív kapacitása."},
    {HintText::SingleFrequency,
     "A cf kezdő és vég kapacitása egyenlő, így a hangolási tartomány egyetlen frekvencia: %1 MHz."},
}};

inline constexpr TextTable<HintText> EnglishHintTexts{{
    {HintText::NoCoilInputs, "No coil in this calculation: the coil's data are incomplete or unusable."},
    {HintText::NoCoilBandSpreadMessage,
     "No coil in this calculation: the band-spread design emptied the coil's data, and no design was made."},
    {HintText::NoCoilBandSpread, "No coil in this calculation: the inductance comes from the band-spread design."},
    {HintText::LongCoil, "Long coil: l/D = %1 (at least %2), computed with the long-coil coefficients."},
    {HintText::ShortCoil, "Short coil: l/D = %1 (below %2), computed with the short-coil coefficients."},
    {HintText::NoEstimate, "No physical estimate can be given for this coil."},
    {HintText::Estimate, "Physical estimate for %1 turns: %2 µH (Nagaoka's formula with Rosa's wire correction)."},
    {HintText::ComputedEqual, "The computed %1 µH matches it."},
    {HintText::ComputedLarger, "The computed %1 µH is %2% larger."},
    {HintText::ComputedSmaller, "The computed %1 µH is %2% smaller."},
    {HintText::WantedEqual, "The desired %1 µH matches it."},
    {HintText::WantedLarger, "The desired %1 µH is %2% larger."},
    {HintText::WantedSmaller, "The desired %1 µH is %2% smaller."},

    {HintText::CoilHeading, "The coil as built (physical model):"},
    {HintText::CopyHeading, "As built (physical model):"},
    {HintText::Inductance, "Inductance at RF: %1 µH (at DC %2 µH)."},
    {HintText::ResistanceDc, "Resistance at DC: %1 Ω (copper wire, 20 °C)."},
    {HintText::ResistanceRfOne, "Resistance at RF (skin and proximity effect): %1 Ω at %2 MHz."},
    {HintText::ResistanceRfTwo, "Resistance at RF (skin and proximity effect): %1 Ω at %2 MHz, %3 Ω at %4 MHz."},
    {HintText::QualityOne, "Quality factor: Q = %1 (%2 MHz)."},
    {HintText::QualityTwo, "Quality factor: Q = %1 (%2 MHz) and %3 (%4 MHz)."},
    {HintText::SelfCapacitance, "Self-capacitance: %1 pF."},
    {HintText::SelfCapacitanceAndResonance, "Self-capacitance: %1 pF, self-resonance: %2 MHz."},
    {HintText::SelfResonanceWarning,
     "Warning: the upper frequency (%1 MHz) is above a third of the self-resonance; there the coil is no "
     "longer a pure inductance."},

    {HintText::NoRealRange,
     "The real tuning range cannot be computed: the capacitor network's capacitance is not positive."},
    {HintText::RealRange, "Real tuning range: %1 – %2 MHz."},
    {HintText::RealRangeWithSelfCapacitance, "Real tuning range with the coil's %1 pF self-capacitance: %2 – %3 MHz."},
    {HintText::ShownRange, "Range shown: %1 – %2 MHz."},
    {HintText::ShownRangeLowOff, "Range shown: %1 – %2 MHz, off the real one by %3 at the low end."},
    {HintText::ShownRangeHighOff, "Range shown: %1 – %2 MHz, off the real one by %3 at the high end."},
    {HintText::ShownRangeBothOff,
     "Range shown: %1 – %2 MHz, off the real one by %3 at the low end, %4 at the high end."},

    {HintText::BandCovered,
     "Built with the values shown (%1 µH, c1 = %2 pF, c2 = %3 pF, ct = %4 pF) and cf's start capacitance, "
     "the tank covers the band (%5 – %6 MHz): %7 – %8 MHz."},
    {HintText::BandNotCovered,
     "Warning: built with the values shown (%1 µH, c1 = %2 pF, c2 = %3 pF, ct = %4 pF) and cf's start "
     "capacitance, the tank does not cover the band (%5 – %6 MHz): %7 – %8 MHz."},
    {HintText::NoProposal, "No whole-pF proposal: this coil cannot tune the tank."},
    {HintText::ProposalCovers, "Proposal: c1 = %1 pF, c2 = %2 pF; this gives %3 – %4 MHz, which covers the band."},
    {HintText::ProposalWithoutC1Covers,
     "Proposal: c1 left out, c2 = %1 pF; this gives %2 – %3 MHz, which covers the band."},
    {HintText::ProposalFallsShort,
     "Proposal: c1 = %1 pF, c2 = %2 pF; this gives %3 – %4 MHz, which does not fully cover the band either, "
     "but comes closest with whole pF values."},
    {HintText::ProposalWithoutC1FallsShort,
     "Proposal: c1 left out, c2 = %1 pF; this gives %2 – %3 MHz, which does not fully cover the band either, "
     "but comes closest with whole pF values."},
    {HintText::CfStartTooLarge, "The start capacitance of cf, %1 pF, is too large for this band on its own."},
    {HintText::CfStartTooLargeReachable,
     "The start capacitance of cf, %1 pF, is too large for this band on its own; the band can be reached with "
     "a start capacitance of %2 pF at most."},
    {HintText::CfTravelTooShort, "The travel of cf, %1 – %2 pF, is too small for this band, whatever c1 and c2."},
    {HintText::TrimmerRange, "The trimmer ct = %1 pF cannot cover it, another trimmer value can."},
    {HintText::SeriesSteps, "Values other than whole pF could cover it."},

    {HintText::NoPressYet, "Nothing to draw: no calculation yet. The curve shows after “Solve”."},
    {HintText::Cleared, "Nothing to draw: “Clear” emptied the fields, and there has been no calculation since."},
    {HintText::ModeSwitched,
     "Nothing to draw: the mode switch (turns or inductance) emptied the coil's fields, and there has been "
     "no calculation since."},
    {HintText::DesignOpened, "Nothing to draw: no calculation since the design was opened."},
    {HintText::NothingBuilt, "Nothing to draw: this calculation made neither a coil nor a band-spread design."},
    {HintText::NoCapacitance,
     "Nothing to draw: the capacitor network has no positive capacitance anywhere on cf's travel."},
    {HintText::SingleFrequency,
     "The cf start and end capacitances are equal, so the tuning range is a single frequency: %1 MHz."},
}};

static_assert(IsCompleteTable(HungarianHintTexts) && IsCompleteTable(EnglishHintTexts));

constexpr std::string_view HintTextOf(HintText key, Language language)
{
    return TextOf(language == Language::English ? EnglishHintTexts : HungarianHintTexts, key);
}

}  // namespace velunka

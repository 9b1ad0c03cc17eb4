// SPDX-License-Identifier: GPL-3.0-or-later
// What the parts window's tables and notes and the parts list say, in each
// language (the pattern is described in model/language.h).
#pragma once

#include "model/language.h"

#include <cstdint>
#include <string_view>

namespace velunka {

// Keys of the sentences and words that the tables, notes and parts list show. Each key has one
// entry in the Hungarian and one in the English table below, and ProposalTextOf picks the table by
// language. The numbered places in a text are filled by the caller, so a new key needs both
// entries, and its numbering must agree with the list passed to FillText.
enum class ProposalText : std::uint8_t {
    // The series E6, E12 and E24 have no keys, since SeriesName returns them alike in both
    // languages.
    WholePf,  // the series of every whole pF
    // Shown in place of the whole value, without the unit.
    NoParts,  // a capacitor without parts
    Yes,      // covers the band, passes
    No,
    // Why no capacitor proposal covers the band.
    CfStartReachable,  // %1 the largest cf start that reaches the band, in pF
    // Stands in for the text above when no reachable start is known, so it has no number to fill.
    CfStartTooLarge,
    // This and the next three are shown as they stand, one for each remaining obstacle of the
    // capacitor search.
    CfTravelTooShort,
    TrimmerRange,
    Tolerance,
    SeriesSteps,
    // What stops every coil: %1 the highest frequency in MHz, %2 the factor
    // of the self-resonance; %1 - %2 the range of l/D (in CoilBoth %3 and
    // %4 the frequency and the factor).
    CoilSelfResonance,
    CoilLengthToDiameter,
    CoilBoth,
    // Has no numbered place and is copied out directly, without FillText.
    NoCoil,
    // The parts list: %1 - %2 the trimmer's range, %3 its setting, in pF.
    TrimmerLine,
    // %1 the former, %2 the wire in mm, %3 the turns, %4 the wire to cut in cm.
    CoilLine,
    // Not a text but the number of keys, which holds only while it stays last; new keys go above
    // it.
    Count
};

// Neighbouring literals are joined into one sentence, so the space at the end of a broken line is
// part of the text. Some figures are written out and not filled in: the three coils below the note
// and the two leads of 5 cm. They have to be edited in both tables if those figures change.
inline constexpr TextTable<ProposalText> HungarianProposalTexts{{
    {ProposalText::WholePf, "egész pF"},
    {ProposalText::NoParts, "nincs"},
    {ProposalText::Yes, "igen"},
    {ProposalText::No, "nem"},
    {ProposalText::CfStartReachable,
     "Egyik javaslat sem fedi le a sávot minden tűrés mellett: a cf kezdő kapacitása magában is túl nagy a "
     "sávhoz; a sáv legfeljebb %1 pF-os cf-kezdettel érhető el."},
    {ProposalText::CfStartTooLarge,
     "Egyik javaslat sem fedi le a sávot minden tűrés mellett: a cf kezdő kapacitása magában is túl nagy a "
     "sávhoz."},
    {ProposalText::CfTravelTooShort,
     "Egyik javaslat sem fedi le a sávot minden tűrés mellett: a cf útja túl rövid, semmilyen c1 és c2 mellett "
     "sem fogja át a sávot."},
    {ProposalText::TrimmerRange,
     "Egyik javaslat sem fedi le a sávot minden tűrés mellett: a trimmer tartománya szűk vagy rossz helyen van; "
     "más tartományú trimmerrel menne."},
    {ProposalText::Tolerance,
     "Egyik javaslat sem fedi le a sávot minden tűrés mellett: névleges értékekkel menne, de a tűrés szélesebb, "
     "mint amennyi helyet a sáv hagy."},
    {ProposalText::SeriesSteps,
     "Egyik javaslat sem fedi le a sávot minden tűrés mellett: a sorozat két lépése közötti értékekkel menne; "
     "sűrűbb sorozattal vagy két alkatrésszel próbálja."},
    {ProposalText::CoilSelfResonance,
     "Egyik tekercs sem felel meg: a saját rezonancia a legmagasabb frekvencia (%1 MHz) %2-szorosa alatt marad. "
     "Az alábbi három e feltétel nélkül a legjobb, megjelölve."},
    {ProposalText::CoilLengthToDiameter,
     "Egyik tekercs sem felel meg: a tekercs hossza és átmérője aránya (l/D) kívül esik a %1 – %2 tartományon. "
     "Az alábbi három e feltétel nélkül a legjobb, megjelölve."},
    {ProposalText::CoilBoth,
     "Egyik tekercs sem felel meg: mindegyik vagy az l/D arányon (%1 – %2), vagy a saját rezonancián bukik el: "
     "a saját rezonancia a legmagasabb frekvencia (%3 MHz) %4-szorosa alatt marad. Az alábbi három e feltétel "
     "nélkül a legjobb, megjelölve."},
    {ProposalText::NoCoil, "Egyik csévetest és huzal sem adja ki ezt az induktivitást."},
    {ProposalText::TrimmerLine, "ct: trimmer %1 – %2 pF, beállítva %3 pF-ra"},
    {ProposalText::CoilLine,
     "Tekercs: %1 mm-es csévetest, %2 mm-es zománchuzal, %3 menet szorosan, levágandó huzal %4 cm (benne 2 × 5 "
     "cm kivezetés)"},
}};

// Places are filled by number and not by position, so a sentence may use them in another order
// than the Hungarian one. With a former of 25, wire of 0.5, 12.3 turns and 110.0 cm, the coil line
// reads: 12.3 turns close-wound of 0.5 mm enamelled wire on a 25 mm former; cut 110.0 cm of wire.
inline constexpr TextTable<ProposalText> EnglishProposalTexts{{
    {ProposalText::WholePf, "whole pF"},
    {ProposalText::NoParts, "none"},
    {ProposalText::Yes, "yes"},
    {ProposalText::No, "no"},
    {ProposalText::CfStartReachable,
     "No proposal covers the band at every tolerance: cf's start capacitance alone is too large for the band; "
     "the band is reached with a cf start of at most %1 pF."},
    {ProposalText::CfStartTooLarge,
     "No proposal covers the band at every tolerance: cf's start capacitance alone is too large for the band."},
    {ProposalText::CfTravelTooShort,
     "No proposal covers the band at every tolerance: cf's swing is too small to span the band with any c1 and "
     "c2."},
    {ProposalText::TrimmerRange,
     "No proposal covers the band at every tolerance: the trimmer's range is too narrow or in the wrong place; "
     "a trimmer of another range would do."},
    {ProposalText::Tolerance,
     "No proposal covers the band at every tolerance: nominal values would do, but the tolerance is wider than "
     "the band leaves room for."},
    {ProposalText::SeriesSteps,
     "No proposal covers the band at every tolerance: values between two steps of the series would do; try a "
     "finer series or two parts."},
    {ProposalText::CoilSelfResonance,
     "No coil qualifies: the self-resonance stays below %2 times the highest frequency (%1 MHz). The three "
     "below are the best without this condition, marked."},
    {ProposalText::CoilLengthToDiameter,
     "No coil qualifies: the length-to-diameter ratio (l/D) lies outside %1 – %2. The three below are the best "
     "without this condition, marked."},
    {ProposalText::CoilBoth,
     "No coil qualifies: each fails either the l/D ratio (%1 – %2) or the self-resonance: the self-resonance "
     "stays below %4 times the highest frequency (%3 MHz). The three below are the best without these "
     "conditions, marked."},
    {ProposalText::NoCoil, "No former and wire give this inductance."},
    {ProposalText::TrimmerLine, "ct: trimmer %1 – %2 pF, set to %3 pF"},
    {ProposalText::CoilLine,
     "Coil: %3 turns close-wound of %2 mm enamelled wire on a %1 mm former; cut %4 cm of wire (2 × 5 cm leads "
     "included)"},
}};

// Checked while compiling, which is possible because both tables are constexpr. A table that fails
// stops the build here, before a window could ask for its text.
static_assert(IsCompleteTable(HungarianProposalTexts) && IsCompleteTable(EnglishProposalTexts));

// Hungarian is the fallback: a language other than English gets that table. The result is a view,
// so callers that need a string of their own copy it, as yesOrNo and PartsText do.
constexpr std::string_view ProposalTextOf(ProposalText key, Language language)
{
    return TextOf(language == Language::English ? EnglishProposalTexts : HungarianProposalTexts, key);
}

}  // namespace velunka

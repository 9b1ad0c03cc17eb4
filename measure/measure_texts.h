// SPDX-License-Identifier: GPL-3.0-or-later
// What the measurement says to the user, in each language (the pattern is
// described in model/language.h): the reasons of a refusal and the
// corrected coil's sentence.
#pragma once

#include "model/language.h"

#include <cstdint>
#include <string_view>

namespace velunka {

// Supplies the sentences shown for a refused measurement and for the corrected coil, as one table
// per language under a shared set of keys. A caller picks a key and a language, MeasureTextOf
// returns the sentence from the matching table, and the caller then puts its values in place of %1
// and %2. A new key needs a sentence in both tables, with the same placeholders, since the caller
// fills them without regard to the language.
enum class MeasureMessage : std::uint8_t {
    NotPositive,          // %1: the value's name, e.g. "f_a"
    FaNotAboveFb,
    CaNotBelowCb,
    SameCapacitors,
    FrequenciesDisagree,
    NoCoil,
    NoNetwork,
    NoResonance,          // %1 .. %2: the sweep's span in MHz
    FitFailed,
    TurnsOff,             // %1: the turns to take off, "1,4"
    TurnsOn,              // %1: the turns to add
    TurnsRight,
    Count
};

// "A(z)" covers both forms of the Hungarian article, because the name put in for %1 decides which
// is right: "Az f_a" but "A C_a", as the next two sentences have it.
inline constexpr TextTable<MeasureMessage> HungarianMeasureTexts{{
    {MeasureMessage::NotPositive, "A(z) %1 értéke hiányzik, vagy nem pozitív szám."},
    {MeasureMessage::FaNotAboveFb,
     "Az f_a frekvenciának (cf elején) nagyobbnak kell lennie az f_b-nél (cf végén)."},
    {MeasureMessage::CaNotBelowCb,
     "A C_a kapacitásnak (cf elején) kisebbnek kell lennie a C_b-nél (cf végén)."},
    {MeasureMessage::SameCapacitors, "A két ismert kondenzátor értéke nem lehet azonos."},
    {MeasureMessage::FrequenciesDisagree,
     "A nagyobb kondenzátorral alacsonyabb rezonanciafrekvenciának kell adódnia."},
    {MeasureMessage::NoCoil, "Ehhez a méréshez a tekercs adatai kellenek (menetszám, huzal, csévetest)."},
    {MeasureMessage::NoNetwork, "Ehhez a méréshez a kondenzátorhálózat kapacitása kell a cf mért végén."},
    {MeasureMessage::NoResonance, "A mérés %1 és %2 MHz között nem tartalmaz rezonanciát."},
    {MeasureMessage::FitFailed,
     "A mérés pontjaira nem illeszthető tekercs (veszteséges induktivitás, vele párhuzamosan kapacitás)."},
    {MeasureMessage::TurnsOff, "Le kell tekerni %1 menetet."},
    {MeasureMessage::TurnsOn, "Rá kell tekerni %1 menetet."},
    {MeasureMessage::TurnsRight, "A menetszám jó."},
}};

// The direction of a correction lies in the key, so %1 takes a number without a sign: 1.4 turns
// too many is TurnsOff with "1.4", giving "Remove 1.4 turns."
inline constexpr TextTable<MeasureMessage> EnglishMeasureTexts{{
    {MeasureMessage::NotPositive, "The value of %1 is missing or not a positive number."},
    {MeasureMessage::FaNotAboveFb, "The frequency f_a (at cf start) must be higher than f_b (at cf end)."},
    {MeasureMessage::CaNotBelowCb, "The capacitance C_a (at cf start) must be smaller than C_b (at cf end)."},
    {MeasureMessage::SameCapacitors, "The two known capacitors cannot have the same value."},
    {MeasureMessage::FrequenciesDisagree, "The larger capacitor must give the lower resonant frequency."},
    {MeasureMessage::NoCoil, "This measurement needs the coil's data (turns, wire, former)."},
    {MeasureMessage::NoNetwork,
     "This measurement needs the capacitance of the capacitor network at the measured end of cf."},
    {MeasureMessage::NoResonance, "The sweep from %1 to %2 MHz shows no resonance."},
    {MeasureMessage::FitFailed,
     "No coil (a lossy inductance with a capacitance across it) fits the measured points."},
    {MeasureMessage::TurnsOff, "Remove %1 turns."},
    {MeasureMessage::TurnsOn, "Add %1 turns."},
    {MeasureMessage::TurnsRight, "The number of turns is right."},
}};

// Checked while compiling, so a table that fails IsCompleteTable stops the build instead of
// showing up when a message is needed.
static_assert(IsCompleteTable(HungarianMeasureTexts) && IsCompleteTable(EnglishMeasureTexts));

// Every language other than English gets the Hungarian table. The text comes back with %1 and %2
// still in it, as no values are passed in here.
constexpr std::string_view MeasureTextOf(MeasureMessage key, Language language)
{
    return TextOf(language == Language::English ? EnglishMeasureTexts : HungarianMeasureTexts, key);
}

}  // namespace velunka

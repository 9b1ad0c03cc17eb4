// SPDX-License-Identifier: GPL-3.0-or-later
// The scenario language of velunka-scenario: one command per line, read
// into steps before anything runs, so that a mistake anywhere in a scenario
// stops it before its first step.
#pragma once

#include "measure/measure.h"
#include "physics/capacitor_search.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/Qt>

#include <functional>
#include <optional>
#include <vector>

namespace velunka::scenario {

enum class Action {
    Type, Click, Key, Focus, Dump, Screenshot, AsBuilt, Hint, Plot, Curve, Save, Open, Print,
    // The parts window, opened as Ctrl+L opens it where needed:
    // "parts SERIES TOL PARALLEL CTMIN CTMAX [STRAY]" sets its capacitor
    // search; "proposals" and "coils [K]" (K the self-resonance factor)
    // print its tables' rows as the listings of events/parts_proposals.h,
    // then "--"; "partsnotes" its three notes; "writeback proposal N" and
    // "writeback coil N" click a row and its "Beírás a főablakba";
    // "partsshot FILE" saves the window's picture.
    Parts, Proposals, Coils, PartsNotes, WriteBack, PartsScreenshot,
    Measure, Measured, Correct, MeasurePlot,
};

struct Step {
    int line = 0;
    Action action = Action::Dump;
    QString argument;  // the control of type, click and hint, the file of screenshot, plot, save, open, print,
                       // measureplot; measure's way: tank, coil, lcr or sweep
    QString text;      // what type puts into its box
    QKeyCombination keys;  // what key presses
    // parts: the series (pF, E6, E12, E24), then TOL PARALLEL CTMIN CTMAX
    // and STRAY when given; coils: K when given; writeback: the table
    // ("proposal" or "coil") in argument and the row (1 to 3).
    std::vector<double> numbers;
    QStringList values;    // measure's values, with a point; a sweep's file, then what it measured
};

// What a control name stands for in the window the scenario plays against.
enum class ControlKind { Unknown, TextBox, Clickable, Fixed };
using ControlKindOf = std::function<ControlKind(const QString& name)>;

struct ScriptError {
    int line = 0;
    QString message;
};

struct Script {
    std::vector<Step> steps;
    std::optional<ScriptError> error;
};

// Reads a whole scenario, UTF-8 encoded; the first bad line ends the reading.
[[nodiscard]] Script parseScript(const QByteArray& scenario, const ControlKindOf& kindOf);

// The series that `parts` names (pF, E6, E12, E24), and what `measure
// sweep` says was swept (coil, tank-start, tank-end, loop); nothing for an
// unknown name.
std::optional<PartSeries> PartSeriesNamed(const QString& name);
std::optional<MeasureWay> SweepTargetNamed(const QString& name);

}  // namespace velunka::scenario

// SPDX-License-Identifier: GPL-3.0-or-later
// One press of "Megoldás" on a form model, with the window's services
// recorded, under a given decimal separator; and the runs most tests press.
#pragma once

#include "events/events.h"
#include "model/form_model.h"
#include "solve/solve.h"
#include "tests/recording_window.h"
#include "tests/separator_rows.h"

#include <QtCore/QString>

#include <string>
#include <string_view>

namespace velunka::test {

// A number text as shown under a decimal comma, turned into what the same
// number shows under `separator`.
inline std::string shown(const QString& commaText, std::string_view separator)
{
    QString text = commaText;
    if (separator == ".")
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text.toStdString();
}

struct Press {
    explicit Press(std::string_view decimalSeparator) : separator(decimalSeparator)
    {
        OnLoad(form, separator);
    }

    // Types a number as it would show under a decimal comma.
    void typeShown(TextBox box, const QString& commaText) { form.setText(box, shown(commaText, separator)); }
    void type(TextBox box, const QString& text) { form.setText(box, text.toStdString()); }
    // The coil's turns, wire and former, each as it would show under a
    // decimal comma.
    void typeCoil(const QString& turns, const QString& wire, const QString& former)
    {
        typeShown(Text1(0), turns);
        typeShown(Text1(1), wire);
        typeShown(Text1(2), former);
    }
    // cf's travel from `start` to `end` pF, as typed.
    void typeCf(const QString& start, const QString& end)
    {
        type(Text1(6), start);
        type(Text1(7), end);
    }
    // c1, c2 and ct ticked, with their values in pF as typed.
    void typeFixedCapacitors(const QString& c1, const QString& c2, const QString& ct)
    {
        for (const CheckBox box : {Check1, Check2, Check3})
            form.setCheck(box, true);
        type(Text1(8), c1);
        type(Text1(9), c2);
        type(Text1(10), ct);
    }
    // Check9 ticked and the band of `option` chosen: a band-spread design.
    void chooseBand(int option)
    {
        form.setCheck(Check9, true);
        form.selectOption(option);
    }
    void solve() { Solve(form, window, separator); }
    // The press through the window's event handler, with its report.
    SolveReport onSolve() { return OnSolve(form, window, separator); }
    std::string text(TextBox box) const { return form.text(box); }
    // The expected text of a box, given as it shows under a decimal comma.
    std::string expected(const QString& commaText) const { return shown(commaText, separator); }

    FormModel form;
    RecordingWindow window;
    std::string separator;
};

// 15 turns of 0,5 mm on a 10 mm former with cf from `cfStart` to `cfEnd`
// pF, nothing ticked.
inline SolveReport CoilRun(Press& press, const QString& cfStart = "100", const QString& cfEnd = "400")
{
    press.typeCoil("15", "0,5", "10");
    press.typeCf(cfStart, cfEnd);
    return press.onSolve();
}

// The band-spread design of the band of `option`, cf from `cfStart` to
// `cfEnd` pF.
inline SolveReport BandDesignRun(Press& press, int option, const QString& cfStart = "10",
                                 const QString& cfEnd = "250")
{
    press.chooseBand(option);
    press.typeCf(cfStart, cfEnd);
    return press.onSolve();
}

}  // namespace velunka::test

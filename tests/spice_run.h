// SPDX-License-Identifier: GPL-3.0-or-later
// An AC sweep by ngspice of a coil with its loss in series and a capacitance
// across it, fed by a current of 1 A, so that the voltage across it is the
// impedance.
#pragma once

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>
#include <QtTest/QTest>

#include <vector>

namespace velunka::test {

struct SpiceTank {
    double inductance;   // H
    double resistance;   // Ω, in series with the inductance
    double capacitance;  // F, across both
};

inline QString SpiceNetlist(const SpiceTank& tank, int points, double start, double stop,
                            const QStringList& vectors, const QString& output)
{
    const auto n = [](double value) { return QString::number(value, 'g', 17); };
    return QString("* a coil with its loss and a capacitance across it\n"
                   "I1 0 top AC 1\n"
                   "L1 top mid %1\n"
                   "R1 mid 0 %2\n"
                   "C1 top 0 %3\n"
                   ".control\n"
                   "set numdgt=15\n"
                   "set wr_singlescale\n"
                   "ac lin %4 %5 %6\n"
                   "wrdata %7 %8\n"
                   "quit 0\n"
                   ".endc\n"
                   ".end\n")
        .arg(n(tank.inductance), n(tank.resistance), n(tank.capacitance), QString::number(points), n(start), n(stop),
             output, vectors.join(' '));
}

// ngspice's sweep at `points` frequencies from `start` to `stop` Hz, one row
// for each: the frequency, then the value of each of `vectors` ("vm(top)",
// "vr(top)", ...). Empty, with a failure recorded, when ngspice did not run.
inline std::vector<std::vector<double>> SpiceSweep(const SpiceTank& tank, int points, double start, double stop,
                                                   const QStringList& vectors)
{
    const QString ngspice = QStandardPaths::findExecutable("ngspice");
    if (ngspice.isEmpty()) {
        QTest::qFail("ngspice is missing; scripts/install-deps.sh installs it", __FILE__, __LINE__);
        return {};
    }
    QTemporaryDir dir;
    const QString circuit = dir.filePath("tank.cir");
    const QString output = dir.filePath("tank.data");
    QFile file(circuit);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(SpiceNetlist(tank, points, start, stop, vectors, output).toUtf8());
    file.close();
    QProcess process;
    process.start(ngspice, {"-b", circuit});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        QTest::qFail(process.readAllStandardError().constData(), __FILE__, __LINE__);
        return {};
    }
    QFile data(output);
    if (!data.open(QIODevice::ReadOnly))
        return {};
    std::vector<std::vector<double>> rows;
    QTextStream in(&data);
    while (!in.atEnd()) {
        const QStringList columns = in.readLine().split(' ', Qt::SkipEmptyParts);
        if (columns.size() != vectors.size() + 1)
            continue;
        std::vector<double>& row = rows.emplace_back();
        for (const QString& column : columns)
            row.push_back(column.toDouble());
    }
    return rows;
}

}  // namespace velunka::test

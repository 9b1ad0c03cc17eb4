// SPDX-License-Identifier: GPL-3.0-or-later
// The replay of a fuzz target's inputs in the ordinary build: one test row
// for each file of its seed corpus and of the inputs it once found a fault
// with, and the target's check on the row's bytes.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtTest/QTest>

#include <optional>
#include <string>

namespace velunka::fuzz {

// A "path" column with a row, named by folder and file, for each file in
// `folders` of the fuzz inputs; fails with `noneFound` when there is none.
inline void AddInputRows(const QStringList& folders, const char* noneFound)
{
    QTest::addColumn<QString>("path");
    const QDir inputs(QStringLiteral(VELUNKA_FUZZ_INPUTS));
    int found = 0;
    for (const QString& folder : folders) {
        const QDir dir(inputs.filePath(folder));
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            QTest::newRow(qPrintable(folder + u'/' + name)) << dir.filePath(name);
            ++found;
        }
    }
    QVERIFY2(found > 0, noneFound);
}

// Reads the current row's input and fails with what `check` finds in its
// bytes, if anything.
template <typename Check>
void ReplayInput(Check check)
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::optional<std::string> finding = check(file.readAll());
    QVERIFY2(!finding, finding ? finding->c_str() : "");
}

}  // namespace velunka::fuzz

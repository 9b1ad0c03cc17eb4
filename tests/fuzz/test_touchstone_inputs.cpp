// SPDX-License-Identifier: GPL-3.0-or-later
// Reads every input of the Touchstone fuzz target's seed corpus, and every
// input it once found a fault with, and checks the target's rules on each.
#include "tests/fuzz/touchstone_bytes.h"
#include "tests/test_main.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

class TestTouchstoneInputs : public QObject {
    Q_OBJECT
private slots:
    void inputKeepsEveryRule_data();
    void inputKeepsEveryRule();
};

void TestTouchstoneInputs::inputKeepsEveryRule_data()
{
    QTest::addColumn<QString>("path");
    const QDir inputs(QStringLiteral(VELUNKA_FUZZ_INPUTS));
    int found = 0;
    for (const QString& folder : {QStringLiteral("touchstone-corpus"), QStringLiteral("touchstone-regressions")}) {
        const QDir dir(inputs.filePath(folder));
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            QTest::newRow(qPrintable(folder + u'/' + name)) << dir.filePath(name);
            ++found;
        }
    }
    QVERIFY2(found > 0, "no Touchstone inputs found");
}

void TestTouchstoneInputs::inputKeepsEveryRule()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const auto finding = velunka::fuzz::CheckTouchstoneBytes(std::string_view(bytes.constData(), bytes.size()));
    QVERIFY2(!finding, finding ? finding->c_str() : "");
}

VELUNKA_CORE_TEST_MAIN(TestTouchstoneInputs)
#include "test_touchstone_inputs.moc"

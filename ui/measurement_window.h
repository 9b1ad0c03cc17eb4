// SPDX-License-Identifier: GPL-3.0-or-later
// "Mérés és korrekció": a window of its own beside the main window that
// takes one measurement of the built coil or tank at a time, in one of four
// ways, and shows what follows from it: the measured inductance and stray
// capacitance beside the design's, Q and the resonances, the warnings, the
// corrected coil and tank, and a picture. What the measurement needs from
// the design comes from the last press of "Megoldás" and can be edited.
#pragma once

#include "events/measurement_entries.h"
#include "model/language.h"
#include "ui/measurement_plot.h"

#include <QtCore/QDir>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <array>
#include <initializer_list>
#include <optional>
#include <string>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace velunka {

inline constexpr QSize MeasurementWindowSize{760, 520};

// The ways as the window offers them: the sweep's four targets are one way
// with a choice of what was measured.
enum class MeasurePage { Tank, Coil, Lcr, Sweep };

class MeasurementWindow : public QWidget {
    Q_OBJECT
public:
    MeasurementWindow(Language language, std::string decimalSeparator, QWidget* parent);

    // A press of "Megoldás": the design's values into their entries, and the
    // measurement, when there is one, taken again with them.
    void setPress(const std::optional<SolveReport>& press);

    void setWay(MeasureWay way);
    MeasureWay way() const;
    QLineEdit* entry(MeasureEntry entry) const { return entries_[static_cast<std::size_t>(entry)]; }
    QLineEdit* sweepFileBox() const { return sweepFile_; }
    QPushButton* measureButton() const { return measureButton_; }
    QPushButton* correctButton() const { return correctButton_; }

    // "Számítás": the measurement of the entries, or the reason why there is
    // none, which the window shows; then nothing else changes.
    void measure();
    // The window's own sentence under its buttons: a bad entry's reason or
    // what "Beírás a főablakba" put where.
    QString status() const;
    bool statusIsProblem() const { return statusIsProblem_; }
    void showStatus(const QString& text, bool problem);

    // The measurement shown, and the context of the press it was taken with.
    const std::optional<Measurement>& measurement() const { return measurement_; }
    MeasureContext context() const;
    // The measurement's lines, as the window, the copy and the page show them.
    QStringList measurementLines() const;
    const MeasurementPicture& picture() const { return picture_; }

    // The measurement as the design keeps it, its sweep's file relative to
    // the design's folder; nothing when no measurement is shown.
    std::optional<MeasurementRecord> record(const QDir& designFolder) const;
    // A kept measurement shown with its stored results; the corrections
    // follow the next press. Nothing shown without one.
    void restore(const std::optional<MeasurementRecord>& record, const QDir& designFolder);

signals:
    // "Beírás a főablakba" was pressed with a measurement shown.
    void correctionRequested();
    // "Számítás" (or a press of "Megoldás") took a measurement.
    void measured();

private:
    QWidget* buildEntries();
    QWidget* buildWayPage(MeasurePage page, std::initializer_list<MeasureEntry> entries);
    // The press's context, as the measurement needs it; empty without a press.
    MeasureContext pressContext() const;
    void addEntry(QFormLayout& form, MeasureEntry entry);
    void chooseSweepFile();
    void showEntries(const MeasureEntries& entries);
    MeasureEntries enteredEntries() const;
    void showMeasurement();
    void updatePicture();

    Language language_;
    std::string decimalSeparator_;
    std::optional<SolveReport> press_;
    bool opened_ = false;  // shown from an opened design, no press since
    std::optional<Measurement> measurement_;
    std::optional<Sweep> sweep_;  // the sweep of the measurement shown
    MeasurementPicture picture_;
    bool statusIsProblem_ = false;

    QComboBox* wayBox_ = nullptr;
    QComboBox* targetBox_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    std::array<QLineEdit*, MeasureEntryCount> entries_{};
    QLineEdit* sweepFile_ = nullptr;
    QPushButton* measureButton_ = nullptr;
    QPushButton* correctButton_ = nullptr;
    QLabel* status_ = nullptr;
    QWidget* plotView_ = nullptr;
    QPlainTextEdit* results_ = nullptr;
};

}  // namespace velunka

// SPDX-License-Identifier: GPL-3.0-or-later
// Form1: the program's one window. It builds every control in its design
// state, binds the controls to the form model both ways, runs the load event
// once and passes the click events to the handlers of events/events.h.
#pragma once

#include "events/parts_proposals.h"
#include "events/tuning_curve.h"
#include "model/form_model.h"
#include "solve/solve.h"
#include "ui/control_widgets.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QCoreApplication;
class QPoint;

namespace velunka {

class Form1;
class PartsWindow;
class MeasurementWindow;
class TuningCurveWindow;

// Makes the program speak the system's language (ui/language.h): the
// window's translation and Qt's own, so that the standard entries of the
// boxes' context menus speak it too.
void LoadQtTranslations(QCoreApplication& app);

// The program. Its command line first: `velunka`, or `velunka FILE` with a
// design file to open at start (an argument that does not begin with "-");
// anything else prints the usage on standard error and ends with exit
// status 2 before any window. Then Qt with nothing but the program's name
// (no option may change the fixed window), the window's accessible
// interfaces, Qt's translations, the window shown, the design opened (a
// failure shows its message over the start state), the event loop.
// `shown` sees the window right after it is shown.
int RunProgram(int argc, char** argv, const std::function<void(Form1&)>& shown = {});

class Form1 : public QWidget, public WindowServices {
    Q_OBJECT
public:
    // Builds the window in its creation state and runs its load event, in
    // the program's language. The decimal separator is read from the
    // system's locale, once, whatever the language.
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    FormModel& model() { return model_; }
    const FormModel& model() const { return model_; }
    const std::string& decimalSeparator() const { return decimalSeparator_; }

    // The widgets of the controls.
    const ControlWidgets& widgets() const { return widgets_; }

    // The last press of "Megoldás", until "Törlés", the mode switch or an
    // opened design makes it stale.
    const std::optional<SolveReport>& lastPress() const { return lastPress_; }
    // What the last press describes as built: one "name<TAB>value" line per
    // value, then nothing more; the tuning curve of the last press.
    std::string asBuiltValues() const;
    TuningCurve tuningCurve() const;
    // "Hangolási görbe…": opens the tuning curve's window, or raises it.
    void showTuningCurve();
    // "Alkatrészek…": opens the window of parts to buy for the last press,
    // or raises it; nothing before it was first opened.
    void showParts();
    PartsWindow* partsWindow() const { return partsWindow_; }
    // A tank measured on the bench, whose inductance and stray capacitance
    // the capacitor search then starts from; nothing forgets it.
    void setMeasuredTank(const std::optional<MeasuredTank>& measured);
    // The parts list of the proposals chosen in that window, one line per
    // part, for the copy and the printed page; empty until it was opened.
    QStringList partsLines() const;
    // "Mérés…" (Ctrl+M): opens the measurement's window, or raises it; the
    // window itself, nothing before it was first opened.
    void showMeasurement();
    MeasurementWindow* measurementWindow() const { return measurementWindow_; }
    // The measurement's lines for the printed page: empty without one.
    QStringList measurementLines() const;

    // WindowServices
    void showMessage(const std::string& text, const std::string& title) override;
    void endProgram() override;
    Language language() const override { return language_; }

    // The design in a file, as the menu entries save, open and print it to
    // a PDF file after their dialogs (print_design.h paints the page). Each
    // failure shows its message box and leaves the window, and the file that
    // was there, as they were. A name to save that does not end in
    // ".velunka" gets it; a folder's name is refused; an opened design
    // forgets the last press.
    bool saveDesign(const QString& path);
    bool openDesign(const QString& path);
    bool printDesignToPdf(const QString& path);
    // The design's lines, as the copy and the printed page begin: one per
    // box that holds something, then the switched-in capacitors and the band.
    QString designSummary() const;

signals:
    // "Vége" was pressed: whoever runs the window ends the program.
    void endRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void connectEvents();
    // The events of Label1 and Label2.
    void switchMode();
    void stepWireDiameter();
    // The accuracy hint and the copied design.
    void setUpDesignCopy();
    void showPress(const SolveReport& report);
    void forgetLastPress(NoCurve why);
    void showPressHints();
    void showResultMenu(QLineEdit* box, const QPoint& position);
    void copyDesign();
    // "Beírás a főablakba" of the parts window: into the boxes, no press.
    void writeCapacitors(const CapacitorProposal& proposal);
    void writeCoil(const CoilProposal& coil);
    // "Beírás a főablakba" of the measurement's window.
    void applyMeasurementCorrection();
    void takeMeasuredTank();
    MeasurementWindow& measurementWindowMade();
    // Saving, opening and printing the design (design_file_actions.cpp).
    void setUpDesignFileActions();
    void saveDesignWithDialog();
    void openDesignWithDialog();
    void printDesignWithDialog();
    void showFileMessage(const QString& title, const QString& text);

    FormModel model_;
    Language language_;  // the program's, when the window was built
    std::string decimalSeparator_;
    ControlWidgets widgets_;
    QList<QAction*> designFileActions_;  // save, open, print: children of the window
    QString lastDesignFile_;  // where the file dialogs start
    std::optional<SolveReport> lastPress_;
    NoCurve whyNoPress_ = NoCurve::NoPressYet;  // what made the last press stale
    TuningCurveWindow* tuningCurveWindow_ = nullptr;  // made when first shown
    PartsWindow* partsWindow_ = nullptr;              // made when first shown
    std::optional<MeasuredTank> measuredTank_;
    MeasurementWindow* measurementWindow_ = nullptr;  // made when first shown
};

}  // namespace velunka

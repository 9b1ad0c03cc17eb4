// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the steps of a scenario against the real window with real input
// events, and prints what the steps ask for on standard output.
#pragma once

#include "model/controls.h"
#include "tests/scenario/scenario_script.h"

#include <QtCore/QObject>
#include <QtCore/QSize>
#include <QtCore/QTimer>

#include <functional>
#include <optional>

class QLineEdit;
class QPainter;
class QWidget;

namespace velunka {
class Form1;
class PartsWindow;
}

namespace velunka::scenario {

// What a scenario may do with the window's control of that name.
ControlKind controlKind(const QString& name);

class Player : public QObject {
public:
    explicit Player(Form1& window);

    // Shows the window and runs the steps until the last one or until the
    // window asks to end the program; the error of the step that failed.
    std::optional<ScriptError> play(const std::vector<Step>& steps);

private:
    std::optional<QString> run(const Step& step);
    void act(const std::function<void()>& input);
    void answerMessageBox();
    void makeWindowActive();

    void type(QLineEdit* box, const QString& text);
    void click(QWidget* target);
    void pressKey(QKeyCombination keys);
    void printFocus() const;
    void dump() const;
    std::optional<QString> screenshot(const QString& file);
    std::optional<QString> plot(const QString& file);
    void printCurve() const;
    void printLines(const std::string& text) const;
    void printHint(Control control) const;
    PartsWindow& partsWindow();
    void setParts(const Step& step);
    void printPartsNotes();
    std::optional<QString> writeBack(const Step& step);
    void measure(const Step& step);
    void correct();
    std::optional<QString> measurePlot(const QString& file);
    std::optional<QString> savePicture(const QString& file, QSize size,
                                       const std::function<void(QPainter&)>& paint) const;

    Form1& window_;
    QTimer messageBoxWatch_;  // runs while an input event is handled
    std::optional<QString> failure_;
    bool ended_ = false;
};

}  // namespace velunka::scenario

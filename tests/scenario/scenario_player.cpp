// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/scenario/scenario_player.h"

#include "model/colour_text.h"
#include "ui/form1.h"
#include "ui/measurement_window.h"
#include "ui/parts_window.h"
#include "ui/print_design.h"
#include "ui/tuning_curve_window.h"

#include <QtGui/QClipboard>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QTableWidget>

#include <algorithm>
#include <cstdio>
#include <span>
#include <utility>

namespace velunka::scenario {

namespace {

// The labels whose fore colour the handlers write, in dump's order.
constexpr ModelLabel ColouredLabels[] = {Label1, Label4, Label5(13)};

// The captions that pass their click on to the window's events.
constexpr Label ClickableLabels[] = {Label1, Label2};

// A TEXT longer than this goes in as one paste, not key by key.
constexpr qsizetype LongestTypedText = 100;

void printLine(const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

QString colourText(Colour colour)
{
    return QString::fromStdString(ColourText(colour));
}

// The control a step names; the script has checked that it exists.
Control stepControl(const Step& step)
{
    return *ControlByName(step.argument.toStdString());
}

// Keys type the characters that a keyboard gives a text box; a TAB or
// another control character only gets in by a paste, as a user would do it.
bool needsPaste(const QList<uint>& characters)
{
    if (characters.size() > LongestTypedText)
        return true;
    return std::ranges::any_of(characters, [](uint character) { return !QChar::isPrint(character); });
}

// Where a click toggles a check box or selects an option button: on its
// indicator, so that the check boxes without a caption toggle too.
QPoint clickPoint(QWidget* target)
{
    QStyleOptionButton option;
    option.initFrom(target);
    if (qobject_cast<QCheckBox*>(target))
        return target->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, target).center();
    if (qobject_cast<QRadioButton*>(target))
        return target->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, target).center();
    return target->rect().center();
}

}  // namespace

ControlKind controlKind(const QString& name)
{
    const std::optional<Control> control = ControlByName(name.toStdString());
    if (!control)
        return ControlKind::Unknown;
    switch (control->kind()) {
    case velunka::ControlKind::TextBox:
        return ControlKind::TextBox;
    case velunka::ControlKind::Label:
        return std::ranges::find(ClickableLabels, *control) != std::end(ClickableLabels) ? ControlKind::Clickable
                                                                                         : ControlKind::Fixed;
    case velunka::ControlKind::CheckBox:
    case velunka::ControlKind::OptionButton:
    case velunka::ControlKind::CommandButton:
        return ControlKind::Clickable;
    default:
        return ControlKind::Fixed;
    }
}

Player::Player(Form1& window) : window_(window)
{
    connect(&window_, &Form1::endRequested, this, [this] { ended_ = true; });
    // A message box runs its own event loop inside the click that opens it.
    messageBoxWatch_.setInterval(0);
    connect(&messageBoxWatch_, &QTimer::timeout, this, &Player::answerMessageBox);
}

std::optional<ScriptError> Player::play(const std::vector<Step>& steps)
{
    window_.show();
    makeWindowActive();
    for (const Step& step : steps) {
        if (const std::optional<QString> failure = run(step))
            return ScriptError{step.line, *failure};
        if (ended_) {
            printLine(QStringLiteral("ended"));
            break;
        }
    }
    return std::nullopt;
}

std::optional<QString> Player::run(const Step& step)
{
    switch (step.action) {
    case Action::Type:
        act([&] { type(window_.widgets().box(TextBox{stepControl(step)}), step.text); });
        break;
    case Action::Click:
        act([&] { click(window_.widgets().widget(stepControl(step))); });
        break;
    case Action::Key:
        act([&] { pressKey(step.keys); });
        break;
    case Action::Focus:
        printFocus();
        break;
    case Action::Dump:
        dump();
        break;
    case Action::Screenshot:
        return screenshot(step.argument);
    case Action::AsBuilt:
        printLines(window_.asBuiltValues());
        break;
    case Action::Hint:
        printHint(stepControl(step));
        break;
    case Action::Plot:
        return plot(step.argument);
    case Action::Curve:
        printCurve();
        break;
    // As the menu entries do after their dialogs; a failure shows its message box.
    case Action::Save:
        act([&] { window_.saveDesign(step.argument); });
        break;
    case Action::Open:
        act([&] { window_.openDesign(step.argument); });
        break;
    case Action::Print:
        act([&] { window_.printDesignToPdf(step.argument); });
        break;
    case Action::Parts:
        act([&] { setParts(step); });
        break;
    case Action::Proposals:
        printLines(ProposalListing(partsWindow().capacitors().value_or(CapacitorSearchResult{})));
        break;
    case Action::Coils:
        if (!step.numbers.empty())
            act([&] { partsWindow().setSrfFactor(step.numbers.front()); });
        printLines(CoilListing(partsWindow().coils().value_or(CoilSearchResult{})));
        break;
    case Action::PartsNotes:
        printPartsNotes();
        break;
    case Action::WriteBack:
        return writeBack(step);
    case Action::Measure:
        measure(step);
        break;
    case Action::Measured: {
        const MeasurementWindow* measurement = window_.measurementWindow();
        printLines(MeasuredListing(measurement && measurement->measurement() ? *measurement->measurement()
                                                                             : Measurement{}));
        break;
    }
    case Action::Correct:
        correct();
        break;
    case Action::MeasurePlot:
        return measurePlot(step.argument);
    case Action::PartsScreenshot:
        if (!partsWindow().grab().save(step.argument, "PNG"))
            return QStringLiteral("cannot write the screenshot \"%1\"").arg(step.argument);
        break;
    }
    return std::exchange(failure_, std::nullopt);
}

// Gives the input to the window with the message box watch running, then
// lets the window settle.
void Player::act(const std::function<void()>& input)
{
    messageBoxWatch_.start();
    input();
    messageBoxWatch_.stop();
    makeWindowActive();
}

void Player::answerMessageBox()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    auto* box = qobject_cast<QMessageBox*>(modal);
    QAbstractButton* ok = box ? box->button(QMessageBox::Ok) : nullptr;
    if (!ok) {
        failure_ = QStringLiteral("a modal window without an OK button was shown: %1").arg(modal->windowTitle());
        modal->hide();  // ends its event loop
        return;
    }
    printLine(QStringLiteral("message\t%1\t%2").arg(box->windowTitle(), box->text()));
    QTest::mouseClick(ok, Qt::LeftButton);
}

// After a message box the window asks to be active again; a platform may
// grant that only once events are processed, or not at all (the offscreen
// platform, or X without a window manager). The activation brings back the
// focus that the window keeps for it.
void Player::makeWindowActive()
{
    QApplication::processEvents();
    if (QApplication::activeWindow() == &window_)
        return;
    window_.activateWindow();
    QApplication::processEvents();
    if (QApplication::activeWindow() != &window_)
        QApplication::setActiveWindow(&window_);
}

// As a user replaces a box's text: click into it, select all, then type the
// text key by key, or press Delete to leave it empty.
void Player::type(QLineEdit* box, const QString& text)
{
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    const QList<uint> characters = text.toUcs4();
    if (characters.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Delete);
    } else if (needsPaste(characters)) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else {
        for (const uint character : characters) {
            const char32_t point = character;
            const auto key = static_cast<Qt::Key>(QChar::toUpper(character));
            QTest::sendKeyEvent(QTest::Click, box, key, QString::fromUcs4(&point, 1), Qt::NoModifier);
        }
    }
}

void Player::click(QWidget* target)
{
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, clickPoint(target));
}

void Player::pressKey(QKeyCombination keys)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = &window_;
    QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
}

void Player::printFocus() const
{
    const QWidget* focused = QApplication::focusWidget();
    QString name;
    for (const Control control : AllControls) {
        if (focused && window_.widgets().widget(control) == focused)
            name = QString::fromStdString(control.name());
    }
    printLine(QStringLiteral("focus\t") + name);
}

// Texts, ticks and the selected option as the widgets show them; colours
// and the coil mode as the form model holds them.
void Player::dump() const
{
    const FormModel& model = window_.model();
    const ControlWidgets& widgets = window_.widgets();
    const auto name = [](Control control) { return QString::fromStdString(control.name()); };
    for (const TextBox box : TextBoxes)
        printLine(name(box) + QLatin1Char('\t') + widgets.box(box)->text());
    printLine(QStringLiteral("Text1(5).ForeColor\t") + colourText(model.text15ForeColour()));
    for (const ModelLabel label : ModelLabels)
        printLine(name(label.label()) + QStringLiteral(".Caption\t") + widgets.label(label.label())->text());
    for (const ModelLabel label : ColouredLabels)
        printLine(name(label.label()) + QStringLiteral(".ForeColor\t") + colourText(model.foreColour(label)));
    for (const CheckBox box : CheckBoxes) {
        const bool ticked = widgets.checkBox(box)->isChecked();
        printLine(name(box) + (ticked ? QStringLiteral("\t1") : QStringLiteral("\t0")));
    }
    int selected = 0;
    for (const OptionButton option : OptionButtons) {
        if (widgets.option(option)->isChecked())
            selected = static_cast<int>(option.ordinal()) + 1;
    }
    printLine(QStringLiteral("Option\t%1").arg(selected));
    printLine(QStringLiteral("CoilMode\t%1").arg(model.coilMode()));
    printLine(QStringLiteral("--"));
}

// A text's lines, each as a line of its own, then "--".
void Player::printLines(const std::string& text) const
{
    QString lines = QString::fromStdString(text);
    if (lines.endsWith(QLatin1Char('\n')))
        lines.chop(1);
    if (!lines.isEmpty()) {
        for (const QString& line : lines.split(QLatin1Char('\n')))
            printLine(line);
    }
    printLine(QStringLiteral("--"));
}

// A control's tooltip; a shape or a line, which the window paints itself,
// has none.
void Player::printHint(Control control) const
{
    const QWidget* widget = window_.widgets().widget(control);
    printLines(widget ? widget->toolTip().toStdString() : std::string());
}

// The parts window, opened as Ctrl+L opens it when it is not open yet.
PartsWindow& Player::partsWindow()
{
    if (!window_.partsWindow()) {
        act([this] { window_.showParts(); });
    }
    return *window_.partsWindow();
}

void Player::setParts(const Step& step)
{
    const std::vector<double>& n = step.numbers;
    partsWindow().setCapacitorSettings(*PartSeriesNamed(step.argument), n[0], static_cast<int>(n[1]), n[2], n[3],
                                       n.size() > 4 ? std::optional<double>(n[4]) : std::nullopt);
}

// The capacitors' note, the coils' note and the last write-back's, one
// line each (a note's own line breaks as " / "), then "--".
void Player::printPartsNotes()
{
    PartsWindow& parts = partsWindow();
    for (QString note : {parts.capacitorNote(), parts.coilNote(), parts.writeNote()})
        printLine(note.replace(QLatin1Char('\n'), QStringLiteral(" / ")));
    printLine(QStringLiteral("--"));
}

// Clicks the row in its table, then its "Beírás a főablakba".
std::optional<QString> Player::writeBack(const Step& step)
{
    PartsWindow& parts = partsWindow();
    const bool coil = step.argument == QLatin1String("coil");
    const int row = static_cast<int>(step.numbers.front()) - 1;
    const std::size_t shown = coil ? parts.coils().value_or(CoilSearchResult{}).best.size()
                                   : parts.capacitors().value_or(CapacitorSearchResult{}).best.size();
    if (static_cast<std::size_t>(row) >= shown)
        return QStringLiteral("the parts window shows no %1 in row %2").arg(step.argument).arg(row + 1);
    auto* table = parts.findChild<QTableWidget*>(coil ? QStringLiteral("coils") : QStringLiteral("capacitors"));
    act([&] {
        if (table) {
            const QRect cell = table->visualRect(table->model()->index(row, 0));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        }
        click(coil ? parts.writeCoilButton() : parts.writeCapacitorsButton());
    });
    return std::exchange(failure_, std::nullopt);
}

// The ways of `measure` and the entries its values go into, in order.
struct MeasureCommand {
    const char* name;
    MeasureWay way;
    std::initializer_list<MeasureEntry> entries;
};
const MeasureCommand MeasureCommands[] = {
    {"tank", MeasureWay::Tank, {MeasureEntry::FA, MeasureEntry::FB, MeasureEntry::NetworkStart, MeasureEntry::NetworkEnd}},
    {"coil", MeasureWay::Coil, {MeasureEntry::C1, MeasureEntry::F1, MeasureEntry::C2, MeasureEntry::F2}},
    {"lcr", MeasureWay::Lcr, {MeasureEntry::LRead, MeasureEntry::FTest}},
};

// As a user takes a measurement: opens the window (Ctrl+M), chooses the
// way, types each value with the window's decimal separator into its entry
// (the coil's second pair emptied when not given), presses "Számítás". A
// refused entry is printed as a message of the window.
void Player::measure(const Step& step)
{
    act([&] { pressKey(Qt::CTRL | Qt::Key_M); });
    MeasurementWindow* measurement = window_.measurementWindow();
    const QString separator = QString::fromStdString(window_.decimalSeparator());
    const auto typeValue = [&](MeasureEntry entry, const QString& value) {
        QString text = value;
        type(measurement->entry(entry), text.replace(QLatin1Char('.'), separator));
    };
    if (step.argument == QLatin1String("sweep")) {
        measurement->setWay(*SweepTargetNamed(step.values[1]));
        type(measurement->sweepFileBox(), step.values[0]);
    } else {
        for (const MeasureCommand& command : MeasureCommands) {
            if (step.argument != QLatin1String(command.name))
                continue;
            measurement->setWay(command.way);
            qsizetype i = 0;
            for (const MeasureEntry entry : command.entries) {
                typeValue(entry, i < step.values.size() ? step.values[i] : QString());
                ++i;
            }
        }
    }
    act([&] { click(measurement->measureButton()); });
    if (measurement->statusIsProblem())
        printLine(QStringLiteral("message\tMérés\t%1").arg(measurement->status()));
}

// "Beírás a főablakba", and what the window says it put where.
void Player::correct()
{
    MeasurementWindow* measurement = window_.measurementWindow();
    if (!measurement) {
        printLine(QStringLiteral("correction\t"));
        return;
    }
    act([&] { click(measurement->correctButton()); });
    printLine(QStringLiteral("correction\t%1").arg(measurement->status().replace(u'\n', u' ')));
}

// A picture painted at the screen's pixel density and saved as PNG.
std::optional<QString> Player::savePicture(const QString& file, QSize size,
                                           const std::function<void(QPainter&)>& paint) const
{
    const qreal ratio = window_.devicePixelRatioF();
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    paint(painter);
    painter.end();
    if (!image.save(file, "PNG"))
        return QStringLiteral("cannot write the plot \"%1\"").arg(file);
    return std::nullopt;
}

// The measurement window's picture.
std::optional<QString> Player::measurePlot(const QString& file)
{
    const MeasurementWindow* measurement = window_.measurementWindow();
    return savePicture(file, MeasurementPlotSize, [&](QPainter& painter) {
        PaintMeasurementPicture(painter, MeasurementPlotSize,
                                measurement ? measurement->picture() : MeasurementPicture{}, window_.language(),
                                window_.decimalSeparator());
    });
}

// The tuning curve window's picture.
std::optional<QString> Player::plot(const QString& file)
{
    return savePicture(file, TuningCurveSize, [&](QPainter& painter) {
        PaintTuningCurve(painter, TuningCurveSize, window_.tuningCurve(), window_.language(),
                         window_.decimalSeparator());
    });
}

// The tuning curve window's picture in words: its number of points, the
// labels of the frequency and the cf ticks, the labels inside the frame and
// its sentence, as painted; then "--".
void Player::printCurve() const
{
    const TuningCurve curve = window_.tuningCurve();
    QImage image(TuningCurveSize, QImage::Format_RGB32);
    QPainter painter(&image);
    const CurveLayout layout = PaintTuningCurve(painter, TuningCurveSize, curve, window_.language(), window_.decimalSeparator());
    painter.end();
    const auto line = [&layout](const QString& name, std::initializer_list<LabelRole> roles) {
        QStringList texts{name};
        for (const PlotLabel& label : layout.labels) {
            if (std::ranges::find(roles, label.role) != roles.end())
                texts << QString::fromStdString(label.text);
        }
        return texts.join(QLatin1Char('\t'));
    };
    printLine(QStringLiteral("points\t%1").arg(curve.points.size()));
    printLine(line(QStringLiteral("f ticks"), {LabelRole::FrequencyTick}));
    printLine(line(QStringLiteral("cf ticks"), {LabelRole::CfTick}));
    printLine(line(QStringLiteral("labels"), {LabelRole::F1, LabelRole::F2, LabelRole::Band}));
    printLine(line(QStringLiteral("sentence"), {LabelRole::Sentence}));
    printLine(QStringLiteral("--"));
}

std::optional<QString> Player::screenshot(const QString& file)
{
    if (!window_.grab().save(file, "PNG"))
        return QStringLiteral("cannot write the screenshot \"%1\"").arg(file);
    return std::nullopt;
}

}  // namespace velunka::scenario

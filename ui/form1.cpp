// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form1.h"

#include "events/as_built_curve.h"
#include "events/as_built_hint.h"
#include "events/design_summary.h"
#include "events/events.h"
#include "events/measurement_correction.h"
#include "events/measurement_text.h"
#include "numtext/number_text.h"
#include "physics/as_built.h"
#include "ui/detail/accessibility.h"
#include "ui/detail/binding.h"
#include "ui/detail/box_captions.h"
#include "ui/detail/clickable_label.h"
#include "ui/detail/layout.h"
#include "ui/measurement_window.h"
#include "ui/parts_window.h"
#include "ui/language.h"
#include "ui/tuning_curve_window.h"

#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtGui/QClipboard>
#include <QtGui/QIcon>
#include <QtGui/QImageReader>
#include <QtGui/QPixmap>
#include <QtGui/QPainter>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>

#include <array>
#include <vector>

namespace velunka {

namespace {

constexpr Qt::WindowFlags WindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// The result boxes, whose context menu offers the copy.
constexpr TextBox ResultBoxes[] = {Text1(3), Text1(4), Text1(5), Text2(1), Text2(2), Text3, Text4};

// What the tooltips tell of the last press, and on which boxes.
using PressHint = std::string (*)(const SolveReport&, Language, std::string_view);
struct HintedBoxes {
    PressHint hint;
    std::array<TextBox, 2> boxes;
};
constexpr HintedBoxes PressHints[] = {
    {CoilTooltip, {Text1(3), Text1(5)}},
    {TuningRangeTooltip, {Text3, Text4}},
    {BandCapacitorTooltip, {Text1(8), Text1(9)}},
};
constexpr QKeyCombination CopyDesignKeys = Qt::CTRL | Qt::SHIFT | Qt::Key_C;
constexpr QKeyCombination TuningCurveKeys = Qt::CTRL | Qt::Key_G;
// No text box uses it.
constexpr QKeyCombination PartsKeys = Qt::CTRL | Qt::Key_L;
constexpr QKeyCombination MeasurementKeys = Qt::CTRL | Qt::Key_M;

// The icon's PNG sizes, read by Qt's own PNG reader: a reader left to detect
// the format first asks every image plugin, which loads them all (SVG among
// them) at start-up.
QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QImageReader reader(QStringLiteral(":/icons/hu.velunka.Velunka-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

// Modal, with one OK button; the focus comes back to where it was.
void showModalBox(QWidget& window, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    const QPointer<QWidget> focused = QApplication::focusWidget();
    QMessageBox box(icon, title, text, QMessageBox::Ok, &window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // Not every platform gives the window back its activation by itself.
    window.activateWindow();
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
}

}  // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent, WindowFlags),
      language_(ProgramLanguage()),
      decimalSeparator_(MapDecimalSeparator(QLocale::system().decimalPoint().toStdString()))
{
    setWindowTitle(tr("Velunka számítás Ver. 1.1"));
    setWindowIcon(programIcon());
    setFixedSize(detail::clientArea().size());
    setGeometry(detail::clientArea());  // places the client area, not the frame
    widgets_ = detail::buildControls(*this);
    detail::setUpAccessibility(widgets_, *this);
    detail::setTabOrder(widgets_);
    new detail::ModelBinding(model_, widgets_, *this);  // a child of the window
    connectEvents();
    setUpDesignCopy();
    OnLoad(model_, decimalSeparator_);
    widgets_.box(Text1(0))->setFocus();
}

Form1::~Form1() = default;

void Form1::connectEvents()
{
    connect(widgets_.button(Command3), &QPushButton::clicked, this,
            [this] { showPress(OnSolve(model_, *this, decimalSeparator_)); });
    connect(widgets_.button(Command1), &QPushButton::clicked, this, [this] {
        OnClear(model_, decimalSeparator_);
        forgetLastPress(NoCurve::Cleared);
    });
    connect(widgets_.button(Command2), &QPushButton::clicked, this, [this] { OnEnd(*this); });
    // A caption is pressed by a click, its keys or assistive technology.
    const auto clickable = [this](Label label) { return static_cast<detail::ClickableLabel*>(widgets_.label(label)); };
    connect(clickable(Label1), &detail::ClickableLabel::clicked, this, &Form1::switchMode);
    connect(clickable(Label2), &detail::ClickableLabel::clicked, this, &Form1::stepWireDiameter);
}

void Form1::switchMode()
{
    OnModeSwitch(model_);
    forgetLastPress(NoCurve::ModeSwitched);
}

void Form1::stepWireDiameter()
{
    OnWireStep(model_, decimalSeparator_);
}

void Form1::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    detail::paintShapes(painter, palette().color(QPalette::WindowText));
}

void Form1::showMessage(const std::string& text, const std::string& title)
{
    showModalBox(*this, QMessageBox::Question, QString::fromStdString(title), QString::fromStdString(text));
}

// A failure of the design file is a warning, not a question.
void Form1::showFileMessage(const QString& title, const QString& text)
{
    showModalBox(*this, QMessageBox::Warning, title, text);
}

void Form1::endProgram()
{
    emit endRequested();
}

void Form1::setUpDesignCopy()
{
    auto* shortcut = new QShortcut(QKeySequence(CopyDesignKeys), this);
    connect(shortcut, &QShortcut::activated, this, &Form1::copyDesign);
    auto* curveShortcut = new QShortcut(QKeySequence(TuningCurveKeys), this);
    connect(curveShortcut, &QShortcut::activated, this, &Form1::showTuningCurve);
    auto* partsShortcut = new QShortcut(QKeySequence(PartsKeys), this);
    connect(partsShortcut, &QShortcut::activated, this, &Form1::showParts);
    auto* measurementShortcut = new QShortcut(QKeySequence(MeasurementKeys), this);
    connect(measurementShortcut, &QShortcut::activated, this, &Form1::showMeasurement);
    setUpDesignFileActions();
    for (const TextBox result : ResultBoxes) {
        QLineEdit* box = widgets_.box(result);
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this,
                [this, box](const QPoint& position) { showResultMenu(box, position); });
    }
}

// After every press of "Megoldás", whatever the press computed.
void Form1::showPress(const SolveReport& report)
{
    lastPress_ = report;
    showPressHints();
    if (measurementWindow_)
        measurementWindow_->setPress(lastPress_);
}

// Clear, the mode switch and an opened design change the coil's boxes: no
// hint describes them, and the curve tells which of them it was.
void Form1::forgetLastPress(NoCurve why)
{
    lastPress_.reset();
    whyNoPress_ = why;
    showPressHints();
}

void Form1::showPressHints()
{
    for (const HintedBoxes& hinted : PressHints) {
        const QString hint = lastPress_ ? QString::fromStdString(hinted.hint(*lastPress_, language_, decimalSeparator_))
                                        : QString();
        for (const TextBox box : hinted.boxes)
            widgets_.box(box)->setToolTip(hint);
    }
    if (tuningCurveWindow_)
        tuningCurveWindow_->setCurve(tuningCurve());
    if (partsWindow_)
        partsWindow_->setPress(lastPress_);
}

std::string Form1::asBuiltValues() const
{
    return AsBuiltListing(lastPress_ ? AsBuiltOf(*lastPress_) : AsBuilt{});
}

TuningCurve Form1::tuningCurve() const
{
    if (lastPress_)
        return BuiltTuningCurve(*lastPress_);
    TuningCurve curve;
    curve.emptyReason = whyNoPress_;
    return curve;
}

void Form1::showTuningCurve()
{
    if (!tuningCurveWindow_) {
        tuningCurveWindow_ = new TuningCurveWindow(language_, decimalSeparator_, this);
        tuningCurveWindow_->setCurve(tuningCurve());
    }
    tuningCurveWindow_->show();
    tuningCurveWindow_->raise();
}

void Form1::showParts()
{
    if (!partsWindow_) {
        partsWindow_ = new PartsWindow(language_, decimalSeparator_, this);
        partsWindow_->setMeasuredTank(measuredTank_);
        partsWindow_->setPress(lastPress_);
        connect(partsWindow_, &PartsWindow::capacitorsWriteRequested, this, &Form1::writeCapacitors);
        connect(partsWindow_, &PartsWindow::coilWriteRequested, this, &Form1::writeCoil);
    }
    partsWindow_->show();
    partsWindow_->raise();
}

void Form1::setMeasuredTank(const std::optional<MeasuredTank>& measured)
{
    measuredTank_ = measured;
    if (partsWindow_)
        partsWindow_->setMeasuredTank(measured);
}

QStringList Form1::partsLines() const
{
    QStringList lines;
    if (partsWindow_) {
        for (const std::string& line : PartsListLines(partsWindow_->choice(), decimalSeparator_, language_))
            lines << QString::fromStdString(line);
    }
    return lines;
}

void Form1::writeCapacitors(const CapacitorProposal& proposal)
{
    WriteCapacitorProposal(model_, proposal);
}

// The turns go into Text1(0) in TurnsGiven mode only: the caption's click
// switches to it first, which makes the last press stale.
void Form1::writeCoil(const CoilProposal& coil)
{
    if (CoilCorrectionNeedsModeSwitch(model_))
        switchMode();
    WriteCoilProposal(model_, coil, decimalSeparator_);
}

MeasurementWindow& Form1::measurementWindowMade()
{
    if (!measurementWindow_) {
        measurementWindow_ = new MeasurementWindow(language_, decimalSeparator_, this);
        measurementWindow_->setPress(lastPress_);
        connect(measurementWindow_, &MeasurementWindow::correctionRequested, this,
                &Form1::applyMeasurementCorrection);
        connect(measurementWindow_, &MeasurementWindow::measured, this, &Form1::takeMeasuredTank);
    }
    return *measurementWindow_;
}

void Form1::showMeasurement()
{
    MeasurementWindow& window = measurementWindowMade();
    window.show();
    window.raise();
}

QStringList Form1::measurementLines() const
{
    return measurementWindow_ ? measurementWindow_->measurementLines() : QStringList();
}

void Form1::takeMeasuredTank()
{
    const std::optional<Measurement>& measurement = measurementWindow_->measurement();
    if (const std::optional<MeasuredTank> tank = measurement ? MeasuredTankOf(*measurement) : std::nullopt)
        setMeasuredTank(*tank);
}

// The coil first, switching CoilMode as a click on Label1 does, so that
// Text1(0) takes the turns; then the tank's network.
void Form1::applyMeasurementCorrection()
{
    const std::optional<Measurement>& measurement = measurementWindow_->measurement();
    if (!measurement)
        return;
    const CorrectionPlan plan = CorrectionOf(*measurement, measurementWindow_->context());
    QStringList said;
    if (plan.turns && plan.coil) {
        if (CoilCorrectionNeedsModeSwitch(model_))
            switchMode();
        said << QString::fromStdString(WriteCoilCorrection(model_, *plan.turns, *plan.coil, decimalSeparator_, language_));
    }
    if (plan.c1 && plan.c2 && plan.ct)
        said << QString::fromStdString(WriteTankCorrection(model_, *plan.c1, *plan.c2, *plan.ct, decimalSeparator_, language_));
    if (said.isEmpty())
        said << QString::fromUtf8(NothingToCorrect(language_));
    measurementWindow_->showStatus(said.join(u'\n'), false);
}

// The box's own menu, with the program's entries at its end: the copy,
// saving, opening and printing the design, the tuning curve, the parts, the
// measurement.
void Form1::showResultMenu(QLineEdit* box, const QPoint& position)
{
    QMenu* menu = box->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    QAction* copy = menu->addAction(tr("Terv másolása"));
    copy->setShortcut(QKeySequence(CopyDesignKeys));
    connect(copy, &QAction::triggered, this, &Form1::copyDesign);
    menu->addActions(designFileActions_);
    QAction* curve = menu->addAction(tr("Hangolási görbe…"));
    curve->setShortcut(QKeySequence(TuningCurveKeys));
    connect(curve, &QAction::triggered, this, &Form1::showTuningCurve);
    QAction* measurement = menu->addAction(tr("Mérés…"));
    measurement->setShortcut(QKeySequence(MeasurementKeys));
    connect(measurement, &QAction::triggered, this, &Form1::showMeasurement);
    QAction* parts = menu->addAction(tr("Alkatrészek…"));
    parts->setShortcut(QKeySequence(PartsKeys));
    connect(parts, &QAction::triggered, this, &Form1::showParts);
    menu->popup(box->mapToGlobal(position));
}

// The boxes and choices, what the last press describes as built, the parts
// chosen in the parts window, then the measurement.
void Form1::copyDesign()
{
    QString copy = designSummary();
    if (lastPress_)
        copy += QString::fromStdString(AsBuiltCopyText(*lastPress_, language_, decimalSeparator_));
    if (const QStringList parts = partsLines(); !parts.isEmpty())
        copy += tr("Javasolt alkatrészek:") + QLatin1Char('\n') + parts.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (measurementWindow_ && measurementWindow_->measurement())
        copy += QString::fromStdString(MeasurementCopyText(*measurementWindow_->measurement(),
                                                           measurementWindow_->context().bandOption,
                                                           decimalSeparator_, language_));
    QGuiApplication::clipboard()->setText(copy);
}

QString Form1::designSummary() const
{
    const auto text = [this](Label label) { return widgets_.label(label)->text().toStdString(); };
    std::vector<SummaryBox> boxes;
    for (const detail::BoxCaption& row : detail::BoxCaptions) {
        const QLineEdit* box = widgets_.box(row.box);
        boxes.push_back({text(row.caption), box->text().toStdString(), text(row.unit), box->x(), box->y()});
    }
    SummaryChoices choices;
    choices.c1 = model_.check(Check1) == 1;
    choices.c2 = model_.check(Check2) == 1;
    choices.ct = model_.check(Check3) == 1;
    if (model_.check(Check9) == 1)
        choices.bandSpread = widgets_.checkBox(Check9)->text().toStdString();
    choices.band = widgets_.option(OptionOfNumber(model_.selectedOption()))->text().toStdString();
    return QString::fromStdString(DesignSummary(std::move(boxes), choices, language_));
}

}  // namespace velunka

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/measurement_window.h"

#include "events/measurement_text.h"
#include "numtext/number_text.h"

#include <QtCore/QFileInfo>
#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <span>

namespace velunka {

namespace {

// Builds the measurement window and moves the data through it. The boxes are gathered by
// enteredEntries and evaluated by measure with the context of the last press. The outcome is kept
// in measurement_ and sweep_, from which showMeasurement and updatePicture derive the text and the
// picture. The tables of pages and sweep targets serve both to fill the lists and to read the
// choice back, so their order is part of the logic. setPress and restore replace this shared state
// from outside and set the members first, because the refreshing methods take what they show from
// them.
constexpr int LeftColumnWidth = 320;

// The pages of the ways, in the order of the choice, and their entries
// (the captions in Hungarian, translated where shown). The sweep's page
// has no way of its own: what was swept, chosen on it, says which.
struct PageRow {
    MeasurePage page;
    // Empty for the sweep's page: way() then asks targetBox_, and pageOf finds no row for a
    // sweep's way.
    std::optional<MeasureWay> way;
    const char* caption;
    std::initializer_list<MeasureEntry> entries;
};
// The rows must stand in the order of MeasurePage, because setWay casts a page to an index of the
// list and way() uses that index here. The array is static, so the entry lists in it stay valid
// while the pages are built from them.
const PageRow PageRows[] = {
    {MeasurePage::Tank, MeasureWay::Tank, QT_TRANSLATE_NOOP("velunka::MeasurementWindow", "A rezgőkör rezonanciája"),
     {MeasureEntry::FA, MeasureEntry::FB}},
    {MeasurePage::Coil, MeasureWay::Coil,
     QT_TRANSLATE_NOOP("velunka::MeasurementWindow", "A tekercs ismert kondenzátorral"),
     {MeasureEntry::C1, MeasureEntry::F1, MeasureEntry::C2, MeasureEntry::F2}},
    {MeasurePage::Lcr, MeasureWay::Lcr, QT_TRANSLATE_NOOP("velunka::MeasurementWindow", "LCR-mérő"),
     {MeasureEntry::LRead, MeasureEntry::FTest}},
    {MeasurePage::Sweep, std::nullopt,
     QT_TRANSLATE_NOOP("velunka::MeasurementWindow", "Hálózatanalizátor (Touchstone-fájl)"), {}},
};

// What a sweep measured, in the order of its choice.
struct TargetRow {
    MeasureWay way;
    const char* caption;
};
// The index in targetBox_ is the index here, in setWay and in way() alike, so a new row needs no
// other change to be selectable.
const TargetRow TargetRows[] = {
    {MeasureWay::SweepCoil, QT_TRANSLATE_NOOP("velunka::MeasurementWindow", "a tekercs a kivezetésein")},
    {MeasureWay::SweepTankStart, QT_TRANSLATE_NOOP("velunka::MeasurementWindow", "a rezgőkör, cf az elején")},
    {MeasureWay::SweepTankEnd, QT_TRANSLATE_NOOP("velunka::MeasurementWindow", "a rezgőkör, cf a végén")},
    {MeasureWay::SweepLoop, QT_TRANSLATE_NOOP("velunka::MeasurementWindow", "a rezgőkör csatolóhurkon át")},
};

// These lists and those in PageRows together decide which boxes exist. An entry of
// MeasureEntryRows that is in none of them keeps a null pointer in entries_, which enteredEntries
// and showEntries would dereference.
constexpr MeasureEntry DesignEntries[] = {MeasureEntry::NetworkStart, MeasureEntry::NetworkEnd, MeasureEntry::Turns,
                                          MeasureEntry::Wire, MeasureEntry::Former, MeasureEntry::LDesign};
constexpr MeasureEntry AccuracyEntries[] = {MeasureEntry::Accuracy, MeasureEntry::Tolerance};

// Kept in Hungarian and only marked for translation here; tr() looks it up where it is used as the
// result text, the picture's empty text and the status of a refused correction.
const char* const NoMeasurement = QT_TRANSLATE_NOOP("velunka::MeasurementWindow",
                                                   "Még nincs mérés: adja meg a mért értékeket, majd nyomja meg a "
                                                   "„Számítás” gombot.");

MeasurePage pageOf(MeasureWay way)
{
    // Compared as optionals, so the sweep row's empty way equals no real way. Coil gives its own
    // page; SweepLoop matches nothing, reaches the end and falls to the Sweep page.
    const auto row = std::ranges::find(PageRows, std::optional(way), &PageRow::way);
    return row == std::end(PageRows) ? MeasurePage::Sweep : row->page;
}

// The picture, painted as the function paints it for an image.
class PlotView : public QWidget {
public:
    PlotView(const MeasurementPicture& picture, Language language, const std::string& decimalSeparator,
             QWidget* parent)
        : QWidget(parent), picture_(picture), language_(language), decimalSeparator_(decimalSeparator)
    {
        setFixedSize(MeasurementPlotSize);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        PaintMeasurementPicture(painter, size(), picture_, language_, decimalSeparator_);
    }

private:
    // A reference to the window's own picture: updatePicture changes it in place and calls
    // update(), with nothing to hand over. The separator below is held in the same way, so both
    // must be members of the window and not arguments of its constructor.
    const MeasurementPicture& picture_;
    Language language_;
    const std::string& decimalSeparator_;
};

}  // namespace

MeasurementWindow::MeasurementWindow(Language language, std::string decimalSeparator, QWidget* parent)
    : QWidget(parent, Qt::Window), language_(language), decimalSeparator_(std::move(decimalSeparator))
{
    setWindowTitle(tr("Mérés és korrekció"));
    setFixedSize(MeasurementWindowSize);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buildEntries());
    auto* right = new QVBoxLayout;
    // Takes the member decimalSeparator_, since the constructor's argument has been moved from and
    // ends with the constructor.
    plotView_ = new PlotView(picture_, language_, decimalSeparator_, this);
    right->addWidget(plotView_);
    results_ = new QPlainTextEdit(this);
    results_->setReadOnly(true);
    results_->setAccessibleName(tr("A mérés eredménye"));
    right->addWidget(results_);
    layout->addLayout(right);
    // Comes after all widgets exist: showEntries writes into the boxes that buildEntries made, and
    // showMeasurement needs results_ and plotView_.
    showEntries(DefaultMeasureEntries(decimalSeparator_));
    showMeasurement();
}

QWidget* MeasurementWindow::buildEntries()
{
    auto* column = new QWidget(this);
    column->setFixedWidth(LeftColumnWidth);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    wayBox_ = new QComboBox(column);
    wayBox_->setAccessibleName(tr("A mérés módja"));
    pages_ = new QStackedWidget(column);
    for (const PageRow& row : PageRows) {
        wayBox_->addItem(tr(row.caption));
        pages_->addWidget(buildWayPage(row.page, row.entries));
    }
    // The list and the stack are filled in the same loop, so equal indices mean the same page, and
    // setWay only has to move the list.
    connect(wayBox_, &QComboBox::currentIndexChanged, pages_, &QStackedWidget::setCurrentIndex);
    layout->addWidget(wayBox_);
    layout->addWidget(pages_);

    const auto group = [&](const QString& title, std::span<const MeasureEntry> rows) {
        auto* box = new QGroupBox(title, column);
        auto* form = new QFormLayout(box);
        form->setContentsMargins(6, 4, 6, 4);
        form->setVerticalSpacing(2);
        for (const MeasureEntry entry : rows)
            addEntry(*form, entry);
        layout->addWidget(box);
    };
    group(tr("A tervből (az utolsó „Megoldás” szerint)"), DesignEntries);
    group(tr("Pontosság"), AccuracyEntries);

    auto* buttons = new QHBoxLayout;
    measureButton_ = new QPushButton(tr("Számítás"), column);
    correctButton_ = new QPushButton(tr("Beírás a főablakba"), column);
    buttons->addWidget(measureButton_);
    buttons->addWidget(correctButton_);
    layout->addLayout(buttons);
    connect(measureButton_, &QPushButton::clicked, this, &MeasurementWindow::measure);
    connect(correctButton_, &QPushButton::clicked, this, [this] {
        // The signal goes out only with a measurement to correct from; otherwise the press is
        // answered in the status line, as a problem.
        if (measurement_)
            emit correctionRequested();
        else
            showStatus(tr(NoMeasurement), true);
    });
    status_ = new QLabel(column);
    status_->setWordWrap(true);
    status_->setTextFormat(Qt::PlainText);
    status_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // The stretch of 1 gives the status label the height left over, so a long wrapped sentence
    // grows downwards and the rows above stay put.
    layout->addWidget(status_, 1);
    return column;
}

// Makes one page of the stack from its entries. The sweep's page has an empty entry list and gets
// the file row and the target list instead, so sweepFile_ and targetBox_ exist only once that page
// has been built.
QWidget* MeasurementWindow::buildWayPage(MeasurePage page, std::initializer_list<MeasureEntry> entries)
{
    auto* widget = new QWidget(this);
    auto* form = new QFormLayout(widget);
    form->setContentsMargins(6, 2, 6, 2);
    form->setVerticalSpacing(2);
    for (const MeasureEntry entry : entries)
        addEntry(*form, entry);
    if (page == MeasurePage::Sweep) {
        auto* fileRow = new QHBoxLayout;
        sweepFile_ = new QLineEdit(widget);
        sweepFile_->setAccessibleName(tr("Touchstone-fájl"));
        auto* browse = new QPushButton(tr("Fájl…"), widget);
        connect(browse, &QPushButton::clicked, this, &MeasurementWindow::chooseSweepFile);
        fileRow->addWidget(sweepFile_);
        fileRow->addWidget(browse);
        form->addRow(tr("Fájl"), fileRow);
        targetBox_ = new QComboBox(widget);
        targetBox_->setAccessibleName(tr("Mit mért"));
        for (const TargetRow& row : TargetRows)
            targetBox_->addItem(tr(row.caption));
        form->addRow(tr("Mit mért"), targetBox_);
    }
    return widget;
}

void MeasurementWindow::addEntry(QFormLayout& form, MeasureEntry entry)
{
    const MeasureEntryRow& row = RowOf(entry);
    auto* box = new QLineEdit(form.parentWidget());
    const QString unit = QString::fromUtf8(row.unit);
    const QString name = QString::fromUtf8(MeasureEntryCaption(entry, language_));
    // With a unit the label reads "name (unit)"; without one the empty brackets are avoided. The
    // same text is the box's accessible name.
    const QString caption = unit.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, unit);
    box->setAccessibleName(caption);
    form.addRow(caption, box);
    // The enum's value is the index by which entry() finds the box again. Adding an entry twice
    // would leave the first box on the form but unread.
    entries_[static_cast<std::size_t>(entry)] = box;
}

void MeasurementWindow::chooseSweepFile()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Touchstone-fájl megnyitása"),
                                                      QFileInfo(sweepFile_->text()).path(),
                                                      tr("Touchstone (*.s1p *.S1P);;Minden fájl (*)"));
    // A cancelled dialog returns an empty name, and the file entered before must then stay.
    if (!file.isEmpty())
        sweepFile_->setText(file);
}

// Sets the list of ways and, for a sweep, the target too. For the other ways no target row matches
// and the target last chosen stays, so it is still there when the user goes back to the sweep.
void MeasurementWindow::setWay(MeasureWay way)
{
    wayBox_->setCurrentIndex(static_cast<int>(pageOf(way)));
    for (std::size_t i = 0; i < std::size(TargetRows); ++i) {
        if (TargetRows[i].way == way)
            targetBox_->setCurrentIndex(static_cast<int>(i));
    }
}

MeasureContext MeasurementWindow::pressContext() const
{
    return press_ ? MeasureContextOf(*press_) : MeasureContext{};
}

// The inverse of setWay: the page's own way when it has one, otherwise the chosen target's.
MeasureWay MeasurementWindow::way() const
{
    if (const std::optional<MeasureWay> way = PageRows[static_cast<std::size_t>(wayBox_->currentIndex())].way)
        return *way;
    // A list with nothing selected returns -1, which the cast would turn into a huge index; it
    // counts as the first target.
    return TargetRows[static_cast<std::size_t>(std::max(targetBox_->currentIndex(), 0))].way;
}

// A snapshot of all boxes, those on hidden pages included, as plain text; numbers are not parsed
// here, so bad input goes through unchanged.
MeasureEntries MeasurementWindow::enteredEntries() const
{
    MeasureEntries entries;
    entries.way = way();
    for (const MeasureEntryRow& row : MeasureEntryRows)
        entries.text(row.entry) = entry(row.entry)->text().toStdString();
    entries.sweepFile = sweepFile_->text().toStdString();
    return entries;
}

void MeasurementWindow::showEntries(const MeasureEntries& entries)
{
    setWay(entries.way);
    for (const MeasureEntryRow& row : MeasureEntryRows)
        entry(row.entry)->setText(QString::fromStdString(entries.text(row.entry)));
    sweepFile_->setText(QString::fromStdString(entries.sweepFile));
}

// Reads the boxes, lets FillFromPress put the design's values over them and writes them back, so
// that what the user typed for the measurement goes through the same structure. press_ is set
// first because pressContext reads it.
void MeasurementWindow::setPress(const std::optional<SolveReport>& press)
{
    press_ = press;
    // From now on an undrawn tuning curve is no longer explained by an opened design.
    opened_ = false;
    MeasureEntries entries = enteredEntries();
    FillFromPress(entries, pressContext(), decimalSeparator_);
    showEntries(entries);
    if (measurement_)
        measure();
    else
        updatePicture();
}

void MeasurementWindow::measure()
{
    const MeasureEntries entries = enteredEntries();
    std::optional<Sweep> read;
    // Hands the result on to the evaluation and keeps a copy of the sweep that was read, so the
    // picture shows the same points and the file is not read a second time. On a read error
    // nothing is kept.
    const SweepReader reader = [&read](const std::string& path) {
        TouchstoneResult result = ReadTouchstoneFile(path);
        if (const Sweep* sweep = std::get_if<Sweep>(&result))
            read = *sweep;
        return result;
    };
    auto outcome = EvaluateEntries(entries, pressContext(), decimalSeparator_, language_, reader);
    // Returns before any member but the status has changed, so the former measurement, its sweep
    // and its picture stay on show beside the reason.
    if (const auto* problem = std::get_if<MeasureProblem>(&outcome)) {
        showStatus(QString::fromStdString(problem->text), true);
        return;
    }
    measurement_ = std::get<Measurement>(std::move(outcome));
    // Empty after a way that reads no file, which also drops the sweep of an earlier measurement.
    sweep_ = std::move(read);
    showStatus({}, false);
    showMeasurement();
    // Emitted last, so a receiver that asks for measurement() or picture() gets the new ones.
    emit measured();
}

QString MeasurementWindow::status() const
{
    return status_->text();
}

void MeasurementWindow::showStatus(const QString& text, bool problem)
{
    // An empty text clears the line and is not a problem, whatever the flag says.
    statusIsProblem_ = problem && !text.isEmpty();
    status_->setStyleSheet(statusIsProblem_ ? QStringLiteral("color: #C00000;") : QString());
    status_->setText(text);
}

MeasureContext MeasurementWindow::context() const
{
    return ContextOfEntries(enteredEntries(), pressContext(), decimalSeparator_);
}

QStringList MeasurementWindow::measurementLines() const
{
    QStringList lines;
    if (measurement_) {
        for (const std::string& line : MeasurementLines(*measurement_, pressContext().bandOption, decimalSeparator_, language_))
            lines.push_back(QString::fromStdString(line));
    }
    return lines;
}

void MeasurementWindow::showMeasurement()
{
    results_->setPlainText(measurement_ ? measurementLines().join(u'\n') : tr(NoMeasurement));
    updatePicture();
}

void MeasurementWindow::updatePicture()
{
    // Starts from an empty picture, so no sweep, fit or resonance of another way is left in it.
    picture_ = {};
    if (!measurement_) {
        picture_.emptyReason = tr(NoMeasurement).toStdString();
    } else if (IsSweep(measurement_->way)) {
        picture_.kind = measurement_->way == MeasureWay::SweepLoop ? MeasurementPicture::Kind::Loop
                                                                   : MeasurementPicture::Kind::Impedance;
        picture_.sweep = sweep_;
        picture_.fit = measurement_->fit;
        // The tank's resonance is marked when there is one, otherwise the self-resonance; with
        // neither, the optional stays empty.
        picture_.resonance = measurement_->resonance ? measurement_->resonance : measurement_->selfResonance;
        // Happens after restore when the results were stored with the design but the file can't be
        // read: the lines still appear, the picture gives the reason.
        if (!sweep_) {
            picture_.kind = MeasurementPicture::Kind::Empty;
            picture_.emptyReason = tr("A mérés fájlja nem olvasható, így nincs mit rajzolni.").toStdString();
        }
    } else {
        picture_.kind = MeasurementPicture::Kind::Curve;
        if (press_) {
            picture_.curve = MeasuredTuningCurve(*press_, *measurement_, enteredEntries(), decimalSeparator_);
        } else {
            // A kept measurement waits for the next press to be drawn.
            picture_.curve.curve.emptyReason = opened_ ? NoCurve::DesignOpened : NoCurve::NoPressYet;
        }
    }
    plotView_->update();
}

std::optional<MeasurementRecord> MeasurementWindow::record(const QDir& designFolder) const
{
    if (!measurement_)
        return std::nullopt;
    // Relative to the design's folder: with the design in /a/b and the sweep /a/c/x.s1p,
    // "../c/x.s1p" is stored. An empty box stays empty and is not made into a path.
    const QString file = sweepFile_->text().isEmpty()
                             ? QString()
                             : designFolder.relativeFilePath(QFileInfo(sweepFile_->text()).absoluteFilePath());
    return RecordOf(enteredEntries(), *measurement_, decimalSeparator_, file.toStdString());
}

void MeasurementWindow::restore(const std::optional<MeasurementRecord>& record, const QDir& designFolder)
{
    // All state of the former design goes first, so neither its press nor its sweep can mix with
    // the restored results. The signal measured() is not emitted on this path.
    press_.reset();
    opened_ = true;
    measurement_.reset();
    sweep_.reset();
    std::optional<RestoredMeasurement> restored;
    if (record)
        restored = RestoreMeasurement(*record, decimalSeparator_);
    if (!restored) {
        showEntries(DefaultMeasureEntries(decimalSeparator_));
        showStatus({}, false);
        showMeasurement();
        return;
    }
    // Turns the stored path back into a full one, the reverse of record. The check matters because
    // filePath of an empty name returns the folder itself.
    if (!restored->entries.sweepFile.empty())
        restored->entries.sweepFile =
            QDir::cleanPath(designFolder.filePath(QString::fromStdString(restored->entries.sweepFile))).toStdString();
    showEntries(restored->entries);
    measurement_ = restored->measurement;
    // The results come from the record and are not computed again; the file is read only for the
    // points to draw. When that fails, sweep_ stays empty and updatePicture says so.
    if (IsSweep(restored->entries.way)) {
        TouchstoneResult read = ReadTouchstoneFile(restored->entries.sweepFile);
        if (Sweep* sweep = std::get_if<Sweep>(&read))
            sweep_ = std::move(*sweep);
    }
    showStatus(tr("A tervvel mentett mérés; a korrekciók a következő „Megoldás” után."), false);
    showMeasurement();
}

}  // namespace velunka

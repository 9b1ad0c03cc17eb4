// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/parts_window.h"

#include "model/bands.h"
#include "numtext/number_text.h"
#include "ui/detail/plot_style.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <array>

namespace velunka {

namespace {

// Searches capacitors and coils for the last solved design and lets the user pick one proposal of
// each to write into the main window. A press enters through setPress, which runs the coil search
// first, derives the capacitor settings from its result and then runs the capacitor search. Each
// search stores its result, goes back to the first proposal and refreshes its table, note and
// button; the capacitor side also redraws the tolerance picture. The settings boxes and the stored
// settings are kept equal by readSettings and showSettings. Proposals leave the window as copies,
// through choice().
constexpr std::array<PartSeries, 4> SeriesChoices{PartSeries::WholePf, PartSeries::E6, PartSeries::E12,
                                                   PartSeries::E24};
// In percent and compared exactly in showSettings, which is sound for these whole numbers. The
// order is that of the list, so an index there is an index here.
constexpr std::array<double, 5> ToleranceChoices{0, 1, 2, 5, 10};
// Must match in number and order the two captions that buildCapacitorPart puts into maxParts_:
// index 0 is one part, index 1 up to two.
constexpr std::array<int, 2> PartsChoices{1, 2};

// The texts in Hungarian, translated where they are shown.
const char* const CapacitorHeaders[CapacitorColumns] = {
    "c1", "c2", QT_TRANSLATE_NOOP("velunka::PartsWindow", "ct beállítása"),
    QT_TRANSLATE_NOOP("velunka::PartsWindow", "Névleges tartomány"),
    QT_TRANSLATE_NOOP("velunka::PartsWindow", "Legrosszabb tartalék"),
    QT_TRANSLATE_NOOP("velunka::PartsWindow", "Lefedi a sávot?")};
// One caption for each column, in the order in which CoilRow fills the cells. "Q" is not marked
// for translation; tr() gives back a text it has no translation for.
const char* const CoilHeaders[CoilColumns] = {QT_TRANSLATE_NOOP("velunka::PartsWindow", "Csévetest"),
                                              QT_TRANSLATE_NOOP("velunka::PartsWindow", "Huzal"),
                                              QT_TRANSLATE_NOOP("velunka::PartsWindow", "Menet"),
                                              QT_TRANSLATE_NOOP("velunka::PartsWindow", "Tekercshossz"),
                                              QT_TRANSLATE_NOOP("velunka::PartsWindow", "Levágandó huzal"),
                                              "Q",
                                              QT_TRANSLATE_NOOP("velunka::PartsWindow", "Saját rezonancia"),
                                              QT_TRANSLATE_NOOP("velunka::PartsWindow", "Megfelel?")};

// Shared by both write buttons, which is why each gets an accessible name of its own.
const char* const WriteCaption = QT_TRANSLATE_NOOP("velunka::PartsWindow", "Beírás a főablakba");
const char* const NoDesign = QT_TRANSLATE_NOOP("velunka::PartsWindow",
    "Nincs sávterv: a kondenzátorok a „ Optimális velunkai kapacitás ” bekapcsolásával végzett számítás után "
    "kereshetők.");
const char* const NoCoil = QT_TRANSLATE_NOOP("velunka::PartsWindow",
    "Nincs tekercs: a keresés egy számítás induktivitásához és frekvenciatartományához kell (sávterv, vagy tekercs "
    "a cf megadásával).");
const char* const WireNote = QT_TRANSLATE_NOOP("velunka::PartsWindow",
    "A levágandó huzal π × (D + d) × n a menetekre, és még 2 × 5 cm a kivezetésekre. A főablak huzalhossza a terv "
    "saját képlete, kivezetések nélkül.");
const char* const CoilWritten = QT_TRANSLATE_NOOP("velunka::PartsWindow",
    "A tekercs beírva a főablakba. A főablak induktivitása kissé eltérően fog megjelenni: a főablak a terv saját "
    "képletével számol, a tekercset a fizikai modell induktivitása (rádiófrekvencián) alapján választottuk.");
const char* const CapacitorsWritten = QT_TRANSLATE_NOOP("velunka::PartsWindow",
    "A c1, a c2 és a trimmer beállítása beírva a főablakba; a sávterv kikapcsolva. A főablak a „Megoldás” "
    "megnyomására számol vele.");

const QColor BandShade(200, 220, 255);
const QColor WorstColour(0xC0, 0, 0);          // the long coil's dark red

// A number typed into one of the settings: a decimal comma or point, which
// FromRegionalText reads whatever the separator.
std::optional<double> typedNumber(const QLineEdit* box)
{
    return FromRegionalText(box->text().trimmed().toStdString(), ".");
}

// The row's proposal of a search's best, or none.
template <typename Result>
const auto* bestAt(const std::optional<Result>& result, int row)
{
    using Proposal = typename decltype(Result::best)::value_type;
    // A row of -1, which a table reports when it has no current cell, and a table row beyond the
    // proposals both give null. With two proposals, rows 0 and 1 are found and row 2 is not.
    if (!result || row < 0 || row >= static_cast<int>(result->best.size()))
        return static_cast<const Proposal*>(nullptr);
    // Points into the search's own result, so it is valid only until the next search replaces that
    // result; choice() copies what it points to.
    return &result->best[static_cast<std::size_t>(row)];
}

// Makes a read-only table of three rows with single-row selection. It has no parent yet; the
// layout it is added to gives it one. The headers array must hold at least as many texts as there
// are columns.
QTableWidget* makeTable(const char* const* headers, int columns)
{
    auto* table = new QTableWidget(3, columns);
    QStringList labels;
    for (int i = 0; i < columns; ++i)
        labels << PartsWindow::tr(headers[i]);
    table->setHorizontalHeaderLabels(labels);
    table->verticalHeader()->setVisible(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height is the header, three rows and 4 pixels for the frame, so all rows are visible
    // without the vertical scroll bar switched off above.
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height()
                          + 3 * table->verticalHeader()->defaultSectionSize() + 4);
    return table;
}

// The number of cells is taken from the array's type, so it has to fit the table's columns. The
// table takes ownership of each item and deletes the one it replaces.
template <std::size_t N>
void fillRow(QTableWidget* table, int row, const std::array<std::string, N>& cells)
{
    for (std::size_t column = 0; column < N; ++column) {
        auto* item = new QTableWidgetItem(QString::fromStdString(cells[column]));
        item->setTextAlignment(Qt::AlignCenter);
        table->setItem(row, static_cast<int>(column), item);
    }
}

// Maps the data to the plot's area, the axes rounded as the tuning curve's.
struct Frame {
    QRectF area;
    Axis x;
    Axis y;
    // Linear from the axis range to pixels. With the area starting at 64 and 312 wide and an axis
    // from 0 to 100, a cf of 25 lands at 64 + 0.25 × 312 = 142.
    double px(double cf) const { return area.left() + (cf - x.from) / (x.to - x.from) * area.width(); }
    // Measured upwards from the bottom, as pixel rows grow downwards. With the bottom at 252, a
    // height of 228 and an axis from 3 to 4, a frequency of 3.5 lands at 252 - 114 = 138.
    double py(double f) const { return area.bottom() - (f - y.from) / (y.to - y.from) * area.height(); }
};

// Needs at least one nominal point, since front() and back() are read; PaintToleranceSpread calls
// it only with two or more.
Frame frameFor(QSizeF size, const ToleranceSpread& spread)
{
    // The margins leave 64 on the left for the frequency labels, 48 below for the tick labels and
    // the title, and 24 on the other sides. A picture of 400 × 300 keeps a plot of 312 × 228.
    const QRectF area(64, 24, size.width() - 64 - 24, size.height() - 24 - 48);
    // The range starts from the band's edges and is widened by the curves, so the shaded band is
    // taken into account even when the curves don't reach it.
    double low = spread.band.low;
    double high = spread.band.high;
    for (const auto* curve : {&spread.nominal, &spread.low, &spread.high}) {
        for (const CurvePoint& point : *curve) {
            low = std::min(low, point.frequency);
            high = std::max(high, point.frequency);
        }
    }
    return {area, RoundAxis(spread.nominal.front().cf, spread.nominal.back().cf), RoundAxis(low, high)};
}

void paintAxes(QPainter& painter, const Frame& frame, std::string_view sep)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setFont(detail::PlotFont(12));
    painter.drawRect(frame.area);
    const QFontMetricsF metrics(painter.font());
    for (const double tick : frame.x.ticks) {
        const double x = frame.px(tick);
        painter.drawLine(QPointF(x, frame.area.bottom()), QPointF(x, frame.area.bottom() + 5));
        const QString label = QString::fromStdString(TickLabel(tick, AxisStep(frame.x), sep));
        // Half the text's width to the left centres the label under its tick.
        painter.drawText(QPointF(x - metrics.horizontalAdvance(label) / 2, frame.area.bottom() + 18), label);
    }
    for (const double tick : frame.y.ticks) {
        const double y = frame.py(tick);
        painter.drawLine(QPointF(frame.area.left() - 5, y), QPointF(frame.area.left(), y));
        const QString label = QString::fromStdString(TickLabel(tick, AxisStep(frame.y), sep));
        // The full width is subtracted, so labels of different lengths end at the same place, 8
        // pixels left of the axis; the 4 pixels down set the digits about level with the tick.
        painter.drawText(QPointF(frame.area.left() - 8 - metrics.horizontalAdvance(label), y + 4), label);
    }
    const QString xTitle = QStringLiteral("cf (pF)");
    painter.drawText(QPointF(frame.area.center().x() - metrics.horizontalAdvance(xTitle) / 2, frame.area.bottom() + 38),
                     xTitle);
    painter.drawText(QPointF(4, frame.area.top() - 8), QStringLiteral("f (MHz)"));
    painter.restore();
}

void paintCurve(QPainter& painter, const Frame& frame, const std::vector<CurvePoint>& points, const QPen& pen)
{
    // A single point makes no line, and the test also protects front() below from an empty list.
    if (points.size() < 2)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(pen);
    // Parts of a curve outside the axes are cut off at the frame and don't run over the labels.
    // The restore at the end lifts the clipping again.
    painter.setClipRect(frame.area);
    QPainterPath path;
    path.moveTo(frame.px(points.front().cf), frame.py(points.front().frequency));
    for (const CurvePoint& point : points)
        path.lineTo(frame.px(point.cf), frame.py(point.frequency));
    painter.drawPath(path);
    painter.restore();
}

void paintLegend(QPainter& painter, const Frame& frame)
{
    painter.save();
    painter.setFont(detail::PlotFont(11));
    const double x = frame.area.right() - 200;
    // The first row's baseline; the heading stands 14 above it and the others follow at steps of
    // 14. With the plot's top at 24 the heading is at 38 and the rows at 52, 66 and 80.
    const double y = frame.area.top() + 28;
    // The pens repeat those used for the curves in PaintToleranceSpread, so a changed colour or
    // line style has to be changed in both places.
    const std::pair<QPen, QString> rows[] = {
        {QPen(detail::ResultColour, 2), PartsWindow::tr("névleges értékek")},
        {QPen(detail::EdgeColour, 1, Qt::DashLine), PartsWindow::tr("mindkettő alsó, ill. felső határán")},
        {QPen(WorstColour, 2, Qt::DotLine), PartsWindow::tr("a legszűkebb tartalékú határok")},
    };
    painter.setPen(Qt::black);
    painter.drawText(QPointF(x, y - 14), PartsWindow::tr("A trimmer mindegyiknél újraállítva:"));
    for (int i = 0; i < 3; ++i) {
        painter.setPen(rows[i].first);
        painter.drawLine(QPointF(x, y + i * 14 - 4), QPointF(x + 18, y + i * 14 - 4));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x + 24, y + i * 14), rows[i].second);
    }
    painter.restore();
}

}  // namespace

// Paints either the spread or, when there is none or it has fewer than two nominal points, the
// given text wrapped in the middle. It depends on its arguments alone, so it can paint on
// something other than the widget.
void PaintToleranceSpread(QPainter& painter, QSizeF size, const std::optional<ToleranceSpread>& spread,
                          const QString& emptyText, std::string_view decimalSeparator)
{
    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    if (!spread || spread->nominal.size() < 2) {
        painter.setPen(Qt::black);
        painter.setFont(detail::PlotFont(14));
        painter.drawText(QRectF(QPointF(0, 0), size).adjusted(24, 24, -24, -24), Qt::AlignCenter | Qt::TextWordWrap,
                         emptyText);
    } else {
        const Frame frame = frameFor(size, *spread);
        // The upper frequency comes first because it has the smaller pixel row and so gives the
        // top left corner. The band is filled before the axes and curves, which would otherwise be
        // hidden by it.
        painter.fillRect(QRectF(QPointF(frame.area.left(), frame.py(spread->band.high)),
                                QPointF(frame.area.right(), frame.py(spread->band.low))),
                         BandShade);
        paintAxes(painter, frame, decimalSeparator);
        const QPen tolerancePen(detail::EdgeColour, 1, Qt::DashLine);
        paintCurve(painter, frame, spread->low, tolerancePen);
        paintCurve(painter, frame, spread->high, tolerancePen);
        paintCurve(painter, frame, spread->worst, QPen(WorstColour, 2, Qt::DotLine));
        // Painted after the tolerance curves, so the nominal line stays on top where they meet.
        paintCurve(painter, frame, spread->nominal, QPen(detail::ResultColour, 2));
        paintLegend(painter, frame);
    }
    painter.restore();
}

// Shows the spread on screen through PaintToleranceSpread. It keeps copies of the spread and the
// text, so the window may reset its own at any time; only the separator is a reference, to the
// window's member.
class ToleranceSpreadView : public QWidget {
public:
    ToleranceSpreadView(const std::string& decimalSeparator, QWidget* parent)
        : QWidget(parent), decimalSeparator_(decimalSeparator)
    {
        setFixedSize(ToleranceSpreadSize);
    }
    void setSpread(const std::optional<ToleranceSpread>& spread, const QString& emptyText)
    {
        spread_ = spread;
        emptyText_ = emptyText;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        PaintToleranceSpread(painter, size(), spread_, emptyText_, decimalSeparator_);
    }

private:
    const std::string& decimalSeparator_;
    std::optional<ToleranceSpread> spread_;
    QString emptyText_;
};

PartsWindow::PartsWindow(Language language, std::string decimalSeparator, QWidget* parent)
    : QWidget(parent, Qt::Window), language_(language), decimalSeparator_(std::move(decimalSeparator))
{
    setWindowTitle(tr("Javasolt alkatrészek"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildCapacitorPart());
    layout->addWidget(buildCoilPart());
    writeNote_ = new QLabel;
    writeNote_->setWordWrap(true);
    layout->addWidget(writeNote_);
    // Brings the window into its state without a design: empty tables, notes with the reason,
    // disabled buttons. It touches the widgets of both parts, so both have to be built before it.
    setPress(std::nullopt);
}

QWidget* PartsWindow::buildCapacitorPart()
{
    auto* group = new QGroupBox(tr("Kondenzátorok a sávtervhez"));
    auto* settings = new QFormLayout;
    series_ = new QComboBox;
    // Filled in the order of SeriesChoices, as readSettings turns the list's index straight into
    // an element of that array.
    for (const PartSeries series : SeriesChoices)
        series_->addItem(QString::fromUtf8(SeriesName(series, language_)));
    tolerance_ = new QComboBox;
    for (const double tolerance : ToleranceChoices)
        tolerance_->addItem(QString::fromStdString(ToleranceText(tolerance, decimalSeparator_)));
    maxParts_ = new QComboBox;
    maxParts_->addItems({tr("egy"), tr("legfeljebb kettő párhuzamosan")});
    ctMin_ = new QLineEdit;
    ctMax_ = new QLineEdit;
    inductance_ = new QLineEdit;
    stray_ = new QLineEdit;
    auto* trimmer = new QHBoxLayout;
    trimmer->addWidget(ctMin_);
    trimmer->addWidget(new QLabel(QStringLiteral("–")));
    trimmer->addWidget(ctMax_);
    trimmer->addWidget(new QLabel(QStringLiteral("pF")));
    inductance_->setToolTip(tr("A sávterv induktivitása, vagy a mért induktivitás, ha van mérés."));
    stray_->setToolTip(tr(
        "Az első javasolt tekercs saját kapacitása, vagy a mért szórt kapacitás, ha van mérés."));
    settings->addRow(tr("Sorozat:"), series_);
    settings->addRow(tr("c1 és c2 tűrése:"), tolerance_);
    settings->addRow(tr("Alkatrész kondenzátoronként:"), maxParts_);
    settings->addRow(tr("A trimmer tartománya:"), trimmer);
    settings->addRow(tr("Induktivitás (µH):"), inductance_);
    settings->addRow(tr("Szórt kapacitás a kör két végén (pF):"), stray_);
    // The signal activated comes only from the user's choice and not from setCurrentIndex, and
    // editingFinished below does not follow setText. So showSettings can write into the boxes
    // without calling readSettings again.
    for (QComboBox* list : {series_, tolerance_, maxParts_})
        connect(list, &QComboBox::activated, this, &PartsWindow::readSettings);
    for (QLineEdit* box : {ctMin_, ctMax_, inductance_, stray_})
        connect(box, &QLineEdit::editingFinished, this, &PartsWindow::readSettings);

    capacitorNote_ = new QLabel;
    capacitorNote_->setWordWrap(true);
    capacitorTable_ = makeTable(CapacitorHeaders, CapacitorColumns);
    capacitorTable_->setObjectName(QStringLiteral("capacitors"));
    // Follows the keyboard as well as the mouse, since both move the current cell. Only the first
    // argument, the new row, is used.
    connect(capacitorTable_, &QTableWidget::currentCellChanged, this, [this](int row) { chooseCapacitors(row); });
    spreadView_ = new ToleranceSpreadView(decimalSeparator_, this);
    spreadView_->setAccessibleName(tr("A választott javaslat hangolási görbéje a tűrésekkel"));
    writeCapacitors_ = new QPushButton(tr(WriteCaption));
    writeCapacitors_->setAccessibleName(tr("Kondenzátorok beírása a főablakba"));
    connect(writeCapacitors_, &QPushButton::clicked, this, [this] {
        // A copy: writing into the main window may bring a new press here.
        if (const std::optional<CapacitorProposal> chosen = choice().capacitors) {
            emit capacitorsWriteRequested(*chosen);
            // Set after the signal has been handled; it stays until the next write, as a new press
            // does not clear it.
            writeNote_->setText(tr(CapacitorsWritten));
        }
    });

    auto* left = new QVBoxLayout;
    left->addLayout(settings);
    left->addWidget(capacitorNote_);
    left->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addWidget(spreadView_);
    auto* column = new QVBoxLayout(group);
    column->addLayout(top);
    column->addWidget(capacitorTable_);
    column->addWidget(writeCapacitors_, 0, Qt::AlignRight);
    return group;
}

QWidget* PartsWindow::buildCoilPart()
{
    auto* group = new QGroupBox(tr("Tekercs a legjobb Q-val"));
    auto* settings = new QFormLayout;
    srf_ = new QLineEdit;
    settings->addRow(tr("A saját rezonancia legalább a legmagasabb frekvencia ennyiszerese:"), srf_);
    connect(srf_, &QLineEdit::editingFinished, this, &PartsWindow::readSettings);
    coilNote_ = new QLabel;
    coilNote_->setWordWrap(true);
    coilTable_ = makeTable(CoilHeaders, CoilColumns);
    coilTable_->setObjectName(QStringLiteral("coils"));
    connect(coilTable_, &QTableWidget::currentCellChanged, this, [this](int row) { chooseCoil(row); });
    writeCoil_ = new QPushButton(tr(WriteCaption));
    writeCoil_->setAccessibleName(tr("Tekercs beírása a főablakba"));
    connect(writeCoil_, &QPushButton::clicked, this, [this] {
        // choice() returns by value here too, so the proposal outlives a search started while the
        // signal is handled.
        if (const std::optional<CoilProposal> chosen = choice().coil) {
            emit coilWriteRequested(*chosen);
            writeNote_->setText(tr(CoilWritten));
        }
    });
    auto* column = new QVBoxLayout(group);
    column->addLayout(settings);
    column->addWidget(coilNote_);
    column->addWidget(coilTable_);
    column->addWidget(writeCoil_, 0, Qt::AlignRight);
    return group;
}

void PartsWindow::setPress(const std::optional<SolveReport>& press)
{
    press_ = press;
    design_ = press ? PartsDesignOf(*press) : std::nullopt;
    // The coils come first because the capacitor defaults below take the search's result; without
    // a result an empty one is passed.
    searchCoils();
    // Without a band design the stored settings stay as they are; showSettings disables their
    // boxes and searchCapacitors only clears the former result.
    if (design_) {
        // The user's choice of parts stays; what belongs to the design starts anew.
        CapacitorSearchSettings settings =
            CapacitorDefaultsOf(*design_, coils_.value_or(CoilSearchResult{}), measured_);
        settings.series = capacitorSettings_.series;
        settings.tolerancePercent = capacitorSettings_.tolerancePercent;
        settings.maxParts = capacitorSettings_.maxParts;
        // The trimmer's range, the inductance and the stray capacitance are thereby replaced by
        // the design's defaults, even where the user had typed others.
        capacitorSettings_ = settings;
    }
    showSettings();
    searchCapacitors();
}

void PartsWindow::setMeasuredTank(const std::optional<MeasuredTank>& measured)
{
    measured_ = measured;
    // Runs the whole press again, because the measured values enter through the defaults made
    // there. So a new or withdrawn measurement also resets the typed trimmer range, inductance and
    // stray capacitance.
    setPress(press_);
}

// Sets the values from code and not from the boxes. They are taken as given: the range tests and
// the ordering of the trimmer's limits are in readSettings. An empty stray keeps the present one.
void PartsWindow::setCapacitorSettings(PartSeries series, double tolerancePercent, int maxParts, double ctMin,
                                       double ctMax, std::optional<double> stray)
{
    capacitorSettings_.series = series;
    capacitorSettings_.tolerancePercent = tolerancePercent;
    capacitorSettings_.maxParts = maxParts;
    capacitorSettings_.ctMin = ctMin;
    capacitorSettings_.ctMax = ctMax;
    if (stray)
        capacitorSettings_.stray = *stray;
    showSettings();
    searchCapacitors();
}

// Searches only the coils again. The capacitor settings, with the stray capacitance that may come
// from a coil, are derived anew only in setPress.
void PartsWindow::setSrfFactor(double factor)
{
    srfFactor_ = factor;
    showSettings();
    searchCoils();
}

// The settings as the user left them; a box that holds no number shows its
// value again.
void PartsWindow::readSettings()
{
    CapacitorSearchSettings& s = capacitorSettings_;
    // A list with nothing selected has index -1, which would wrap to a huge number in the cast; it
    // is read as the first choice. The two lines below do the same.
    s.series = SeriesChoices[static_cast<std::size_t>(std::max(0, series_->currentIndex()))];
    s.tolerancePercent = ToleranceChoices[static_cast<std::size_t>(std::max(0, tolerance_->currentIndex()))];
    s.maxParts = PartsChoices[static_cast<std::size_t>(std::max(0, maxParts_->currentIndex()))];
    const auto read = [](const QLineEdit* box, double& value, bool positive) {
        const std::optional<double> typed = typedNumber(box);
        // Anything else leaves the stored value alone: text that is no number, infinities,
        // negative numbers and, for the inductance and the resonance factor, zero. The other boxes
        // accept zero.
        if (typed && std::isfinite(*typed) && (positive ? *typed > 0 : *typed >= 0))
            value = *typed;
    };
    read(ctMin_, s.ctMin, false);
    read(ctMax_, s.ctMax, false);
    read(inductance_, s.inductance, true);
    read(stray_, s.stray, false);
    // Limits typed in the wrong order are exchanged: 30 and 5 become 5 to 30, so the search gets a
    // range that runs upwards.
    if (s.ctMax < s.ctMin)
        std::swap(s.ctMin, s.ctMax);
    // Remembered before the box is read, as the coils are searched again only when this factor has
    // really changed.
    const double oldFactor = srfFactor_;
    read(srf_, srfFactor_, true);
    // Writes the accepted values back: a rejected text gives way to the stored number, and
    // exchanged limits appear in their new places.
    showSettings();
    searchCapacitors();
    if (srfFactor_ != oldFactor)
        searchCoils();
}

// Copies the stored settings into the boxes, the reverse of readSettings.
void PartsWindow::showSettings()
{
    const CapacitorSearchSettings& s = capacitorSettings_;
    // The position of the value in its choices, found by exact equality: a tolerance of 5 gives
    // index 3. The value has to be one of the choices, as otherwise the result is one past the
    // last item.
    const auto index = [](const auto& choices, auto value) {
        return static_cast<int>(std::find(choices.begin(), choices.end(), value) - choices.begin());
    };
    series_->setCurrentIndex(index(SeriesChoices, s.series));
    tolerance_->setCurrentIndex(index(ToleranceChoices, s.tolerancePercent));
    maxParts_->setCurrentIndex(index(PartsChoices, s.maxParts));
    const auto show = [this](QLineEdit* box, double value) {
        box->setText(QString::fromStdString(ToDisplayText(value, decimalSeparator_)));
    };
    show(ctMin_, s.ctMin);
    show(ctMax_, s.ctMax);
    show(inductance_, s.inductance);
    show(stray_, s.stray);
    show(srf_, srfFactor_);
    // The factor's box is not in this list: it belongs to the coil search, which depends on
    // coilSearch_ and not on a band design.
    QWidget* const settings[] = {series_, tolerance_, maxParts_, ctMin_, ctMax_, inductance_, stray_};
    for (QWidget* setting : settings)
        setting->setEnabled(design_.has_value());
}

void PartsWindow::searchCapacitors()
{
    capacitors_.reset();
    if (design_)
        capacitors_ = SearchCapacitors(BandOfOption(design_->option), design_->cf, capacitorSettings_);
    // A new result means new proposals, so the former row has no meaning and the best one, the
    // first, is chosen. It must be set before showCapacitors, which selects this row.
    chosenCapacitors_ = 0;
    showCapacitors();
}

void PartsWindow::searchCoils()
{
    // Kept beside the result because coilNote needs the question as well as the answer. It is
    // empty without a press and when the press gives nothing to search for.
    coilSearch_ = press_ ? CoilSearchOf(*press_, srfFactor_) : std::nullopt;
    coils_.reset();
    if (coilSearch_)
        coils_ = SearchCoils(*coilSearch_);
    chosenCoil_ = 0;
    showCoils();
}

void PartsWindow::showCapacitors()
{
    // Removes the cells but keeps the headers and the three rows, so rows without a proposal stay
    // blank after a search that finds fewer.
    capacitorTable_->clearContents();
    if (capacitors_) {
        for (std::size_t row = 0; row < capacitors_->best.size(); ++row)
            fillRow(capacitorTable_, static_cast<int>(row),
                    CapacitorRow(capacitors_->best[row], decimalSeparator_, language_));
        // With an empty result no row may be selected, as there is nothing behind it.
        if (!capacitors_->best.empty())
            capacitorTable_->selectRow(chosenCapacitors_);
    }
    capacitorNote_->setText(capacitorNote());
    writeCapacitors_->setEnabled(capacitors_ && !capacitors_->best.empty());
    // Called here in any case: without proposals no row is selected, so no selection signal would
    // replace the old picture.
    showSpread();
}

void PartsWindow::showCoils()
{
    coilTable_->clearContents();
    if (coils_) {
        for (std::size_t row = 0; row < coils_->best.size(); ++row)
            fillRow(coilTable_, static_cast<int>(row),
                    CoilRow(coils_->best[row], decimalSeparator_, language_));
        if (!coils_->best.empty())
            coilTable_->selectRow(chosenCoil_);
    }
    coilNote_->setText(coilNote());
    writeCoil_->setEnabled(coils_ && !coils_->best.empty());
}

// Works out the curves of the chosen proposal with the present settings. Without one the view gets
// an empty spread and the reason: no design, or no proposal for these settings.
void PartsWindow::showSpread()
{
    spread_.reset();
    if (const CapacitorProposal* chosen = bestAt(capacitors_, chosenCapacitors_); chosen && design_)
        spread_ = SpreadOf(*chosen, *design_, capacitorSettings_);
    spreadView_->setSpread(spread_, design_ ? tr("Nincs javaslat.") : tr(NoDesign));
}

void PartsWindow::chooseCapacitors(int row)
{
    // Rows without a proposal are ignored and the former choice stays in force. The table always
    // has three rows, so the user can reach such a row when fewer were found.
    if (!bestAt(capacitors_, row))
        return;
    chosenCapacitors_ = row;
    // Moves the highlight when the call comes from code. If this makes the table report the new
    // row, the method runs once more with the same row and ends there, as the current cell no
    // longer changes.
    capacitorTable_->selectRow(row);
    showSpread();
}

void PartsWindow::chooseCoil(int row)
{
    // The same rule as for the capacitors, but no picture depends on the coil, so only the choice
    // and the highlight change.
    if (!bestAt(coils_, row))
        return;
    chosenCoil_ = row;
    coilTable_->selectRow(row);
}

// The state to be written or kept, copied out of the results: the settings are there in any case,
// a proposal only when its search has one at the chosen row.
PartsChoice PartsWindow::choice() const
{
    PartsChoice chosen;
    chosen.settings = capacitorSettings_;
    if (const CapacitorProposal* capacitors = bestAt(capacitors_, chosenCapacitors_))
        chosen.capacitors = *capacitors;
    if (const CoilProposal* coil = bestAt(coils_, chosenCoil_))
        chosen.coil = *coil;
    return chosen;
}

QString PartsWindow::capacitorNote() const
{
    if (!design_)
        return tr(NoDesign);
    QString note;
    // Ends in a space so that another sentence can follow; when none does, the trimming at the end
    // removes it.
    if (measured_)
        note = tr("Az induktivitás és a szórt kapacitás a mérésből való. ");
    if (capacitors_) {
        if (capacitors_->best.empty())
            note += tr("Ezekkel a beállításokkal nincs javaslat.");
        else
            note += QString::fromStdString(
                CapacitorObstacleText(*capacitors_, decimalSeparator_, language_));
    }
    return note.trimmed();
}

QString PartsWindow::coilNote() const
{
    // Both are tested because the text below takes the search and its result together.
    if (!coilSearch_ || !coils_)
        return tr(NoCoil);
    const QString constraint = QString::fromStdString(
        CoilConstraintText(*coils_, *coilSearch_, decimalSeparator_, language_));
    // The note on the wire length is always there; a constraint, when there is one, goes on a line
    // of its own before it.
    return constraint.isEmpty() ? tr(WireNote) : constraint + QLatin1Char('\n') + tr(WireNote);
}

QString PartsWindow::writeNote() const
{
    return writeNote_->text();
}

}  // namespace velunka

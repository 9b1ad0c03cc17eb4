// SPDX-License-Identifier: GPL-3.0-or-later
// "Javasolt alkatrészek": parts that can be bought for the last press of
// "Megoldás". Capacitors of a standard series with their tolerance and a
// trimmer for a band-spread design, the close-wound coils with the best Q
// for the press's inductance, and the tuning curve of the chosen capacitors
// with its tolerance spread, painted by one function for screen and images.
#pragma once

#include "events/parts_proposals.h"
#include "model/language.h"
#include "solve/solve.h"

#include <QtWidgets/QWidget>

#include <optional>
#include <string>
#include <string_view>

class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QTableWidget;

namespace velunka {

inline constexpr QSize ToleranceSpreadSize{560, 300};

// Paints the curves into the rectangle (0, 0) .. size of the painter's
// logical coordinates: the band shaded, the nominal curve, the two extreme
// tolerance combinations dashed; the text when there is no spread.
void PaintToleranceSpread(QPainter& painter, QSizeF size, const std::optional<ToleranceSpread>& spread,
                          const QString& emptyText, std::string_view decimalSeparator);

class ToleranceSpreadView;

class PartsWindow : public QWidget {
    Q_OBJECT
public:
    PartsWindow(Language language, std::string decimalSeparator, QWidget* parent);

    // The press the window searches for; nothing after "Törlés", the mode
    // switch or an opened design. The press-bound settings (trimmer,
    // inductance, stray) start from their defaults again.
    void setPress(const std::optional<SolveReport>& press);
    // A measured tank replaces the design's inductance and the coil's own
    // capacitance in the capacitor search; nothing returns to them.
    void setMeasuredTank(const std::optional<MeasuredTank>& measured);

    // The settings as the boxes and lists above the tables set them; the
    // stray is kept when not given.
    void setCapacitorSettings(PartSeries series, double tolerancePercent, int maxParts, double ctMin, double ctMax,
                              std::optional<double> stray);
    void setSrfFactor(double factor);
    const CapacitorSearchSettings& capacitorSettings() const { return capacitorSettings_; }

    // The results shown; nothing when the press gives nothing to search.
    const std::optional<CapacitorSearchResult>& capacitors() const { return capacitors_; }
    const std::optional<CoilSearchResult>& coils() const { return coils_; }
    const std::optional<ToleranceSpread>& spread() const { return spread_; }

    // The chosen rows (the first after every search), as the parts list
    // describes them.
    void chooseCapacitors(int row);
    void chooseCoil(int row);
    PartsChoice choice() const;

    QPushButton* writeCapacitorsButton() const { return writeCapacitors_; }
    QPushButton* writeCoilButton() const { return writeCoil_; }
    QString capacitorNote() const;
    QString coilNote() const;
    // What the last "Beírás a főablakba" did.
    QString writeNote() const;

signals:
    // "Beírás a főablakba" under either table: the main window writes it.
    void capacitorsWriteRequested(const velunka::CapacitorProposal& proposal);
    void coilWriteRequested(const velunka::CoilProposal& coil);

private:
    QWidget* buildCapacitorPart();
    QWidget* buildCoilPart();
    void readSettings();
    void showSettings();
    void searchCapacitors();
    void searchCoils();
    void showCapacitors();
    void showCoils();
    void showSpread();

    Language language_;
    std::string decimalSeparator_;
    std::optional<SolveReport> press_;
    std::optional<MeasuredTank> measured_;
    std::optional<PartsDesign> design_;
    std::optional<CoilSearchSettings> coilSearch_;
    CapacitorSearchSettings capacitorSettings_;
    double srfFactor_ = SelfResonanceMargin;  // the as-built warning's threshold
    std::optional<CapacitorSearchResult> capacitors_;
    std::optional<CoilSearchResult> coils_;
    std::optional<ToleranceSpread> spread_;
    int chosenCapacitors_ = 0;
    int chosenCoil_ = 0;

    QComboBox* series_ = nullptr;
    QComboBox* tolerance_ = nullptr;
    QComboBox* maxParts_ = nullptr;
    QLineEdit* ctMin_ = nullptr;
    QLineEdit* ctMax_ = nullptr;
    QLineEdit* inductance_ = nullptr;
    QLineEdit* stray_ = nullptr;
    QLineEdit* srf_ = nullptr;
    QLabel* capacitorNote_ = nullptr;
    QLabel* coilNote_ = nullptr;
    QLabel* writeNote_ = nullptr;
    QTableWidget* capacitorTable_ = nullptr;
    QTableWidget* coilTable_ = nullptr;
    ToleranceSpreadView* spreadView_ = nullptr;
    QPushButton* writeCapacitors_ = nullptr;
    QPushButton* writeCoil_ = nullptr;
};

}  // namespace velunka

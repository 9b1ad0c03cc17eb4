// SPDX-License-Identifier: GPL-3.0-or-later
// Saving, opening and printing the design: the entries of the result boxes'
// context menu, their shortcuts, which work from every control, and the
// file and print dialogs in front of them.
#include "ui/form1.h"

#include "designfile/design_file.h"
#include "events/design_state.h"
#include "ui/measurement_window.h"
#include "ui/print_design.h"

#include <QtCore/QFileInfo>

#include <QtGui/QAction>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMenu>

namespace velunka {

namespace {

// Translated where they are shown (Form1::tr).
const char* const SaveTitle = QT_TRANSLATE_NOOP("velunka::Form1", "Terv mentése");
const char* const OpenTitle = QT_TRANSLATE_NOOP("velunka::Form1", "Terv megnyitása");
const char* const PrintTitle = QT_TRANSLATE_NOOP("velunka::Form1", "Terv nyomtatása");
const char* const DesignFilter = QT_TRANSLATE_NOOP("velunka::Form1", "Velunka terv (*.velunka)");

}  // namespace

// One action per command, shared by the shortcut, which the window holds so
// that it works from every control, and by every context menu.
void Form1::setUpDesignFileActions()
{
    const auto add = [this](const QString& text, QKeyCombination keys, void (Form1::*run)()) {
        auto* action = new QAction(text, this);
        action->setShortcut(QKeySequence(keys));
        connect(action, &QAction::triggered, this, run);
        addAction(action);
        designFileActions_.push_back(action);
    };
    add(tr("Terv mentése…"), Qt::CTRL | Qt::Key_S, &Form1::saveDesignWithDialog);
    add(tr("Terv megnyitása…"), Qt::CTRL | Qt::Key_O, &Form1::openDesignWithDialog);
    add(tr("Terv nyomtatása…"), Qt::CTRL | Qt::Key_P, &Form1::printDesignWithDialog);
}

bool Form1::saveDesign(const QString& path)
{
    const std::variant<QString, DesignFileError> place = DesignSavePath(path);
    if (const auto* refused = std::get_if<DesignFileError>(&place)) {
        showFileMessage(tr(SaveTitle), DesignFileErrorText(*refused, path));
        return false;
    }
    const QString& file = std::get<QString>(place);
    DesignState design = CaptureDesign(model_);
    if (measurementWindow_)
        design.measurement = measurementWindow_->record(QFileInfo(file).absoluteDir());
    if (const std::optional<DesignFileError> error = WriteDesignFile(file, design)) {
        showFileMessage(tr(SaveTitle), DesignFileErrorText(*error, file));
        return false;
    }
    lastDesignFile_ = file;
    return true;
}

bool Form1::openDesign(const QString& path)
{
    const DesignRead read = ReadDesignFile(path);
    const DesignState* design = std::get_if<DesignState>(&read);
    if (!design) {
        showFileMessage(tr(OpenTitle), DesignFileErrorText(std::get<DesignFileError>(read), path));
        return false;
    }
    // The reader gives only designs the window can show; anything else is no design.
    if (!RestoreDesign(model_, *design)) {
        showFileMessage(tr(OpenTitle), DesignFileErrorText(DesignFileError{}, path));
        return false;
    }
    forgetLastPress(NoCurve::DesignOpened);
    if (design->measurement || measurementWindow_)
        measurementWindowMade().restore(design->measurement, QFileInfo(path).absoluteDir());
    if (design->measurement)
        showMeasurement();
    lastDesignFile_ = path;
    return true;
}

bool Form1::printDesignToPdf(const QString& path)
{
    const PdfWrite written = PrintDesignToPdf(*this, path);
    if (!written) {
        DesignFileError error;
        error.kind = DesignFileError::Kind::CannotWrite;
        error.reason = written.failure;
        showFileMessage(tr(PrintTitle), DesignFileErrorText(error, path));
    }
    return static_cast<bool>(written);
}

void Form1::saveDesignWithDialog()
{
    QFileDialog dialog(this, tr(SaveTitle), lastDesignFile_, tr(DesignFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("velunka"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        saveDesign(dialog.selectedFiles().constFirst());
}

void Form1::openDesignWithDialog()
{
    QFileDialog dialog(this, tr(OpenTitle), lastDesignFile_, tr(DesignFilter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        openDesign(dialog.selectedFiles().constFirst());
}

// The print dialog offers printing to a PDF file too; that file is written
// as a saved design is, never by QPrinter's own file output, which tells
// nothing of a failed write.
void Form1::printDesignWithDialog()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);  // the page's own corner is the origin
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(tr("Velunka számítás"));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr(PrintTitle));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        printDesignToPdf(printer.outputFileName());
    else if (!PrintDesign(*this, printer))
        showFileMessage(tr(PrintTitle), tr("A nyomtató nem indítható el."));
}

}  // namespace velunka

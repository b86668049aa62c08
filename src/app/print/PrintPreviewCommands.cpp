// SPDX-License-Identifier: GPL-3.0-or-later
// The print preview's commands: the printer and its set-up, printing, opening a text file and e-mail.
#include "app/WaitProcessing.h"
#include "app/print/PagePreview.h"
#include "app/print/PrintPreview.h"

#include "controls/Image.h"
#include "controls/nControl.h"
#include "imagery/widgets/GifObject.h"
#include "notices/MsgDialog.h"
#include "platform/Logging.h"
#include "platform/Shell.h"
#include "platform/TextCodec.h"
#include "setup/ModalSeam.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSlider>
#include <QUrl>

namespace {

constexpr int WarningType = 48;
constexpr int InformationType = 64;
// A text file larger than this is not laid out (a mistaken choice of some other file).
constexpr qint64 MaxOpenBytes = qint64(4) << 20;
const QString Hidden = QStringLiteral("btnHidden");

QString PrinterName(const QPrinter& printer) {
    return printer.printerName().isEmpty() ? QStringLiteral("PDF") : printer.printerName();
}

// Where the printer prints: the file for a print into a file, else the printer's location when it has one.
QString PrinterPort(const QPrinter& printer) {
    if (!printer.outputFileName().isEmpty())
        return printer.outputFileName();
    return QPrinterInfo::printerInfo(printer.printerName()).location();
}

int FindFont(const QComboBox& fonts, const QString& name) {
    for (int i = 0; i < fonts.count(); ++i) {
        if (fonts.itemText(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QStringList TextFileLines(const QByteArray& bytes) {
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = platform::DecodeUtf8OrWindows1252(bytes).split(lineEnd);
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

bool TPrintPreview::HasPrinter() const {
    return !printer_->printerName().isEmpty() || !printer_->outputFileName().isEmpty();
}

// The font list holds the system's fonts; the renderer's font stays when the list has it, else the first
// entry, or Tahoma when the system has it.
void TPrintPreview::PrinterSetup() {
    lblPrinter->setText(QStringLiteral("Printer: "));
    lblWidth->clear();
    lblHeight->clear();
    if (HasPrinter()) {
        const QString port = PrinterPort(*printer_);
        lblPrinter->setText(QStringLiteral("Printer: ") + PrinterName(*printer_) +
                            (port.isEmpty() ? QString() : QStringLiteral(", ") + port));
        lblPrinter->setToolTip(lblPrinter->text());
        lblWidth->setText(QStringLiteral("Width: ") + QString::number(printer_->width()));
        lblHeight->setText(QStringLiteral("Height: ") + QString::number(printer_->height()));
        renderer_.SetPageSize(printer_->pageLayout().fullRectPixels(TPageRenderer::Resolution).size());
    }
    FillFontList();
    int index = FindFont(*Fonts, renderer_.FontName());
    if (index < 0 && Fonts->count() > 0) {
        index = 0;
        if (const int tahoma = FindFont(*Fonts, QStringLiteral("tahoma")); tahoma >= 0)
            index = tahoma;
    }
    {
        const QSignalBlocker quiet(Fonts);
        Fonts->setCurrentIndex(index);
    }
    if (index >= 0)
        renderer_.SetFontName(Fonts->currentText());
    Render();
}

void TPrintPreview::iBtnPrinterSetupMouseUp() {
    QPointer<TPrintPreview> self(this);
    QPointer<QPrintDialog> dialog = new QPrintDialog(printer_.get(), this);
    dialog->setObjectName(QStringLiteral("PrintDialog"));
    const int result = ExecModal(*dialog);
    if (dialog)
        dialog->deleteLater();
    if (self && result == QDialog::Accepted)
        PrinterSetup();
}

void TPrintPreview::iBtnPrintMouseUp() {
    if (printing_ || !HasPrinter())
        return;
    QPointer<TPrintPreview> self(this);
    ShowPrinting(true);
    PrintPages();
    if (self)
        ShowPrinting(false);
}

// While printing the busy animation runs in place of the zoom bar and the commands wait.
void TPrintPreview::ShowPrinting(bool printing) {
    printing_ = printing;
    Controls->setEnabled(!printing);
    ZoomBar->setVisible(!printing);
    PrintImage->setVisible(printing);
    if (printing)
        printAnimation_->Play();
    else
        printAnimation_->Stop();
}

// Each page on a printer page of its own, the page drawn over the printer's whole printable area in its own
// proportions; between pages the window stays alive.
void TPrintPreview::PrintPages() {
    if (renderer_.PageCount() == 0)
        return;
    // The job keeps its printer even if the window goes while it waits between pages.
    const std::shared_ptr<QPrinter> printer = printer_;
    QPointer<TPrintPreview> self(this);
    printer->setDocName(fileName_);
    WaitProcessing(32);
    if (!self)
        return;
    QPainter painter;
    if (!painter.begin(printer.get())) {
        ShowMsg(this,
                QStringLiteral("The print job could not be started on ") + PrinterName(*printer) +
                    (printer->outputFileName().isEmpty() ? QStringLiteral(".")
                                                         : QStringLiteral(": ") + printer->outputFileName()),
                QStringLiteral("Printer Error"), QString(), Hidden, WarningType);
        return;
    }
    const QSizeF model = renderer_.PageSize();
    const qreal fit = std::min(printer->width() / model.width(), printer->height() / model.height());
    const QRectF target(QPointF(0, 0), model * fit);
    const int count = renderer_.PageCount();
    for (int i = 0; i < count; ++i) {
        WaitProcessing(128);
        if (!self) {
            printer->abort();
            return;
        }
        renderer_.DrawPage(painter, i, target);
        if (i < count - 1 && !printer->newPage()) {
            printer->abort();
            ShowMsg(this, QStringLiteral("The printer stopped after page %1 of %2.").arg(i + 1).arg(count),
                    QStringLiteral("Printer Error"), QString(), Hidden, WarningType);
            return;
        }
    }
    painter.end();
    qCDebug(lcApp) << "Printed" << count << "pages on" << PrinterName(*printer);
}

void TPrintPreview::iBtnExportMouseUp() {
    QPointer<TPrintPreview> self(this);
    QPointer<QFileDialog> dialog = new QFileDialog(this, QStringLiteral("Open"), QString(),
                                                   QStringLiteral("Text files (*.txt);;All files (*)"));
    dialog->setObjectName(QStringLiteral("OpenDialog"));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    const int result = ExecModal(*dialog);
    const QStringList chosen = dialog ? dialog->selectedFiles() : QStringList();
    if (dialog)
        dialog->deleteLater();
    if (self && result == QDialog::Accepted && !chosen.isEmpty())
        LoadFile(chosen.first());
}

void TPrintPreview::LoadFile(const QString& fileName) {
    QFile file(fileName);
    QString error;
    if (!file.open(QIODevice::ReadOnly))
        error = file.errorString();
    else if (file.size() > MaxOpenBytes)
        error = QStringLiteral("The file is larger than %1 MiB.").arg(MaxOpenBytes >> 20);
    if (!error.isEmpty()) {
        ShowMsg(this, error, QStringLiteral("Open File: ") + fileName, QString(), Hidden, WarningType);
        return;
    }
    renderer_.SetLines(TextFileLines(file.read(MaxOpenBytes)));
    fileName_ = fileName;
    setWindowTitle(QStringLiteral("File: ") + fileName);
    Render();
}

// The text goes into the mail percent-encoded, so that "&", "#" or "%" in it do not end or garble it.
void TPrintPreview::iBtnEmailMouseUp() {
    const QString link = QStringLiteral("mailto:?subject=") +
                         QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("Weather Advisory"))) +
                         QStringLiteral("&body=") +
                         QString::fromLatin1(QUrl::toPercentEncoding(renderer_.Text()));
    if (platform::ShellOpen(link) < 33)
        ShowMsg(this,
                QStringLiteral("An error occured starting your E-Mail application.You need a default Mail "
                               "application configured for this function."),
                QStringLiteral("Execute E-Mail application."), QString(), Hidden, InformationType);
}

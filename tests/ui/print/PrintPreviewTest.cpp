// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/print/PrintPreview.h"
#include "app/print/PagePreview.h"
#include "app/print/UpDown.h"
#include "controls/Image.h"
#include "controls/nControl.h"
#include "notices/MsgDialog.h"
#include "platform/Shell.h"
#include "setup/ModalSeam.h"
#include "support/TempProfile.h"
#include "support/TestSeams.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// message holds the dialog text with every space removed, so spaces added by wrapping never affect
// a comparison.
struct Shown {
    QString caption;
    QString message;
};

// The preview without a printer (so nothing reaches a real one), dialogs and the shell recorded.
class PrintPreviewTest : public ::testing::Test {
protected:
    // Message dialogs are recorded and answered 1, and shell opens are recorded and answered
    // shellResult. Modal dialogs go to onModal, or return 0 when it is unset. The printer name and
    // output file are cleared and PrinterSetup is run again, so the preview starts with no
    // printer.
    PrintPreviewTest() {
        seams.Set(SetMsgDialogHook, [this](TMsgDialog& dialog) {
            shown.append({dialog.windowTitle(), dialog.Message->text().remove(' ')});
            return 1;
        });
        seams.Set(platform::SetShellOpenHandler, [this](const QString& target) {
            opened.append(target);
            return shellResult;
        });
        seams.Set(SetModalHook, [this](QDialog& dialog) { return onModal ? onModal(dialog) : 0; });
        preview.Printer()->setPrinterName(QString());
        preview.Printer()->setOutputFileName(QString());
        preview.PrinterSetup();
    }

    // Prints into a PDF file of the test's folder from now on.
    QString PrintToFile() {
        const QString pdf = home.Root() + "advisory.pdf";
        preview.Printer()->setOutputFormat(QPrinter::PdfFormat);
        preview.Printer()->setOutputFileName(pdf);
        // PrinterSetup runs again after the switch, and the labels then read "Printer: PDF, "
        // followed by the file path.
        preview.PrinterSetup();
        return pdf;
    }
    // Pages of a PDF as pdfinfo reads them; -1 when it cannot.
    static int PdfPages(const QString& pdf) {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        if (!info.waitForFinished(20000) || info.exitCode() != 0)
            return -1;
        // The "Pages:" line is matched anywhere in the output. A start failure, a 20 s timeout and
        // a non-zero exit all give -1, which fails the page-count checks.
        const auto match =
            QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
                .match(QString::fromUtf8(info.readAllStandardOutput()));
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }
    static QStringList Numbered(int count) {
        QStringList lines;
        for (int i = 1; i <= count; ++i)
            lines << QStringLiteral("Line %1").arg(i);
        return lines;
    }
    // A delta of 120 is one wheel notch. The event goes straight to the body's viewport at (50,
    // 50), with no buttons or modifiers.
    void Wheel(int delta) {
        QWheelEvent event(QPointF(50, 50), preview.Body->mapToGlobal(QPointF(50, 50)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(preview.Body->viewport(), &event);
    }

    TempProfile home;
    TestSeams seams;
    TPrintPreview preview;
    QList<Shown> shown;
    QStringList opened;
    // The mail test treats 42 as success and 2 as failure.
    int shellResult = 42;
    // Left unset unless a test must answer a file or print dialog.
    std::function<int(QDialog&)> onModal;
};

} // namespace

TEST_F(PrintPreviewTest, OpensAsTheWindowItIs) {
    // Zoom bar 12 gives scale 54, which is 30 + 2 * 12 on the bar's 0 to 60 span over 30 % to 150
    // %. Each child is looked up by object name, and PrintImage starts hidden.
    EXPECT_EQ(preview.size(), QSize(540, 656));
    EXPECT_EQ(preview.windowTitle(), "Print Preview");
    EXPECT_EQ(preview.Scale(), 54);
    EXPECT_EQ(preview.ZoomBar->value(), 12);
    EXPECT_EQ(preview.eFontSize->text(), "10");
    EXPECT_EQ(preview.FileName(), "");
    for (const char* name : {"Body", "Controls", "iBtnClose", "iBtnEmail", "iBtnPrint", "iBtnPrinterSetup",
                             "gLabel1", "Fonts", "gLabel2", "eFontSize", "iBtnExport", "iBtnOpen", "Status",
                             "lblPrinter", "lblWidth", "lblHeight", "PageTotal", "ZoomBar", "PrintImage"})
        EXPECT_TRUE(preview.findChild<QWidget*>(name)) << name;
    EXPECT_EQ(preview.iBtnClose->text(), "Close");
    EXPECT_EQ(preview.iBtnEmail->text(), "E-Mail");
    EXPECT_EQ(preview.iBtnPrinterSetup->text(), "Printer");
    EXPECT_TRUE(preview.PrintImage->isHidden());
}

// Without a printer only "Printer: " shows and Print does nothing.
TEST_F(PrintPreviewTest, WithoutAPrinterPrintDoesNothing) {
    // HasPrinter is false after the fixture's set-up. The size labels stay empty, and Print shows
    // no message and no print image.
    preview.SetLines(Numbered(5));
    EXPECT_FALSE(preview.HasPrinter());
    EXPECT_EQ(preview.lblPrinter->text(), "Printer: ");
    EXPECT_EQ(preview.lblWidth->text(), "");
    preview.iBtnPrint->click();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(preview.PrintImage->isVisible());
}

// A text of three pages prints three printer pages.
TEST_F(PrintPreviewTest, ThreePagesPrintAsThreePages) {
    // 2 * perPage + 1 lines fill two pages and leave one line for the third. After printing,
    // pdfinfo must read three pages. The print image is hidden again, the zoom bar is shown and
    // the controls are enabled.
    const QString pdf = PrintToFile();
    EXPECT_EQ(preview.lblPrinter->text(), "Printer: PDF, " + pdf);
    EXPECT_TRUE(preview.lblWidth->text().startsWith("Width: "));
    EXPECT_TRUE(preview.lblHeight->text().startsWith("Height: "));
    const int perPage = preview.Renderer().LinesPerPage();
    preview.SetLines(Numbered(2 * perPage + 1));
    EXPECT_EQ(preview.PageTotal->text(), "Total Pages: 3");
    EXPECT_EQ(preview.Renderer().PageLines(2), QStringList({QStringLiteral("Line %1").arg(2 * perPage + 1)}));

    preview.iBtnPrint->click();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(PdfPages(pdf), 3);
    EXPECT_FALSE(preview.PrintImage->isVisible());
    EXPECT_FALSE(preview.ZoomBar->isHidden());
    EXPECT_TRUE(preview.Controls->isEnabled());
}

TEST_F(PrintPreviewTest, APrintThatCannotStartIsReported) {
    // Output into a folder that does not exist cannot start. One "Printer Error" box appears, and
    // the controls are enabled afterwards.
    PrintToFile();
    preview.Printer()->setOutputFileName(home.Root() + "missing/folder/advisory.pdf");
    preview.SetLines(Numbered(3));
    preview.iBtnPrint->click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].caption, "Printer Error");
    EXPECT_TRUE(preview.Controls->isEnabled());
}

TEST_F(PrintPreviewTest, ThePrinterButtonChoosesThePrinter) {
    // The print dialog is answered Accepted after its printer is pointed at a PDF file; any other
    // modal dialog gets 0.
    const QString pdf = home.Root() + "chosen.pdf";
    onModal = [&](QDialog& dialog) {
        auto* print = dynamic_cast<QPrintDialog*>(&dialog);
        if (!print)
            return 0;
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(pdf);
        return int(QDialog::Accepted);
    };
    preview.iBtnPrinterSetup->click();
    EXPECT_EQ(preview.lblPrinter->text(), "Printer: PDF, " + pdf);
}

// The zoom bar's 0 to 60 are 30 % to 150 %; the wheel zooms in steps of 2 % within the same bounds.
TEST_F(PrintPreviewTest, ZoomByBarAndWheelWithinItsBounds) {
    // Traced: bar 1 is 30 + 2 = 32, and 148 maps back to (148 - 30) / 2 = 59. A wheel step past
    // either end leaves both scale and bar unchanged. At 148 % the page is drawn more than 1000
    // pixels wide.
    preview.ZoomBar->setValue(0);
    EXPECT_EQ(preview.Scale(), 30);
    Wheel(-120);
    EXPECT_EQ(preview.Scale(), 30);
    EXPECT_EQ(preview.ZoomBar->value(), 0);
    Wheel(120);
    EXPECT_EQ(preview.Scale(), 32);
    EXPECT_EQ(preview.ZoomBar->value(), 1);

    preview.ZoomBar->setValue(60);
    EXPECT_EQ(preview.Scale(), 150);
    Wheel(120);
    EXPECT_EQ(preview.Scale(), 150);
    Wheel(-120);
    EXPECT_EQ(preview.Scale(), 148);
    EXPECT_EQ(preview.ZoomBar->value(), 59);
    EXPECT_GT(preview.Body->PageSizeOnScreen().width(), 1000);
}

// A size that is not a number is the application's error; the spin button steps within 8 to 64.
TEST_F(PrintPreviewTest, FontSizeFieldAndSpinButton) {
    // Typing "x" after "10" gives "10x" and one error box. Typing "0" after "20" gives 200, which
    // is laid out at 64 with no box. From there one step down shows 63, three steps up stop at 64,
    // and 60 steps down stop at 8 after 56 of them. The larger font fits fewer lines a page than
    // 10 does, the smaller one more.
    preview.SetLines(Numbered(200));
    const int tenPoint = preview.Renderer().LinesPerPage();
    QTest::keyClicks(preview.eFontSize, "x");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].caption, "Nimbrel");
    EXPECT_EQ(shown[0].message, "'10x'isnotavalidintegervalue");

    preview.eFontSize->setText("20");
    QTest::keyClick(preview.eFontSize, Qt::Key_0); // 200 points: laid out at the largest size, 64
    EXPECT_EQ(preview.Renderer().FontSize(), 64);
    EXPECT_LT(preview.Renderer().LinesPerPage(), tenPoint);
    preview.udFontSize->Step(-1);
    EXPECT_EQ(preview.eFontSize->text(), "63");
    for (int i = 0; i < 3; ++i)
        preview.udFontSize->Step(1);
    EXPECT_EQ(preview.eFontSize->text(), "64");
    for (int i = 0; i < 60; ++i)
        preview.udFontSize->Step(-1);
    EXPECT_EQ(preview.eFontSize->text(), "8");
    EXPECT_EQ(preview.Renderer().FontSize(), 8);
    EXPECT_GT(preview.Renderer().LinesPerPage(), tenPoint);
    EXPECT_EQ(shown.size(), 1);
}

// The font list holds the system's text fonts; Tahoma when there is one, else the first.
TEST_F(PrintPreviewTest, TheFontListFollowsTheTahomaRule) {
    // The renderer's font follows the combo box's current text. PrinterSetup keeps the last entry
    // chosen rather than going back to Tahoma.
    ASSERT_GT(preview.Fonts->count(), 0);
    const int tahoma = preview.Fonts->findText("Tahoma", Qt::MatchFixedString);
    EXPECT_EQ(preview.Fonts->currentIndex(), tahoma >= 0 ? tahoma : 0);
    EXPECT_EQ(preview.Renderer().FontName(), preview.Fonts->currentText());
    preview.Fonts->setCurrentIndex(preview.Fonts->count() - 1);
    EXPECT_EQ(preview.Renderer().FontName(), preview.Fonts->currentText());
    // Set-up again keeps the font chosen.
    preview.PrinterSetup();
    EXPECT_EQ(preview.Fonts->currentIndex(), preview.Fonts->count() - 1);
}

// The mail link carries the whole text percent-encoded, so "&", "#" and "%" arrive as written.
TEST_F(PrintPreviewTest, EMailSendsTheWholeText) {
    // Each "\n\r" entry becomes an empty line, and lines are joined with "\r\n". The decoded body
    // therefore starts with "\r\n" and has no break after the last entry. A shell result of 2
    // gives one error box with the mail caption.
    const QStringList lines{"\n\r", "Flood Watch", "\n\r", "Rain & wind #1 at 100%", "a=b?c"};
    preview.SetLines(lines);
    preview.iBtnEmail->click();
    ASSERT_EQ(opened.size(), 1);
    const QString prefix = "mailto:?subject=Weather%20Advisory&body=";
    ASSERT_TRUE(opened[0].startsWith(prefix));
    const QString body = opened[0].mid(prefix.size());
    EXPECT_FALSE(body.contains('&') || body.contains('#') || body.contains('?') || body.contains('='));
    EXPECT_EQ(QUrl::fromPercentEncoding(body.toLatin1()),
              "\r\nFlood Watch\r\n\r\nRain & wind #1 at 100%\r\na=b?c");
    EXPECT_TRUE(shown.isEmpty());

    shellResult = 2;
    preview.iBtnEmail->click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].caption, "Execute E-Mail application.");
}

TEST_F(PrintPreviewTest, OpenShowsAFileInsteadOfTheText) {
    // The file has CRLF endings and the UTF-8 bytes for é. Open and Export both load it as lines,
    // without the break characters and without a trailing empty line, set FileName and put the
    // path in the title. A 5 << 20 byte file, 5242880 bytes, is refused with an "Open File:" box
    // and the earlier file stays. A cancelled dialog also leaves the earlier file.
    const QString file = home.Root() + "notes.txt";
    TempProfile::WriteFile(file, "first\r\nsecond\r\nthird caf\xc3\xa9\r\n");
    for (QToolButton* button : {preview.iBtnOpen, preview.iBtnExport}) {
        preview.SetLines({"other"});
        onModal = [&](QDialog& dialog) {
            auto* files = dynamic_cast<QFileDialog*>(&dialog);
            if (!files)
                return 0;
            files->selectFile(file);
            return int(QDialog::Accepted);
        };
        button->click();
        EXPECT_EQ(preview.Lines(), QStringList({"first", "second", QStringLiteral("third caf\u00e9")}));
        EXPECT_EQ(preview.FileName(), file);
        EXPECT_EQ(preview.windowTitle(), "File: " + file);
    }

    const QString large = home.Root() + "large.txt";
    TempProfile::WriteFile(large, QByteArray(5 << 20, 'x'));
    onModal = [&](QDialog& dialog) {
        static_cast<QFileDialog&>(dialog).selectFile(large);
        return int(QDialog::Accepted);
    };
    preview.iBtnOpen->click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].caption, "Open File: " + large);
    EXPECT_EQ(preview.FileName(), file);

    onModal = [](QDialog&) { return int(QDialog::Rejected); };
    preview.iBtnOpen->click();
    EXPECT_EQ(preview.FileName(), file);
}

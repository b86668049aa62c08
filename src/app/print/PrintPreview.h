// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/print/PageRenderer.h"

#include <QDialog>
#include <QStringList>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QSlider;
class QToolButton;
class TGifObject;
class TgLabel;
class TImage;
class TnControl;
class TPagePreview;
class TUpDown;

// The print preview: the text laid out into pages on the chosen printer's paper, with a choice of printer,
// font, size and zoom; it prints, sends the text by e-mail or shows a text file instead. Print, Printer,
// Open, Export and E-Mail run the event loop (dialogs, the wait between printed pages): re-check what you
// hold afterwards.
class TPrintPreview : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString FileName READ FileName WRITE SetFileName)
    Q_PROPERTY(QStringList Lines READ Lines WRITE SetLines)
    Q_PROPERTY(int Scale READ Scale WRITE SetScale)
    Q_PROPERTY(int TopMargin READ TopMargin WRITE SetTopMargin)
    Q_PROPERTY(int LeftMargin READ LeftMargin WRITE SetLeftMargin)
    Q_PROPERTY(int RightMargin READ RightMargin WRITE SetRightMargin)
    Q_PROPERTY(int BottomMargin READ BottomMargin WRITE SetBottomMargin)
public:
    explicit TPrintPreview(QWidget* parent = nullptr);
    ~TPrintPreview() override;

    // The file last opened (empty at first); it names the print job.
    QString FileName() const { return fileName_; }
    void SetFileName(const QString& name) { fileName_ = name; }
    // The text's lines; setting them lays the pages out again.
    QStringList Lines() const { return renderer_.Lines(); }
    void SetLines(const QStringList& lines);
    // The pages' scale in percent of the paper's size.
    int Scale() const;
    void SetScale(int percent);
    int TopMargin() const { return renderer_.Margins().top(); }
    void SetTopMargin(int value);
    int LeftMargin() const { return renderer_.Margins().left(); }
    void SetLeftMargin(int value);
    int RightMargin() const { return renderer_.Margins().right(); }
    void SetRightMargin(int value);
    int BottomMargin() const { return renderer_.Margins().bottom(); }
    void SetBottomMargin(int value);

    const TPageRenderer& Renderer() const { return renderer_; }
    // Lays the pages out again and shows them.
    void Render();
    // The printer that Print uses; the system's default at first, else none.
    QPrinter* Printer() const { return printer_.get(); }
    // A printer is chosen: a system printer, or a file to print into.
    bool HasPrinter() const;

    // Reads the printer's name, page and fonts into the status bar, the font list and the renderer.
    void PrinterSetup();

    // ---- Handlers
    void iBtnPrintMouseUp();
    void iBtnPrinterSetupMouseUp();
    void iBtnExportMouseUp();
    void iBtnEmailMouseUp();
    void BodyMouseWheelDown();
    void BodyMouseWheelUp();
    void ZoomBarChange();
    // Throws std::invalid_argument when the size field does not hold a number.
    void eFontSizeChange();
    void FontsChange();
    void BodyChange();

    // ---- Components, named as their objectName
    TPagePreview* Body;
    TnControl* Controls;
    QToolButton* iBtnClose;
    QToolButton* iBtnEmail;
    QToolButton* iBtnPrint;
    QToolButton* iBtnPrinterSetup;
    QToolButton* iBtnExport;
    QToolButton* iBtnOpen;
    TgLabel* gLabel1;
    QComboBox* Fonts;
    TgLabel* gLabel2;
    QLineEdit* eFontSize;
    TUpDown* udFontSize;
    TnControl* Status;
    QLabel* lblPrinter;
    QLabel* lblWidth;
    QLabel* lblHeight;
    QLabel* PageTotal;
    QSlider* ZoomBar;
    TImage* PrintImage;

    static constexpr int MinFontSize = 8;
    static constexpr int MaxFontSize = 64;

private:
    void BuildControls();
    void BuildStatus();
    void SetMargins(int left, int top, int right, int bottom);
    void FillFontList();
    void LoadFile(const QString& fileName);
    void PrintPages();
    void ShowPrinting(bool printing);
    // Runs a handler; an error that escapes it is shown as the application shows unexpected errors.
    void Guarded(const std::function<void()>& handler);

    TPageRenderer renderer_;
    std::shared_ptr<QPrinter> printer_;
    TGifObject* printAnimation_ = nullptr;
    QString fileName_;
    bool printing_ = false;
};

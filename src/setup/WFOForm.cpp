// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/WFOForm.h"

#include "controls/Colors.h"
#include "controls/DBListBox.h"
#include "controls/GradientLabel.h"
#include "controls/nControl.h"
#include "data/DataMod.h"
#include "data/DataPacket.h"
#include "notices/MsgDialog.h"
#include "platform/Paths.h"
#include "setup/Help.h"
#include "setup/ModalSeam.h"
#include "setup/SetupStyle.h"

#include <QDir>
#include <QFileDialog>
#include <QPushButton>

using namespace SetupStyle;

// Only a proposal: AskFileName preselects this name in the profile folder, and the user may type
// or pick another.
const QString TWFOForm::DefaultFileName = QStringLiteral("NWS_WFO_ID.xml");

namespace {

// Caption places the label at the rectangle's top-left. Auto-size is switched off so that the
// resize to the rectangle's size holds. Long text then wraps inside that box instead of widening
// the label.
TgLabel* Text(QWidget* parent, const QString& name, const QString& text, const QRect& geometry) {
    TgLabel* label = Caption(parent, text, geometry.topLeft());
    label->setObjectName(name);
    label->SetAutoSize(false);
    label->SetWordWrap(true);
    label->resize(geometry.size());
    return label;
}

} // namespace

TWFOForm::TWFOForm(QWidget* owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("WFOForm"));
    setWindowTitle(QStringLiteral("Weather Forecast Offices"));
    setFixedSize(480, 330);
    const Theme theme = DefaultTheme();
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, theme.window);
    setPalette(colours);

    // Every control sits on one panel inset 6 pixels on each side of the fixed 480 by 330 window
    // (6 + 468 + 6 = 480, 6 + 318 + 6 = 330).
    TnControl* panel = Panel(this, QRect(6, 6, 468, 318), theme, QStringLiteral("nOffices"));
    WFOs = new TclDBListBox(panel);
    WFOs->setObjectName(QStringLiteral("WFOs"));
    WFOs->setFont(Font(12));
    WFOs->SetItemHeight(18);
    WFOs->SetColor1(clr::White);
    WFOs->SetColor2(BlendColor(theme.color1, clr::White, 10, 20));
    WFOs->setGeometry(10, 10, 190, 298);

    lblExplain =
        Text(panel, QStringLiteral("lblExplain"),
             QStringLiteral("    The Local Weather Forecast Offiice(WFO) issues the Detailed text based "
                            "forecasts for your area and is needed to retrieve that information from "
                            "the US National Weather Service. The Locations should be filtered by "
                            "State. Choose the location nearest you."),
             QRect(212, 10, 244, 116));
    lblSource =
        Text(panel, QStringLiteral("lblSource"),
             QStringLiteral("    The list to the left was compiled from the information for the station "
                            "chosen on the Location tab of Setup."),
             QRect(212, 130, 244, 52));

    btnLoad =
        Button(panel, QStringLiteral("btnLoad"), QStringLiteral("Load WFO sites"), QRect(212, 192, 118, 28));
    btnUpdate = Button(panel, QStringLiteral("btnUpdate"), QStringLiteral("Update WFO sites"),
                       QRect(338, 192, 118, 28));
    btnHelp = Button(panel, QStringLiteral("btnHelp"), QStringLiteral("Help"), QRect(212, 280, 76, 28));
    btnOk = Button(panel, QStringLiteral("btnOk"), QStringLiteral("&Ok"), QRect(296, 280, 76, 28));
    btnOk->setDefault(true);
    btnCancel =
        Button(panel, QStringLiteral("btnCancel"), QStringLiteral("&Cancel"), QRect(380, 280, 76, 28));

    // Ok, Cancel and a double-click on an office all finish through done with the TResult values.
    // The caller therefore receives 1 or 2 rather than QDialog's Accepted or Rejected.
    connect(btnOk, &QPushButton::clicked, this, [this] { done(ResultOk); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(ResultCancel); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { Help::Show(this, Help::OfficesPage); });
    connect(btnLoad, &QPushButton::clicked, this, &TWFOForm::LoadSites);
    connect(btnUpdate, &QPushButton::clicked, this, &TWFOForm::UpdateSites);
    connect(WFOs, &QListWidget::doubleClicked, this, [this] { done(ResultOk); });

    // The list is bound only when the data module exists. ShowCurrentRow, LoadSites and
    // UpdateSites each check WFOs->Table() for null before using it.
    if (TData* data = TData::Instance()) {
        WFOs->SetDataSource(data->WFOSource());
        WFOs->SetDataField(QStringLiteral("Name"));
    }
    // Any data change re-selects the table's current record in the list. The direct call below
    // does the same once at opening, so the list starts on the row the caller moved the table to.
    WFOs->OnDataChange = [this](TclDBListBox*) { ShowCurrentRow(); };
    ShowCurrentRow();
}

TWFOForm::~TWFOForm() {
    // Unbinds the list from the shared office source while the list still exists.
    WFOs->SetDataSource(nullptr);
}

// Escape and the close box arrive here. Sending them to done(ResultCancel) makes them return 2,
// the same as the Cancel button.
void TWFOForm::reject() {
    done(ResultCancel);
}

// The table's record number is used directly as the list's item index. Without a table the index
// becomes -1.
void TWFOForm::ShowCurrentRow() {
    TTable* table = WFOs->Table();
    WFOs->SetItemIndex(table ? table->RecNo() : -1);
}

// One dialog serves both directions. Saving accepts any name, and loading requires an existing
// file. An empty result means the dialog was cancelled or nothing was selected.
QString TWFOForm::AskFileName(bool saving) {
    QFileDialog dialog(this, saving ? QStringLiteral("Update WFO sites") : QStringLiteral("Load WFO sites"),
                       platform::ProfilePath(), QStringLiteral("Office lists (*.xml);;All files (*)"));
    dialog.setObjectName(saving ? QStringLiteral("UpdateDialog") : QStringLiteral("LoadDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A name typed without an extension gets ".xml" appended.
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    // The profile folder is created before the dialog runs, so the starting folder exists even on
    // a first run.
    QDir().mkpath(platform::ProfilePath());
    dialog.selectFile(DefaultFileName);
    if (ExecModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

// Without a table, no file is asked for and nothing happens. A failed read shows the reader's
// error text. In both cases the table is then moved to its first record.
void TWFOForm::LoadSites() {
    TTable* table = WFOs->Table();
    const QString fileName = table ? AskFileName(false) : QString();
    if (fileName.isEmpty())
        return;
    QString error;
    if (!DataPacket::LoadTableFile(*table, fileName, &error))
        ShowMsg(this, error, QStringLiteral("WFO Load"), QString(), QStringLiteral("btnHidden"), 64);
    table->First();
}

// Writes the office table as it stands now to the chosen file. A failure only shows the writer's
// message, and the dialog stays open.
void TWFOForm::UpdateSites() {
    TTable* table = WFOs->Table();
    const QString fileName = table ? AskFileName(true) : QString();
    if (fileName.isEmpty())
        return;
    QString error;
    if (!DataPacket::SaveTableFile(*table, fileName, &error))
        ShowMsg(this, error, QStringLiteral("WFO Update"), QString(), QStringLiteral("btnHidden"), 64);
}

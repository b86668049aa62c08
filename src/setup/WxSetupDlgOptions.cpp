// SPDX-License-Identifier: GPL-3.0-or-later
// The setup dialog's Weather and Options pages: the tree, the advisory sound, the imagery choice and the
// colours.
#include "setup/WxSetupDlg.h"

#include "controls/CheckLabel.h"
#include "controls/Colors.h"
#include "controls/GradientLabel.h"
#include "controls/nControl.h"
#include "data/DataMod.h"
#include "data/StatesUSPS.h"
#include "notices/MsgDialog.h"
#include "platform/Autostart.h"
#include "platform/ProgramFiles.h"
#include "services/core/WxService.h"
#include "setup/AdvisoryTypeBox.h"
#include "setup/ModalSeam.h"
#include "setup/SetupCombos.h"
#include "setup/SetupData.h"
#include "setup/SoundChoice.h"

#include <QColorDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

// The choice of the active service in the option table. A row the window keeps in editing stays so.
void SetChoice(const QString& field, const QVariant& value) {
    // Without a current record nothing is written. A row already being edited is only given the
    // value; the holder of that edit posts it.
    TTable* choice = TData::Instance()->OptionSet();
    if (choice->RecNo() < 0)
        return;
    const bool browsing = choice->State() == TTableState::Browse;
    if (browsing)
        choice->Edit();
    choice->SetValue(field, value);
    if (browsing)
        choice->Post();
}

// Navy or white, whichever reads better on the colour.
QColor TextOn(const QColor& background) {
    // Weighted brightness on a 0–255 scale: yellow (255,255,0) gives 225930/1000 = 225, above 140,
    // so navy; blue (0,0,255) gives 29, so white.
    const int luminance =
        (299 * background.red() + 587 * background.green() + 114 * background.blue()) / 1000;
    return luminance > 140 ? clr::Navy : clr::White;
}

// Horizontal gradient from one colour to the other, with a shadow that contrasts with the text
// colour.
void PaintSwatch(TgLabel* swatch, const QColor& from, const QColor& to, const QColor& text) {
    swatch->SetColor(from);
    swatch->SetColor2(to);
    swatch->SetVertical(false);
    swatch->SetFontColor(text);
    swatch->SetShadowColor(TextOn(text));
}

} // namespace

// ---- The tree ----

void TWxSetupDlg::TreeNodeChanged(QTreeWidgetItem* item) {
    // The top-level branch picks the panel: 0 general, 1 advisories, 2 imagery. Under advisories
    // the branch node itself shows the general advisory options, while its child n shows
    // AdvisoryLists[n] with the type buttons, e.g. the second child shows list 1.
    if (!item)
        return;
    glSettings->SetCaption(item->text(0) + QStringLiteral(" Settings"));
    QTreeWidgetItem* top = item->parent() ? item->parent() : item;
    const int node = tvWeather->indexOfTopLevelItem(top);
    nGeneral->setVisible(node == 0);
    nAdvisories->setVisible(node == 1);
    nImagery->setVisible(node == 2);
    if (node != 1)
        return;
    const int list = item->parent() ? top->indexOfChild(item) : -1;
    advisoryOptions_->setVisible(list < 0);
    advisoryTypeButtons_->setVisible(list >= 0);
    for (int i = 0; i < AdvisoryLists.size(); ++i)
        AdvisoryLists[i]->setVisible(i == list);
}

// ---- The advisory types ----

void TWxSetupDlg::AdvisoryTypesChanged(QObject* list) {
    auto* box = qobject_cast<TAdvisoryTypeBox*>(list);
    // Only TAdvisoryTypeBox senders are handled; the hidden types are stored under the "Wx"
    // section, keyed by the box's object name.
    if (loading_ || !Ini() || !box)
        return;
    Write(QStringLiteral("Wx"), box->objectName(), AdvisoryTypeFilter::HiddenText(box->Hidden()));
    AdvisoryChanged = true;
    Changed();
}

void TWxSetupDlg::SelectAdvisoryTypes(bool checked) {
    // Acts on the visible list only, the one TreeNodeChanged shows, and writes it through
    // AdvisoryTypesChanged.
    for (TAdvisoryTypeBox* box : AdvisoryLists) {
        if (box->isVisible()) {
            box->SetAllChecked(checked);
            AdvisoryTypesChanged(box);
        }
    }
}

// ---- The advisory sound ----

// Without the program's sound files only the desktop's sounds are offered, and the user learns why.
void TWxSetupDlg::SoundDropDown() {
    platform::FindProgramFile(QStringLiteral("Sound"), QStringLiteral("its sound files"));
    // The current text is remembered so SoundChosen can tell a real choice from the refill that
    // follows.
    soundText_ = cbSoundFile->currentText();
    FillSoundList(soundText_);
}

void TWxSetupDlg::FillSoundList(const QString& current) {
    QStringList choices = SoundChoice::Choices();
    // A choice made on another installation stays visible rather than silently replaced.
    if (!current.isEmpty() && !choices.contains(current, Qt::CaseInsensitive))
        choices.prepend(current);
    // The blocker keeps the refill from reaching SoundChosen; findText is case-insensitive here
    // and gives -1, which selects nothing, for an empty current text.
    const QSignalBlocker blocker(cbSoundFile);
    cbSoundFile->clear();
    cbSoundFile->addItems(choices);
    cbSoundFile->setCurrentIndex(cbSoundFile->findText(current, Qt::MatchFixedString));
}

void TWxSetupDlg::SoundChosen() {
    const QString text = cbSoundFile->currentText();
    // Picking the same sound again neither writes nor plays a preview.
    if (loading_ || !Ini() || text == soundText_)
        return;
    soundText_ = text;
    Write(QStringLiteral("Wx"), QStringLiteral("AlSoundFile"), text);
    SoundChoice::Preview(text);
    OptionsChanged = true;
    Changed();
}

// ---- The imagery choice ----

void TWxSetupDlg::LoadImageChoice() {
    // Selects the option row for this service, stores its radar key and ID, and finds the image
    // group. The group filter is applied before the image list gets its source, so the list opens
    // already narrowed to that group.
    TData* data = TData::Instance();
    if (!data || !service_)
        return;
    const int number = SetupData::ServiceNumber(ServiceName());
    if (number >= 0)
        data->SelectService(number);
    const int radar = service_->GetRadar();
    SetChoice(QStringLiteral("Location"), radar);
    SetChoice(QStringLiteral("ID"), SetupData::ImageField(radar, QStringLiteral("ID")));

    // The group that holds the chosen image, so the image list shows it; else the group chosen before.
    TTable* filters = data->FilterSet();
    const QString region = SetupData::ImageField(radar, QStringLiteral("Region"));
    if (region.isEmpty() || !filters->Locate(QStringLiteral("Region"), region, {.caseInsensitive = true}))
        filters->Locate(QStringLiteral("Key"), data->OptionSet()->Value(QStringLiteral("Filter")));
    if (filters->RecNo() >= 0)
        SetChoice(QStringLiteral("Filter"), filters->Value(QStringLiteral("Key")));

    dlbRxFilter->SetListSource(data->FilterSource());
    dlbRxFilter->SetKeyValue(filters->Value(QStringLiteral("Key")));
    ApplyImageFilter();
    dblRxImagery->SetListSource(data->ImageSource());
    dblRxImagery->SetKeyValue(radar);
}

// The current group's "Filter" text becomes the image table's filter.
void TWxSetupDlg::ApplyImageFilter() {
    TData* data = TData::Instance();
    if (!data || data->FilterSet()->RecNo() < 0)
        return;
    data->ImageSet()->SetFilter(data->FilterSet()->AsString(QStringLiteral("Filter")));
}

void TWxSetupDlg::FilterChosen() {
    TData* data = TData::Instance();
    if (!data || data->FilterSet()->RecNo() < 0)
        return;
    SetChoice(QStringLiteral("Filter"), data->FilterSet()->Value(QStringLiteral("Key")));
    ApplyImageFilter();
}

void TWxSetupDlg::ImageChosen() {
    StoreImageChoice();
}

// The chosen image is stored both in the option row and as the section's "Radar" entry in the
// settings.
void TWxSetupDlg::StoreImageChoice() {
    TData* data = TData::Instance();
    if (!data || !service_ || data->ImageSet()->RecNo() < 0)
        return;
    const TTable* images = data->ImageSet();
    const int key = images->AsInteger(QStringLiteral("Key"));
    SetChoice(QStringLiteral("Location"), key);
    SetChoice(QStringLiteral("ID"), images->AsString(QStringLiteral("ID")));
    Write(Section(), QStringLiteral("Radar"), QString::number(key));
    dblRxImagery->SetKeyValue(key);
    LocationEdited = true;
    OptionsChanged = true;
    Changed();
}

bool TWxSetupDlg::AskImageChoice() {
    // Returns true when no question is needed, e.g. radar 5 under service 0, or radar 150 under
    // any service; radar 0 always asks.
    const int radar = service_->GetRadar();
    // Keys below 100 belong to the National Weather Service's images.
    const bool nwsImages = SetupData::ServiceNumber(ServiceName()) == 0;
    if (radar != 0 && (nwsImages || radar >= 100))
        return true;
    TData* data = TData::Instance();
    if (!data)
        return true;
    ApplyImageFilter();
    const int answer = ShowMsg(this,
                               QStringLiteral("You should also pick a Weather Image default from the Weather "
                                              "Options. Choose one now?"),
                               QStringLiteral("Setup"), QStringLiteral("Yes"), QStringLiteral("No"), 32);
    // Answer 1 is taken as Yes; the result is false when the user goes to pick an image and true
    // on No.
    const bool choose = answer == 1;
    if (choose) {
        TTable* images = data->ImageSet();
        // Other services start at the first image; service 0 first tries the radar of the
        // service's state.
        if (!nwsImages || !LocateStateRadar(*images, service_->GetStateCode().trimmed()))
            images->First();
        ShowPage(WeatherPage);
        tvWeather->setCurrentItem(imageryNode_);
    }
    // The image now current is stored whichever way the user answered.
    StoreImageChoice();
    return !choose;
}

// The state's own radar, or for a state without one the neighbour's radar that covers it.
bool TWxSetupDlg::LocateStateRadar(TTable& images, const QString& stateCode) {
    if (images.Locate(QStringLiteral("State"), stateCode, {.caseInsensitive = true}))
        return true;
    // Falls back to the radar named by ServingNeighbours for the state; an empty name fails
    // without a lookup.
    const QString radar = ServingNeighbours(stateCode).radar;
    return !radar.isEmpty() && images.Locate(QStringLiteral("ID"), radar, {.caseInsensitive = true});
}

// ---- Colours ----

void TWxSetupDlg::ShowColors() {
    // Each swatch's text colour is chosen to read on its background; the third is judged against a
    // blend of its two ends.
    PaintSwatch(glColor1, color1_, color2_, color2_);
    PaintSwatch(glColor2, color2_, color2_, TextOn(color2_));
    PaintSwatch(glColor3, color2_, color3_, TextOn(BlendColor(color2_, color3_, 10, 20)));
    glTempColor->SetFontColor(tempColor_);
}

QColor TWxSetupDlg::PickColor(const QColor& initial, const QString& title) {
    QColorDialog dialog(initial, this);
    dialog.setObjectName(QStringLiteral("ColorDialog"));
    dialog.setWindowTitle(title);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // A cancelled dialog gives an invalid colour, which callers take as no change.
    if (ExecModal(dialog) != QDialog::Accepted)
        return QColor();
    return dialog.currentColor();
}

void TWxSetupDlg::ChooseColor(int swatch) {
    // Swatches 1 to 3 map to color1_ to color3_, e.g. 2 updates color2_ and writes "Color2" in
    // Options.
    QColor* colours[] = {&color1_, &color2_, &color3_};
    if (swatch < 1 || swatch > 3)
        return;
    const QColor chosen = PickColor(*colours[swatch - 1], QStringLiteral("Color %1").arg(swatch));
    if (!chosen.isValid())
        return;
    *colours[swatch - 1] = chosen;
    ShowColors();
    Write(QStringLiteral("Options"), QStringLiteral("Color%1").arg(swatch),
          QString::number(QColorToTColor(chosen)));
    OptionsChanged = true;
    Changed();
}

void TWxSetupDlg::ChooseTempColor() {
    const QColor chosen = PickColor(tempColor_, QStringLiteral("Tray Temperature Color"));
    // Choosing the colour already in use writes nothing.
    if (!chosen.isValid() || chosen.rgb() == tempColor_.rgb())
        return;
    tempColor_ = chosen;
    ShowColors();
    Write(QStringLiteral("Options"), QStringLiteral("TempColor"), QString::number(QColorToTColor(chosen)));
    OptionsChanged = true;
    Changed();
}

// ---- Starting with the desktop session ----

// An entry the user made by hand is shown as it stands and cannot be changed here.
void TWxSetupDlg::LoadAutostart() {
    const platform::AutostartState state = platform::ReadAutostart();
    // The entry can be changed here only when none exists or the entry is the program's own; the
    // box still shows whether it is enabled.
    const bool ours = !state.exists || state.ours;
    Autostart->SetChecked(state.enabled);
    Autostart->setEnabled(ours);
    Autostart->setToolTip(
        ours ? QStringLiteral("Nimbrel starts with your desktop session through %1")
                   .arg(platform::AutostartFile())
             : QStringLiteral("Your own autostart entry %1 decides this; Nimbrel leaves it as it is.")
                   .arg(platform::AutostartFile()));
}

void TWxSetupDlg::AutostartChanged() {
    QString error;
    if (!platform::SetAutostart(Autostart->Checked(), &error)) {
        // The message runs modally and the dialog can be destroyed meanwhile, so the guarded
        // pointer is checked before touching it again.
        const QPointer<TWxSetupDlg> self(this);
        ShowMsgDetail(this, QStringLiteral("Nimbrel could not change whether it starts when you log in."),
                      error, QStringLiteral("Setup"), QString(), QStringLiteral("btnHidden"), 48);
        if (!self)
            return;
    }
    // Rereading shows the entry's actual state, so a failed change leaves the box as it was.
    LoadAutostart();
    Changed();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/core/WxService.h"

#include <QColor>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <functional>

class IniFile;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TAdvisoryTypeBox;
class TDropDownCombo;
class TImageList;
class TSetupLookupCombo;
class TSpinField;
class TTable;
class TclListBox;
class TgCheckLabel;
class TgLabel;
class TnControl;
class TnPageControl;

// "Weather Setup": the service and location, forecast and refresh settings, advisory behaviour and sound, the
// default weather image, the colours and the tray options. It works on the active service: the location
// through the service's properties, everything else directly in the service's configuration. A value is
// written the moment its control changes; "&Cancel" does not undo it. The change flags tell the host what to
// refresh afterwards.
//
// The host creates the dialog for one opening, shows the page it wants, hands it the service and runs it
// with ExecModal (ModalSeam.h). Results: 1 for "&OK", "Update Now" and "email Support"; 2 for "&Cancel" and
// the close box.
class TWxSetupDlg : public QDialog {
    Q_OBJECT
public:
    enum TSetupPage { LocationPage = 0, WeatherPage = 1, OptionsPage = 2 };
    enum TSetupResult { ResultOK = 1, ResultCancel = 2 };

    explicit TWxSetupDlg(QWidget* owner = nullptr);
    ~TWxSetupDlg() override;

    TCustomWxService* Service() const { return service_; }
    // A different service is stored and, when not null, loaded (LoadFromService).
    void SetService(TCustomWxService* service);
    // The glyphs of the tree and the page tabs (the main window's glyph list); not owned.
    const TImageList* Images() const { return images_; }
    void SetImages(const TImageList* images);

    int ActivePage() const;
    void ShowPage(int page);
    // The tray temperature sample shows the main window's current temperature.
    void SetTempText(const QString& text);
    // A line above the pages that tells a new user what to do; the dialog grows to hold it.
    void ShowWelcome(const QString& text);

    // Called when the user picks another service: the host saves, detaches the dialog (SetService(nullptr)),
    // re-creates the active service from [Service] Default and attaches it (SetService).
    std::function<void(TWxSetupDlg*)> OnServiceChange;
    // Asked before the service of a section ("Service1") is chosen; false keeps the one in use (the host has
    // told the user why).
    std::function<bool(const QString& section)> AcceptsService;

    // Change flags.
    bool LocationEdited = false;  // location, service, forecast office, imagery choice, service icons
    bool GeneralChanged = false;  // controls of tag 0 (and the internet images)
    bool ForecastChanged = false; // controls of tag 1
    bool AdvisoryChanged = false; // controls of tag 2
    bool OptionsChanged = false;  // tags 3 and 4, colours, temperature colour, sound, location
    bool UpdateRequested = false; // "Update Now"
    bool AnyChange() const;

    // The theme colours and the tray temperature colour as the dialog holds them now.
    QColor Color1() const { return color1_; }
    QColor Color2() const { return color2_; }
    QColor Color3() const { return color3_; }
    QColor TempColor() const { return tempColor_; }

    // Every configuration value the dialog wrote, in the order written, as ("Section/Key", value). The
    // location fields appear under the service's section.
    const QList<QPair<QString, QString>>& WrittenValues() const { return written_; }
    // The last value written to a key, or a null text when the dialog did not write it.
    QString Written(const QString& section, const QString& key) const;

    // What the buttons and lists do, callable as the user would trigger them.
    void LoadFromService();
    void SearchLocations();
    void ApplyResult(int index);
    void ChooseForecastOffice();
    void ChooseColor(int swatch); // 1, 2 or 3
    void ChooseTempColor();
    void UpdateNow();
    void EmailSupport();
    void ShowHelp();

    // Components by their names.
    TnPageControl* PageControl;
    TgLabel* glCurrentService;
    QLineEdit* CityName;
    QLineEdit* CountyCode;
    QLineEdit* StateCode;
    QLineEdit* Zipcode;
    QLineEdit* Location;
    QLineEdit* Latitude;
    QLineEdit* Longitude;
    TclListBox* clLocations;
    QPushButton* btnSearch;
    QPushButton* btnWFO;

    QTreeWidget* tvWeather;
    TgLabel* glSettings;
    TnControl* nGeneral;
    TnControl* nAdvisories;
    TnControl* nImagery;
    TDropDownCombo* cbServices;
    TSpinField* ccInterval;
    TSpinField* fcInterval;
    TSpinField* NumDays;
    TSpinField* Periods;
    TSpinField* fbTransparency;
    TgCheckLabel* WebImages;
    TgCheckLabel* ServiceIcons;
    TgCheckLabel* AlAuto;
    TgCheckLabel* AlRestore;
    TgCheckLabel* AlSwitch;
    TgCheckLabel* AlSound;
    TgCheckLabel* AlSoundAny;
    TgCheckLabel* AlAnimate;
    TDropDownCombo* cbSoundFile;
    QPushButton* btnPlaySound;
    QList<TAdvisoryTypeBox*> AdvisoryLists;
    QPushButton* btnSelectAll;
    QPushButton* btnSelectNone;
    TSetupLookupCombo* dlbRxFilter;
    TSetupLookupCombo* dblRxImagery;

    TgLabel* glTempColor;
    TgCheckLabel* Tray;
    TgCheckLabel* Notify;
    TgCheckLabel* Minimize;
    TgCheckLabel* cNotifySound;
    TgCheckLabel* fNotifySound;
    TgCheckLabel*
        Autostart; // "Start Nimbrel when I log in": the desktop's autostart entry, not the configuration
    TgLabel* glColor1;
    TgLabel* glColor2;
    TgLabel* glColor3;
    QLineEdit* URL;
    QPushButton* btnUpdateNow;
    QLineEdit* email;
    QPushButton* btnEmail;

    TgLabel* glWelcome;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnHelp;

    // Closes the dialog as cancelled without its closing checks: the program is ending and will not wait for
    // answers.
    void Abandon();

public slots:
    // Runs the closing checks first: a question answered "Yes" keeps the dialog open. While a search waits
    // on the network the close is held back until it returns.
    void done(int result) override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building (WxSetupDlgLayout.cpp).
    void BuildPages();
    QWidget* BuildLocationPage();
    QWidget* BuildWeatherPage();
    QWidget* BuildOptionsPage();
    void BuildGeneralPanel(QWidget* parent);
    void BuildAdvisoryPanel(QWidget* parent);
    void BuildImageryPanel(QWidget* parent);
    void BuildTree();
    void BuildButtons();
    void ConnectControls();

    // Loading (WxSetupDlg.cpp).
    void LoadServiceList();
    void LoadValues();
    void LoadOptions(IniFile& ini);
    void LoadImageChoice();
    void UpdateDependentControls();

    // Writing and flags.
    IniFile* Ini() const;
    QString Section() const;
    QString ServiceName() const;
    bool IsNWS() const;
    void Write(const QString& section, const QString& key, const QString& value);
    void Changed();
    void OptionChanged(QObject* control);
    void SetTagFlag(int tag);

    // Location (WxSetupDlgLocation.cpp).
    void LocationFieldChanged(QLineEdit* field);
    void OfficeFromCity();
    void WriteSite(const QString& site);
    bool SearchWanted() const;
    void ServiceListChanged(int index);
    bool FinishWaitingChoice();
    void PageChanged();

    // Weather and options (WxSetupDlgOptions.cpp).
    void TreeNodeChanged(QTreeWidgetItem* item);
    void AdvisoryTypesChanged(QObject* list);
    void SelectAdvisoryTypes(bool checked);
    void SoundDropDown();
    void FillSoundList(const QString& current);
    void SoundChosen();
    void FilterChosen();
    void ImageChosen();
    void StoreImageChoice();
    void ApplyImageFilter();
    void ShowColors();
    QColor PickColor(const QColor& initial, const QString& title);
    void LoadAutostart();
    void AutostartChanged();

    // Closing (WxSetupDlg.cpp).
    bool CloseQuery();
    bool AskImageChoice();
    static bool LocateStateRadar(TTable& images, const QString& stateCode);
    bool AskCounty();
    void ClearSearch();

    QPointer<TCustomWxService> service_;
    const TImageList* images_ = nullptr;
    QHash<QObject*, int> tags_;
    QList<QPair<QString, QString>> written_;
    QColor color1_;
    QColor color2_;
    QColor color3_;
    QColor tempColor_;
    QString soundText_;
    bool loading_ = false;
    bool busy_ = false;
    int pendingResult_ = 0;
    int pendingService_ = -1;
    bool closing_ = false;
    bool changingService_ = false;
    QTreeWidgetItem* imageryNode_ = nullptr;
    QWidget* advisoryOptions_ = nullptr;
    QWidget* advisoryTypeButtons_ = nullptr;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QPushButton;
class TclDBListBox;
class TgLabel;

// "Weather Forecast Offices": the user picks the forecast office whose worded forecasts the National Weather
// Service client reads. The list shows the office table (WFOSet) through its data source, so the caller
// filters the table to a state and moves it to the row to offer first; picking an office makes it the
// table's current row. Like every dialog it opens centred on the window that owns it. "&Ok" closes with 1,
// "&Cancel" with 2. "Load WFO sites" reads the office table from a data packet file for the rest of the run;
// "Update WFO sites" writes it to one.
class TWFOForm : public QDialog {
    Q_OBJECT
public:
    enum TResult { ResultOk = 1, ResultCancel = 2 };

    explicit TWFOForm(QWidget* owner = nullptr);
    ~TWFOForm() override;

    // The file name the load and save dialogs propose.
    static const QString DefaultFileName;

    void LoadSites();
    void UpdateSites();

    TclDBListBox* WFOs;
    TgLabel* lblExplain;
    TgLabel* lblSource;
    QPushButton* btnOk;
    QPushButton* btnCancel;
    QPushButton* btnHelp;
    QPushButton* btnLoad;
    QPushButton* btnUpdate;

public slots:
    void reject() override;

private:
    void ShowCurrentRow();
    QString AskFileName(bool saving);
};

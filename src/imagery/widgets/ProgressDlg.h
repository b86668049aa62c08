// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The shared progress dialog for long downloads: a bold message, the percentage done and a bar. It is only
// shown and hidden; its Close button hides it.
class TProgressDlg : public QDialog {
    Q_OBJECT
public:
    explicit TProgressDlg(QWidget* parent = nullptr);

    void SetMessage(const QString& text);
    void SetMin(int value);
    int GetMax() const;
    void SetMax(int value);
    void SetPosition(int value);

    QLabel* FMessage;
    QLabel* FPercentage;
    QProgressBar* FProgressBar;
    QPushButton* CloseButton;

protected:
    void showEvent(QShowEvent* event) override;
};

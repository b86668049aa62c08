// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagery/widgets/ProgressDlg.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TProgressDlg::TProgressDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , FMessage(new QLabel(this))
    , FPercentage(new QLabel(QStringLiteral("0%"), this))
    , FProgressBar(new QProgressBar(this))
    , CloseButton(new QPushButton(QStringLiteral("&Close"), this)) {
    setObjectName(QStringLiteral("ProgressDlg"));
    setWindowTitle(QStringLiteral("    Progress    "));
    // It is non-modal, so the rest of the application stays usable while a download runs; the
    // stay-on-top flag keeps it in view.
    setModal(false);
    setFixedSize(370, 90);
    FMessage->setObjectName(QStringLiteral("FMessage"));
    FPercentage->setObjectName(QStringLiteral("FPercentage"));
    FProgressBar->setObjectName(QStringLiteral("FProgressBar"));
    CloseButton->setObjectName(QStringLiteral("btnClose"));
    QFont bold = FMessage->font();
    bold.setBold(true);
    FMessage->setFont(bold);
    // With plain text, a message is shown as it is and never read as markup.
    FMessage->setTextFormat(Qt::PlainText);
    FPercentage->setMinimumWidth(40);
    FPercentage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The bar draws no text of its own, because the percentage has its own label beside it.
    FProgressBar->setTextVisible(false);
    FProgressBar->setRange(0, 100);
    FProgressBar->setValue(0);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(6);
    auto* top = new QHBoxLayout;
    top->addWidget(FMessage, 1);
    top->addWidget(FPercentage);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(FProgressBar, 1);
    bottom->addWidget(CloseButton);
    column->addLayout(top);
    column->addLayout(bottom);
    // Close only hides the dialog, so the same object is shown again for the next download.
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::hide);
}

void TProgressDlg::SetMessage(const QString& text) {
    FMessage->setText(text);
}
void TProgressDlg::SetMin(int value) {
    FProgressBar->setMinimum(value);
}
int TProgressDlg::GetMax() const {
    return FProgressBar->maximum();
}
void TProgressDlg::SetMax(int value) {
    FProgressBar->setMaximum(value);
}

void TProgressDlg::SetPosition(int value) {
    // The value is clamped, so a position past either end still moves the bar to that end.
    FProgressBar->setValue(std::clamp(value, FProgressBar->minimum(), FProgressBar->maximum()));
    // A maximum of 0 would divide by zero; a position past either end shows that end.
    const qint64 maximum = FProgressBar->maximum();
    const qint64 position = FProgressBar->value();
    // The arithmetic uses 64 bits so position * 100 cannot overflow. For example, maximum 50 and
    // position 20 give 40%.
    const qint64 percent = maximum > 0 ? position * 100 / maximum : 0;
    FPercentage->setText(QString::number(percent) + QLatin1Char('%'));
}

void TProgressDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Every show centres the dialog on the primary screen's available area.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "notices/MsgDialog.h"

#include "notices/MsgPictures.h"
#include "platform/MessageSink.h"
#include "platform/Sound.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

// Read by PrepareMsgDialog, so a change applies from the next dialog on.
bool MsgAutoClose = true;
// Read both at construction and in PrepareMsgDialog, so a new value reaches the next dialog.
int MsgAutoCloseInterval = 30000;
bool MsgSounds = true;
int MsgImageSet = 1;
// Indexed by TypeEntry::sound and filled by LoadSchemeSounds. Until that runs every entry is
// empty, and empty entries play nothing.
std::array<QString, 7> SchemeSounds;

namespace {

// When set, this replaces exec() and show() for every dialog. ExecuteMsgDialog takes its return
// value as the result.
MsgDialogHook dialogHook;

// The horizontal strips add up to the width: 76 + 260 + 36 = 372. Vertically, 16 + 90 + 32 = 138,
// leaving the scroll box 90 px high.
constexpr int clientWidth = 372;
constexpr int clientHeight = 138;
constexpr int topStrip = 16;
constexpr int rightStrip = 36;
constexpr int leftPanel = 76;
constexpr int bottomBar = 32;
constexpr int textWidth = 260;
// A button caption equal to this hides the button instead of labelling it.
const QString hiddenCaption = QStringLiteral("btnHidden");
// What the dialog lays out of a message or a detail text: a few screens of text in its scroll box. Laying out
// megabytes of text (a document quoted whole) would hold the program for minutes.
constexpr qsizetype maxShownText = 2000;

struct TypeEntry {
    int picture;
    int sound;
};

// The picture and scheme-sound entry of each message type; -1 marks a caller-supplied picture.
TypeEntry EntryFor(int type) {
    // For example, type 48 gives picture 3 and sound slot 6, which LoadSchemeSounds fills from
    // "SystemExclamation". Type 0 and unknown types use slot 0. Unknown types use the caller's
    // picture.
    switch (type) {
    case 0:
        return {0, 0};
    case 16:
        return {4, 3};
    case 32:
        return {1, 5};
    case 48:
        return {3, 6};
    case 64:
        return {2, 4};
    default:
        return {-1, 0};
    }
}

void ApplyCaption(QPushButton* button, const QString& caption) {
    if (caption == hiddenCaption)
        button->hide();
    else if (!caption.isEmpty())
        button->setText(caption);
}

// Line length for WrapMsgText: how many characters as wide as the text's first one fit the text column.
int WrapLength(const QLabel* label, const QString& text) {
    if (text.isEmpty())
        return textWidth;
    // Only the first character is measured. With a 7 px advance, 260 / (7 + 2) = 28 characters per
    // line. The label's own word wrap still catches lines that turn out wider.
    const int w = QFontMetrics(label->font()).horizontalAdvance(text.left(1));
    return textWidth / (w + 2);
}

// Web addresses in a message: a line break inside one would change the address the user reads or copies.
const QRegularExpression& WebAddress() {
    // The pattern is compiled once. \S+ makes an address run to the next whitespace, trailing
    // punctuation included.
    static const QRegularExpression address(QStringLiteral("(?:https?|ftp)://\\S+"));
    return address;
}

// How much wider than the text column the widest web address of the texts is, drawn in its label's font.
int AddressOverflow(const QList<std::pair<const QLabel*, QString>>& texts) {
    int overflow = 0;
    for (const auto& [label, text] : texts) {
        const QFontMetrics metrics(label->font());
        const QMargins margins = label->contentsMargins();
        auto matches = WebAddress().globalMatch(text);
        while (matches.hasNext()) {
            const int width =
                metrics.horizontalAdvance(matches.next().captured()) + margins.left() + margins.right() + 2;
            overflow = std::max(overflow, width - textWidth);
        }
    }
    return overflow;
}

QString Bounded(const QString& text) {
    // Text of exactly 2000 characters is kept whole. Longer text keeps its first 2000 characters
    // plus an ellipsis.
    return text.size() <= maxShownText ? text : text.left(maxShownText) + QChar(0x2026);
}

// A web address is never broken: the dialog grows until the widest one fits on its line, up to most of the
// screen's width; beyond that the text scrolls sideways.
void FitAddresses(TMsgDialog& dialog) {
    const int overflow =
        AddressOverflow({{dialog.Message, dialog.Message->text()},
                         {dialog.Detail, dialog.Detail->isHidden() ? QString() : dialog.Detail->text()}});
    if (overflow <= 0)
        return;
    int room = overflow;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        room = std::min(overflow, screen->availableGeometry().width() * 9 / 10 - clientWidth);
    dialog.Widen(room);
    if (room < overflow) {
        dialog.ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // The content's minimum width is set to the full need so the scroll bar, off by default,
        // can reach the end of the widest address.
        dialog.ScrollBox->widget()->setMinimumWidth(textWidth + overflow);
    }
}

} // namespace

TMsgDialog::TMsgDialog(QWidget* owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("MsgDialog"));
    setWindowTitle(QStringLiteral("Message"));
    // A message box has a title and a close box only: no minimise, maximise or resize handle.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(clientWidth, clientHeight);
    QPalette light = palette();
    light.setColor(QPalette::Window, QColor(0xF7, 0xF9, 0xFC));
    setPalette(light);

    Image = new QLabel(this);
    Image->setObjectName(QStringLiteral("Image"));
    // The 56 px picture is centred in the left panel at x = (76 - 56) / 2 = 10 and y = 16 + (138 -
    // 16 - 32 - 56) / 2 = 33.
    Image->setGeometry((leftPanel - 56) / 2, topStrip + (clientHeight - topStrip - bottomBar - 56) / 2, 56,
                       56);
    Image->setAttribute(Qt::WA_TranslucentBackground);

    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setGeometry(leftPanel, topStrip, textWidth, clientHeight - topStrip - bottomBar);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A resizable content widget follows the viewport's width, so both labels wrap to the text
    // column.
    ScrollBox->setWidgetResizable(true);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    Message = new QLabel(content);
    Message->setObjectName(QStringLiteral("Message"));
    QFont bold = Message->font();
    bold.setBold(true);
    bold.setPixelSize(13);
    Message->setFont(bold);
    // Messages quote servers and documents: their text shows as written, never as markup.
    Message->setTextFormat(Qt::PlainText);
    Message->setWordWrap(true);
    Message->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    Message->setContentsMargins(8, 5, 8, 3);
    // Two 39 px rows make 78, the height Message takes alone when Detail is hidden.
    Message->setMinimumHeight(39);
    Message->setTextInteractionFlags(Qt::TextSelectableByMouse);

    Detail = new QLabel(content);
    Detail->setObjectName(QStringLiteral("Detail"));
    QFont small = Detail->font();
    small.setPixelSize(11);
    Detail->setFont(small);
    Detail->setTextFormat(Qt::PlainText);
    Detail->setWordWrap(true);
    Detail->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Detail->setContentsMargins(8, 0, 8, 2);
    Detail->setMinimumHeight(39);
    Detail->setTextInteractionFlags(Qt::TextSelectableByMouse);

    column->addWidget(Message);
    column->addWidget(Detail);
    // The stretch keeps short texts at the top of the scroll box.
    column->addStretch(1);
    ScrollBox->setWidget(content);
    content->setAutoFillBackground(false);
    // A transparent viewport lets the page colour painted by paintEvent show behind the text.
    ScrollBox->viewport()->setAutoFillBackground(false);

    cbAsk = new QCheckBox(QStringLiteral("Don't ask again."), this);
    cbAsk->setObjectName(QStringLiteral("cbAsk"));
    cbAsk->setGeometry(10, clientHeight - bottomBar + 6, 130, 20);
    cbAsk->hide();

    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    // The buttons sit at x = 372 - 172 - 8 = 192 and x = 372 - 86 - 6 = 280, both at y = 138 - 32
    // + 4 = 110.
    Button1->setGeometry(clientWidth - 2 * 86 - 8, clientHeight - bottomBar + 4, 80, 24);
    // The codes 1 and 2 given to done become the result ExecuteMsgDialog reads.
    connect(Button1, &QPushButton::clicked, this, [this] { done(1); });

    Button2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(clientWidth - 86 - 6, clientHeight - bottomBar + 4, 80, 24);
    connect(Button2, &QPushButton::clicked, this, [this] { done(2); });

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setSingleShot(true);
    Timer->setInterval(MsgAutoCloseInterval);
    // A time-out ends the dialog as if Button1 were pressed.
    connect(Timer, &QTimer::timeout, this, [this] { done(1); });
}

void TMsgDialog::Widen(int extra) {
    // Zero or negative growth is ignored. Otherwise the window and scroll box widen and both
    // buttons shift right, keeping their distance to the right edge, while the picture and the
    // check box stay put.
    if (extra <= 0)
        return;
    setFixedSize(width() + extra, height());
    ScrollBox->resize(ScrollBox->width() + extra, ScrollBox->height());
    for (QPushButton* button : {Button1, Button2})
        button->move(button->x() + extra, button->y());
}

// The strips frame the text quietly: a header band that fades into the page below the title, a light edge at
// the right and the button bar; none of them reads as an empty area of its own.
void TMsgDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor page = palette().color(QPalette::Window);
    const QColor sky(0xA6, 0xCA, 0xF0);
    painter.fillRect(rect(), page);

    QLinearGradient top(0, 0, 0, topStrip);
    top.setColorAt(0, sky);
    top.setColorAt(1, page);
    painter.fillRect(QRect(0, 0, width(), topStrip), top);
    QLinearGradient accent(0, 0, width(), 0);
    accent.setColorAt(0, QColor(0x00, 0x00, 0x80));
    accent.setColorAt(1, sky);
    // The 3 px accent line is drawn after the header gradient so it lies over its top.
    painter.fillRect(QRect(0, 0, width(), 3), accent);

    QLinearGradient right(width() - rightStrip, 0, width(), 0);
    right.setColorAt(0, page);
    right.setColorAt(1, QColor(0xE4, 0xED, 0xF8));
    painter.fillRect(QRect(width() - rightStrip, topStrip, rightStrip, height() - topStrip - bottomBar),
                     right);

    QLinearGradient bar(0, height() - bottomBar, 0, height());
    bar.setColorAt(0, QColor(0xE9, 0xEE, 0xF5));
    bar.setColorAt(1, QColor(0xD4, 0xDC, 0xE8));
    painter.fillRect(QRect(0, height() - bottomBar, width(), bottomBar), bar);
    painter.setPen(QColor(0xB8, 0xC4, 0xD6));
    painter.drawLine(0, height() - bottomBar, width(), height() - bottomBar);
}

QString GetSchemeSound(const QString& event) {
    // Keeps the text before the first backslash: "SystemHand\.Current" becomes "SystemHand", the
    // name looked up as a sound theme file.
    const QString alias = event.section('\\', 0, 0);
    return platform::SoundThemeFile(alias);
}

void LoadSchemeSounds() {
    const QString notification = GetSchemeSound(QStringLiteral("SystemNotification\\.Current"));
    // Slots 0 to 2 share the notification sound. Slots 3 to 6 line up with the sound indices in
    // EntryFor.
    SchemeSounds = {notification,
                    notification,
                    notification,
                    GetSchemeSound(QStringLiteral("SystemHand\\.Current")),
                    GetSchemeSound(QStringLiteral("SystemAsterisk\\.Current")),
                    GetSchemeSound(QStringLiteral("SystemQuestion\\.Current")),
                    GetSchemeSound(QStringLiteral("SystemExclamation\\.Current"))};
}

MsgDialogHook SetMsgDialogHook(MsgDialogHook hook) {
    // Handing back the previous hook lets a caller restore it. Passing an empty hook turns the
    // hook off.
    MsgDialogHook previous = std::move(dialogHook);
    dialogHook = std::move(hook);
    return previous;
}

QString WrapMsgTextKeepingAddresses(const QString& text, int lineLength) {
    QString result;
    qsizetype start = 0;
    auto matches = WebAddress().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch address = matches.next();
        result += WrapMsgText(text.mid(start, address.capturedStart() - start), lineLength);
        result += address.captured();
        start = address.capturedEnd();
    }
    return result + WrapMsgText(text.mid(start), lineLength);
}

// Breaks are made only by inserting spaces, which give the label's word wrap places to break; no
// newline is added. Text without spaces is cut into n-character pieces, each followed by a space:
// "abcdefg" with n = 3 gives "abc def g ".
QString WrapMsgText(const QString& text, int lineLength) {
    const int n = lineLength;
    // A length below one could never consume the text.
    if (n < 1 || n >= text.size())
        return text;

    QString result;
    if (!text.contains(' ')) {
        for (int start = 0; start <= text.size(); start += n)
            result += text.mid(start, n) + ' ';
        return result;
    }
    int start = 0;
    // Each n-character chunk is cut after its last space. A chunk without a space is kept whole
    // with a space added. "aa bbbbbb c" with n = 4 gives "aa bbbb bb c ". Every pass moves start
    // forward by at least one character.
    while (start < text.size()) {
        const QString chunk = text.mid(start, n);
        const int space = chunk.lastIndexOf(' ');
        if (space >= 0) {
            result += chunk.left(space + 1);
            start += space + 1;
        } else {
            result += chunk + ' ';
            start += chunk.size();
        }
    }
    return result;
}

namespace {

// The finished dialog, its time-out running; on the heap, so the owner may take it along when it goes.
TMsgDialog* PrepareMsgDialog(QWidget* owner, const QString& fullMessage, const QString& fullDetail,
                             const QString& caption, const QString& button1, const QString& button2, int type,
                             bool ask, const QPixmap& picture) {
    // Bounding first means wrapping and layout handle at most 2000 characters plus the ellipsis.
    const QString message = Bounded(fullMessage);
    const QString detail = Bounded(fullDetail);
    auto* prepared = new TMsgDialog(owner);
    TMsgDialog& dialog = *prepared;
    dialog.Timer->setInterval(MsgAutoCloseInterval);

    if (!detail.isEmpty()) {
        dialog.Detail->setText(WrapMsgTextKeepingAddresses(detail, WrapLength(dialog.Detail, detail)));
    } else {
        dialog.Detail->hide();
        // Without a detail, Message fills both rows and switches to a 10 pt font.
        dialog.Message->setMinimumHeight(78);
        QFont font = dialog.Message->font();
        font.setPointSize(10);
        dialog.Message->setFont(font);
        dialog.Message->setAutoFillBackground(true);
    }
    // Message text is set after the font change above, so WrapLength measures with the font it
    // will show in.
    dialog.Message->setText(WrapMsgTextKeepingAddresses(message, WrapLength(dialog.Message, message)));
    // This runs after both texts are set, because it measures them.
    FitAddresses(dialog);

    dialog.cbAsk->setVisible(ask);

    ApplyCaption(dialog.Button1, button1);
    ApplyCaption(dialog.Button2, button2);
    dialog.setWindowTitle(caption);

    const TypeEntry entry = EntryFor(type);
    const qreal ratio = owner ? owner->devicePixelRatioF() : qApp->devicePixelRatio();
    dialog.Image->setPixmap(entry.picture >= 0
                                ? MsgPicture(MsgImageSet, entry.picture, ratio)
                                : picture.scaled(QSize(56, 56) * picture.devicePixelRatio(),
                                                 Qt::KeepAspectRatio, Qt::SmoothTransformation));

    // The dialog is centred on the primary screen, whatever its owner.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        dialog.move(screen->availableGeometry().center() - dialog.rect().center());
    // The time-out starts here, before exec or the hook runs.
    if (MsgAutoClose)
        dialog.Timer->start();
    dialog.raise();
    if (MsgSounds && !SchemeSounds[entry.sound].isEmpty())
        platform::PlaySoundFile(SchemeSounds[entry.sound]);
    return prepared;
}

} // namespace

int ExecuteMsgDialog(QWidget* owner, const QString& message, const QString& detail, const QString& caption,
                     const QString& button1, const QString& button2, int type, bool& ask,
                     const QPixmap& picture) {
    // The guard turns null if the dialog is deleted while running, for instance with its owner.
    // That case returns 2 and leaves ask false.
    QPointer<TMsgDialog> guard =
        PrepareMsgDialog(owner, message, detail, caption, button1, button2, type, ask, picture);
    ask = false;
    const int result = dialogHook ? dialogHook(*guard) : guard->exec();
    if (!guard)
        return 2;
    ask = guard->cbAsk->isChecked();
    delete guard.data();
    // Any result but 1 becomes 2. That includes the close box, whose reject ends exec with 0, and
    // any other value a hook returns.
    return result == 1 ? 1 : 2;
}

void ShowMsgNotice(QWidget* owner, const QString& message, const QString& detail, const QString& caption,
                   int type) {
    // A notice shows only Button1, with its default caption, and never the check box.
    TMsgDialog* dialog = PrepareMsgDialog(owner, message, detail, caption, QString(),
                                          QStringLiteral("btnHidden"), type, false, QPixmap());
    if (dialogHook) {
        // With a hook installed, the notice runs through it at once and is deleted right after.
        dialogHook(*dialog);
        delete dialog;
        return;
    }
    // Without a hook the notice is modeless, deletes itself when closed, and this function returns
    // immediately.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(false);
    dialog->show();
}

int ShowMsg(QWidget* owner, const QString& message, const QString& caption, const QString& button1,
            const QString& button2, int type) {
    // ShowMsg and ShowMsgDetail discard the check box state.
    bool ask = false;
    return ExecuteMsgDialog(owner, message, QString(), caption, button1, button2, type, ask);
}

int ShowMsgDetail(QWidget* owner, const QString& message, const QString& detail, const QString& caption,
                  const QString& button1, const QString& button2, int type) {
    bool ask = false;
    return ExecuteMsgDialog(owner, message, detail, caption, button1, button2, type, ask);
}

int ShowMsgAsk(QWidget* owner, const QString& message, const QString& detail, const QString& caption,
               const QString& button1, const QString& button2, int type, bool& ask, const QPixmap& picture) {
    return ExecuteMsgDialog(owner, message, detail, caption, button1, button2, type, ask, picture);
}

void InstallMessageDialogSink() {
    // Messages routed through the platform layer become dialogs with no owner, blocking until
    // answered. Notices show as modeless dialogs and return at once.
    platform::SetMessageHandler([](const platform::MessageRequest& r) {
        bool ask = false;
        return ExecuteMsgDialog(nullptr, r.message, r.detail, r.caption, r.button1, r.button2, r.type, ask);
    });
    platform::SetNoticeHandler([](const platform::MessageRequest& r) {
        ShowMsgNotice(nullptr, r.message, r.detail, r.caption, r.type);
    });
}

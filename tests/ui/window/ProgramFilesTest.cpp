// SPDX-License-Identifier: GPL-3.0-or-later
// The window in an installation that lacks its own files: placeholders instead of empty pictures, and the
// user told once what is missing.
#include "WindowFixture.h"

#include "controls/Image.h"
#include "platform/MessageSink.h"

#include <QTemporaryDir>

namespace {

class MissingProgramFiles : public WindowTest {
protected:
    MissingProgramFiles() {
        seams.Set(platform::SetMessageHandler, [this](const platform::MessageRequest& request) {
            messages.append(request);
            return 1;
        });
        platform::SetProgramPath(empty.path());
    }
    ~MissingProgramFiles() override { platform::SetProgramPath(QString()); }

    QTemporaryDir empty;
    QList<platform::MessageRequest> messages;
};

} // namespace

TEST_F(MissingProgramFiles, ConditionPicturesShowThePlaceholderAndTheUserIsToldOnce) {
    WriteTestConfig("[Options]\ncNotifySound=1\n");
    Create();
    form->UpdateCurrent();
    form->UpdateForecast();
    form->UpdateCurrent();
    Settle();

    EXPECT_FALSE(form->CurrentPic->Picture().IsEmpty());
    EXPECT_EQ(form->CurrentPic->Picture().Size(), QSize(55, 58));
    EXPECT_TRUE(sounds.isEmpty());
    QStringList texts;
    for (const platform::MessageRequest& request : messages)
        texts << request.message;
    // The service's logo is missing with its folder when the window starts; the refresh finds the rest, told
    // in one notice, the sound's whole folder as one.
    EXPECT_EQ(texts, QStringList({"Nimbrel cannot find its service pictures.",
                                  "Nimbrel cannot find its condition pictures and its sound files."}));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].detail,
              "It looks for " + empty.path() + "/Images. Installing Nimbrel again puts it back.");
    EXPECT_EQ(messages[1].detail, "It looks for " + empty.path() + "/Services.rcc and " + empty.path() +
                                      "/Sound. Installing Nimbrel again puts them back.");
    EXPECT_EQ(messages[1].caption, "Nimbrel");
    // Shown after the refresh, never in the middle of one.
    EXPECT_TRUE(dialogs.isEmpty());
}

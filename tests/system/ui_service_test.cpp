/*
 * RecordingUi, while it exists, receives everything that MsgBox and End send. It records each
 * message with its title and style, and answers from its replies queue or, once that is empty,
 * with the box's escape answer. Destroying it restores the service that was active before.
 */
#include <gtest/gtest.h>

#include "platform/system/ui_service.h"

using namespace sys;

TEST(RecordingUi, RecordsMessagesAndAnswersScriptedReplies) {
    RecordingUi ui;
    ui.replies.push_back(vbYes);
    // The style sum is split again into buttons() and icon().
    EXPECT_EQ(MsgBox("Quit?", vbYesNo + vbQuestion, "Title"), vbYes);
    EXPECT_EQ(MsgBox("Done."), vbOK);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].title, "Title");
    EXPECT_EQ(ui.messages[0].icon(), vbQuestion);
    EXPECT_EQ(ui.messages[0].buttons(), vbYesNo);
    EXPECT_EQ(ui.messages[1].title, AppTitle());  // a box without a title shows the application's
}

TEST(RecordingUi, UnscriptedQuestionsTakeTheEscapeAnswer) {
    RecordingUi ui;
    struct Case { int style; int answer; };
    // Any box with a Cancel button answers Cancel; OK-only answers OK, Yes/No answers No, and
    // Abort/Retry/Ignore answers Abort.
    for (Case c : {Case{vbOKOnly, vbOK}, Case{vbYesNo + vbExclamation, vbNo}, Case{vbYesNoCancel, vbCancel},
                   Case{vbOKCancel, vbCancel}, Case{vbRetryCancel, vbCancel}, Case{vbAbortRetryIgnore, vbAbort}}) {
        EXPECT_EQ(MsgBox("?", c.style, "t"), c.answer) << c.style;
    }
}

TEST(RecordingUi, EndThrowsAndRestoresPreviousServiceOnDestruction) {
    UiService* before = &Ui();
    {
        RecordingUi ui;
        // End throws ProgramEnd instead of ending the process, so the test continues and can read
        // ended.
        EXPECT_THROW(End(), ProgramEnd);
        EXPECT_TRUE(ui.ended);
    }
    EXPECT_EQ(&Ui(), before);
}

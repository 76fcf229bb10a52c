// SPDX-License-Identifier: MIT
// With a display the pop-ups are real modal Qt boxes: they block until answered, show the CP949
// texts as Korean, and ConfirmPopup reports the answer.
#include <gtest/gtest.h>

#include <rte.h>

#include "popup_answer.h"

namespace {
std::string utf8(const char8_t *s) {
    return reinterpret_cast<const char *>(s);
}
}  // namespace

TEST(Popup, MessageShowsKoreanTextsAndReturnsWhenClosed) {
    const auto &seen = zeb_test::answerNextPopup(zeb_test::Answer::Ok);
    EXPECT_EQ(MessagePopup("에러", "메모리가 할당되지 않습니다.\n프로그램을 종료합니다."), 0);
    ASSERT_TRUE(seen.answered);
    EXPECT_EQ(seen.title, utf8(u8"에러"));
    EXPECT_EQ(seen.text, utf8(u8"메모리가 할당되지 않습니다.\n프로그램을 종료합니다."));
}

TEST(Popup, ConfirmReportsTheAnswer) {
    struct Case {
        zeb_test::Answer answer;
        int expected;
    };
    for (const Case c : {Case{zeb_test::Answer::Yes, 1}, Case{zeb_test::Answer::No, 0}}) {
        const auto &seen = zeb_test::answerNextPopup(c.answer);
        EXPECT_EQ(ConfirmPopup("정보", "정말로 종료할까요?"), c.expected);
        ASSERT_TRUE(seen.answered);
        EXPECT_EQ(seen.text, utf8(u8"정말로 종료할까요?"));
    }
}

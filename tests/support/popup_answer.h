// SPDX-License-Identifier: MIT
// popup_answer.h - answering the engine's modal boxes from inside a test, the way a user would
// click a button. Arm it before the call that shows the box.
#ifndef ZEB_TEST_POPUP_ANSWER_H
#define ZEB_TEST_POPUP_ANSWER_H

#include <string>

namespace zeb_test {

enum class Answer { Ok, Yes, No };

struct SeenPopup {
    std::string title;  // UTF-8
    std::string text;   // UTF-8
    bool answered = false;
};

// The next modal message box that opens (within a few seconds) is answered with `answer`; the
// returned record fills in its title and text once answered. Only one may be armed at a time.
const SeenPopup &answerNextPopup(Answer answer);

}  // namespace zeb_test

#endif

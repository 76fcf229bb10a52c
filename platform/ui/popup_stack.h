// popup_stack.h - panels installed as modal pop-ups, topmost last.
#ifndef RTE_UI_POPUP_STACK_H
#define RTE_UI_POPUP_STACK_H

namespace rte::ui {

// Takes the panel off the pop-up stack (it is being hidden or discarded); no-op when absent.
void forgetPopup(int panel);

}  // namespace rte::ui

#endif

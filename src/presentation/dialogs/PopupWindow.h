#pragma once

class QDialog;

// A popup (a success, confirmation or alert message) belongs to the window of
// its parent: a dialog window over it without the window manager's frame, so
// no title bar and no close button of the window manager's own. A popup
// still closes through the window system (Alt+F4, a session's end), which
// ends in its reject(): each popup makes that do what its only or safe button
// does, or refuses to close where it has no safe button.
//
// Call at the end of the popup's constructor, once its style sheet is set.
void makePopupWindow(QDialog *dialog);
